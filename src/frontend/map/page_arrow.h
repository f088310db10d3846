#pragma once

#include "frontend/common/control.h"
#include "frontend/map/map_page.h"

namespace grimbolt {

namespace kinds {
inline constexpr Kind map_ok1{"map_ok1"};  ///< The arrow to the page before.
inline constexpr Kind map_ok2{"map_ok2"};  ///< The arrow to the next page.
}  // namespace kinds

/// An arrow that turns the page of the map. It is grey and dead unless there is a page that way
/// with an unlocked level on it.
class PageArrow final : public Control {
 public:
  /// It points left for the page before, and right for the next.
  PageArrow(const MapPage& page, Facing way);

 private:
  void on_create() override;
  bool takes_tap() const override;
  void act() override;

  const MapPage& page_;
};

}  // namespace grimbolt
