#pragma once

#include <memory>
#include <string_view>

#include "runtime/graphics/canvas.h"

namespace grimbolt {

struct GameState;

enum class DialogKey { erase, confirm, cancel };

/// Something that a service shows over the game, which holds still until it is closed.
class Overlay {
 public:
  virtual ~Overlay() = default;

  virtual void step() {}
  virtual void tap(Vec2 at) = 0;
  virtual void press(DialogKey key) {
    if (key == DialogKey::cancel) close();
  }
  virtual bool takes_text() const { return false; }
  virtual void type(std::string_view /*utf8*/) {}
  /// The game is there for its texts, in the player's language.
  virtual void draw(Canvas& canvas, const GameState& game) const = 0;

  bool closed() const { return closed_; }

 protected:
  void close() { closed_ = true; }

 private:
  bool closed_ = false;
};

/// Where the services put what they show. There is room for one.
using OverlaySlot = std::unique_ptr<Overlay>;

/// A button of an overlay.
struct OverlayButton {
  bool contains(Vec2 point) const { return Box::around(at, size).contains(point); }
  void draw(Canvas& canvas) const { canvas.sprite(sprite, {.at = at}); }

  SpriteId sprite;
  Vec2 at;
  Vec2 size;
};

/// An overlay on a panel, with a title and a close button in its top right corner.
class Card : public Overlay {
 public:
  Card(const Box& panel, TextId title);

  void tap(Vec2 at) override;
  void draw(Canvas& canvas, const GameState& game) const final;

 protected:
  virtual void draw_contents(Canvas& canvas, const GameState& game) const = 0;

 private:
  Box panel_;
  TextId title_;
  OverlayButton close_button_;
};

}  // namespace grimbolt
