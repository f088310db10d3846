#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "runtime/core/name.h"
#include "runtime/core/name_map.h"

namespace grimbolt {

class Entity;

/// How to make an entity of a kind: the way by which a scene file, or code that may not know the
/// class, spawns one.
class KindList {
 public:
  using Factory = std::function<std::shared_ptr<Entity>(int number)>;

  /// Makes a `T` from `arguments`.
  template <class T, class... Arguments>
  void add(Kind kind, Arguments... arguments) {
    factories_[kind] = [=](int /*number*/) { return std::make_shared<T>(arguments...); };
  }

  /// Makes a `T` from the number of the copy.
  template <class T>
  void add_numbered(Kind kind) {
    factories_[kind] = [](int number) { return std::make_shared<T>(number); };
  }

  const Factory* find(Kind kind) const { return factories_.find(kind); }

 private:
  NameMap<Kind, Factory> factories_;
};

}  // namespace grimbolt
