#pragma once

#include "frontend/common/control.h"
#include "frontend/map/map_page.h"

namespace grimbolt {

namespace kinds {
inline constexpr Kind map_start{"map_start"};
}

/// START, the level launcher. It holds the page's selection, and a tap opens the way into that
/// level. While no potion is left it offers a video that gives one.
class MapStart final : public Control {
 public:
  explicit MapStart(const MapPage& page);

  int map = 0;  ///< The number of the selected level. The level buttons write it.

 private:
  void on_create() override;
  void on_step() override { show_state(); }
  void on_notice(const Notice& notice) override;
  bool clicks() const override;
  void act() override;

  void show_state();
  void launch();

  const MapPage& page_;
};

}  // namespace grimbolt
