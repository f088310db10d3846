#pragma once

#include "frontend/common/control.h"
#include "frontend/menu/dialogs.h"

namespace grimbolt {

/// A control of the main menu. None takes a tap while a dialog is open.
class MenuControl : public Control {
 public:
  using Control::Control;

 protected:
  virtual bool enabled() const { return true; }
  /// Makes the picture show the state of things: at the start, and again in every step.
  virtual void refresh() {}

  void on_create() override {
    Control::on_create();
    refresh();
  }

 private:
  void on_step() final { refresh(); }
  bool takes_tap() const final { return enabled() && !dialog_is_open(scene()); }
};

}  // namespace grimbolt
