#pragma once

#include "common/arguments.h"

/// The commands of `inspect`. Scripts read what they print, so its form is fixed.
namespace grimbolt::inspect {

/// The least `--zoom` of a picture, and the greatest.
inline constexpr double least_zoom = 0.1;
inline constexpr double greatest_zoom = 8;

/// Every scene's name, in scene order.
void scenes(Arguments& arguments);
/// `type x y sprite` for each entity of a scene, after some steps.
void scene(Arguments& arguments);
/// `name frames` for each sprite.
void sprites(Arguments& arguments);
/// `name seconds peak` for each sound; the members of a set are numbered.
void sounds(Arguments& arguments);

}  // namespace grimbolt::inspect
