#pragma once

#include <functional>
#include <limits>

namespace grimbolt {

class Entity;

/// The step in which nothing ever happens.
inline constexpr long never = std::numeric_limits<long>::max();

/// A member of an entity that does something once, a number of steps after it was set:
///
///     Timer fuse_{*this, [this] { burst(); }};
class Timer {
 public:
  Timer(Entity& owner, std::function<void()> action);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  /// Runs out that many steps from now, a fraction rounded up, whatever it was set to before.
  void set(double steps);
  void cancel() { due_ = never; }
  bool running() const { return due_ != never; }

 private:
  friend class Scene;
  void fire_if_due(long now);

  Entity& owner_;
  std::function<void()> action_;
  long due_ = never;
};

/// A member of an entity that limits how often something happens: a flag, and the timer that sets
/// it again. It starts open.
///
///     Gate bark_{*this};
///     if (bark_.pass(15)) play(bark);
class Gate {
 public:
  explicit Gate(const Entity& owner) : owner_(owner) {}

  bool is_open() const;
  void open() { opens_ = 0; }
  /// Closes it until somebody opens it.
  void close() { opens_ = never; }
  /// Closes it for that many steps, a fraction rounded up.
  void close_for(double steps);

  /// True if it is open; it then closes for that many steps.
  bool pass(double steps);
  /// True if it is open; it then closes until somebody opens it.
  bool pass_once();

 private:
  const Entity& owner_;
  long opens_ = 0;
};

}  // namespace grimbolt
