#pragma once

#include "frontend/menu/menu_control.h"
#include "frontend/progress/save_file.h"

namespace grimbolt {

/// What one button of an option's pair stands for.
struct Choice {
  Kind kind;
  Option option;
  bool on;
  SpriteId sprite;
  int chosen_frame;  ///< Of the sprite's two.
  TextId label;      ///< None on a flag.
};

/// One of the two buttons of the language, the graphics or the blood. The chosen one is lit, and
/// the other takes the tap.
class ChoiceButton final : public MenuControl {
 public:
  explicit ChoiceButton(const Choice& choice)
      : MenuControl(choice.kind, choice.sprite), choice_(choice) {}

 private:
  bool chosen() const;
  bool enabled() const override { return !chosen(); }
  void refresh() override;
  void act() override;
  void draw(Canvas& canvas) const override;

  Choice choice_;
};

/// A switch that slides from on to off and back, and takes no tap while it moves. A text beside it
/// says when it is off.
class Toggle : public MenuControl {
 public:
  Toggle(Kind kind, SpriteId sprite, Option option, TextId off_text)
      : MenuControl(kind, sprite), option_(option), off_text_(off_text) {}

 protected:
  bool on() const;
  /// Makes the option heard.
  virtual void switched() = 0;

 private:
  bool enabled() const override { return animation.speed == 0; }
  bool clicks() const override { return false; }
  void refresh() override;
  void act() override;
  void draw(Canvas& canvas) const override;

  Option option_;
  TextId off_text_;
};

class MenuMusic final : public Toggle {
 public:
  MenuMusic();

 private:
  void switched() override;
};

class MenuSound final : public Toggle {
 public:
  MenuSound();

 private:
  void switched() override;
};

/// Starts or stops the music as its option says.
void apply_music_option(const Context& context);
/// With the sound off everything plays on, unheard.
void apply_sound_option(const Context& context);

}  // namespace grimbolt
