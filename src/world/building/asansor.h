#pragma once

#include <vector>

#include "world/level_entity.h"

namespace grimbolt {

class PlayerBody;

/// A lift: `asansor` carries the hero up from the bottom floor, `asansor2` from the middle one.
/// Lift and hero never call each other. The lift reads where he published himself, he reads its
/// state, and both climb one unit a step.
class Asansor final : public LevelEntity {
 public:
  enum class State { waiting, opening, open, closing, rising, arrived, letting_out, done };

  /// What differs between the two lifts.
  struct Route {
    Kind kind;
    Storey from;
    Storey to;
    double stop_y;       ///< Of the car.
    double boarding_y;   ///< Of the hero, when he has stepped into the car.
    double alighting_y;  ///< Of the hero, when the car has arrived.
    double talk_y;       ///< Of the car, when he remarks on how it is going.
    struct {
      Topic dying;
      Topic hurt;
      Topic well;
    } topics;
  };

  static const Route first;
  static const Route second;

  explicit Asansor(const Route& its_route) : LevelEntity(its_route.kind), route(its_route) {}

  /// Whether the hero has walked all the way in.
  bool holds(const Entity& hero) const;

  const Route& route;
  State acik = State::waiting;

 private:
  void on_create() override;
  void on_step() override;
  void on_end_step() override {
    if (Entity* wall = arka_.get()) wall->position = position;
  }

  bool hero_is_inside() const;
  Topic topic() const;

  Ref<> arka_;  ///< The car's back wall.
};

std::vector<const Asansor*> lifts_of(const Scene& scene);

/// One step of the hero's ride.
void asansor_ride(PlayerBody& hero);

}  // namespace grimbolt
