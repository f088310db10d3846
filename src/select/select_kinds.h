#pragma once

#include "runtime/core/name.h"

/// The kinds of entity on the item-select (`is_`) and new-item (`id_`) screens.
namespace grimbolt::kinds {

inline constexpr Kind is_var{"is_var"};            ///< The state of the choice.
inline constexpr Kind offer{"offer"};              ///< An item that can be chosen.
inline constexpr Kind chosen_icon{"chosen_icon"};  ///< An item in its slot.
inline constexpr Kind is_bos{"is_bos"};            ///< The picture of the item picked last.
inline constexpr Kind is_draw{"is_draw"};          ///< The texts and the enemy panel.
inline constexpr Kind is_ready{"is_ready"};        ///< READY.
inline constexpr Kind is_menu{"is_menu"};          ///< MENU.
inline constexpr Kind is_map{"is_map"};            ///< BACK, to the map.

inline constexpr Kind id_draw{"id_draw"};    ///< The new item's introduction.
inline constexpr Kind id_ileri{"id_ileri"};  ///< The arrow that leads on from it.

}  // namespace grimbolt::kinds
