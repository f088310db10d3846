#pragma once

// The main menu's controls, other than its options.

#include "frontend/menu/menu_control.h"

namespace grimbolt {

class AchievementService;

/// One of the three wide buttons in the middle, which is grey while it has nothing to offer.
class WideButton : public MenuControl {
 public:
  explicit WideButton(Kind kind);

 private:
  void refresh() final;
};

/// NEW GAME. It asks first if there is progress to lose.
class MenuNew final : public WideButton {
 public:
  MenuNew() : WideButton(Kind("menu_new")) {}

 private:
  void act() override;
  void draw(Canvas& canvas) const override;
};

/// CONTINUE, which opens the map page of the newest unlocked level.
class MenuCon final : public WideButton {
 public:
  MenuCon() : WideButton(Kind("menu_con")) {}

 private:
  bool enabled() const override;
  void act() override;
  void draw(Canvas& canvas) const override;
};

/// Offers a potion for a video advert watched to its end.
class MenuTicket final : public WideButton {
 public:
  MenuTicket() : WideButton(Kind("menu_ticket")) {}

 private:
  bool enabled() const override;
  bool clicks() const override { return false; }
  void act() override;
  void on_notice(const Notice& notice) override;
  void draw(Canvas& canvas) const override;
};

/// Opens one of the achievement service's own screens.
class ServiceButton final : public MenuControl {
 public:
  using Screen = void (AchievementService::*)();

  ServiceButton(Kind kind, SpriteId sprite, Screen screen)
      : MenuControl(kind, sprite), screen_(screen) {}

 private:
  bool clicks() const override { return false; }
  void act() override;

  Screen screen_;
};

/// EXIT, which asks first.
class MenuExit final : public MenuControl {
 public:
  MenuExit() : MenuControl(Kind("menu_exit"), "spr_menu_exit"_sprite) {}

 private:
  void act() override { open_exit_dialog(scene()); }
};

}  // namespace grimbolt
