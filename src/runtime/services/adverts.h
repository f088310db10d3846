#pragma once

#include <string>
#include <string_view>

#include "runtime/core/geometry.h"

namespace grimbolt {

enum class BannerSize { box, strip };

struct Banner {
  std::string unit;
  BannerSize size = BannerSize::strip;
  Vec2 at;  ///< Its top left corner, in the display's pixels.

  bool operator==(const Banner&) const = default;
};

/// The device's adverts: one banner at a time, an interstitial that covers the game, and a video.
class Adverts {
 public:
  virtual ~Adverts() = default;

  virtual void initialise_unit(std::string_view unit) = 0;
  virtual void initialise_video(std::string_view game_id) = 0;

  /// In pixels. Banners are placed on the display, not in the view.
  virtual Vec2 display_size() const = 0;
  /// Takes the place of any banner that is showing, and is answered by a `BannerLoad`.
  virtual void add_banner(const Banner& banner) = 0;
  virtual void move_banner(Vec2 to) = 0;
  virtual void remove_banner() = 0;

  virtual void load_interstitial() = 0;
  virtual bool interstitial_ready() const = 0;
  virtual void show_interstitial() = 0;

  /// Answered by a `VideoWatched` only if it is watched to its end.
  virtual void show_video() = 0;

  /// The place that lies at these shares of the display's width and height.
  Vec2 on_display(Vec2 shares) const {
    const Vec2 size = display_size();
    return {size.x * shares.x, size.y * shares.y};
  }
};

}  // namespace grimbolt
