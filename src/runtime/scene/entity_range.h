#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

namespace grimbolt {

class Entity;

/// Asks for an entity that a walk will soon reach to be brought into the cache. Entities lie
/// apart in memory, and a walk over a crowded scene would otherwise wait for each one in turn.
inline void fetch_ahead(const Entity* entity) {
#if defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(entity);
#endif
}

/// How many places ahead a walk asks for entities: enough to cover the wait, few enough that they
/// are still in the cache when it gets there.
inline constexpr std::size_t fetch_distance = 16;

/// The entities of a list that are not removed, seen as `T`, in the order of their creation. A loop
/// over it may spawn and remove; it does not meet what it spawns.
template <class T>
class EntityRange {
 public:
  class Iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    explicit Iterator(const std::vector<Entity*>* list)
        : list_(list), end_(list != nullptr ? list->size() : 0) {
      skip_removed();
    }

    T& operator*() const { return *static_cast<T*>((*list_)[index_]); }
    Iterator& operator++() {
      ++index_;
      if (index_ + fetch_distance < end_) fetch_ahead((*list_)[index_ + fetch_distance]);
      skip_removed();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t /*end*/) const { return index_ == end_; }

   private:
    void skip_removed() {
      while (index_ < end_ && (**this).removed()) ++index_;
    }

    const std::vector<Entity*>* list_ = nullptr;
    std::size_t index_ = 0;
    std::size_t end_ = 0;
  };

  /// A null list is an empty one.
  explicit EntityRange(const std::vector<Entity*>* list) : list_(list) {}

  Iterator begin() const { return Iterator(list_); }
  std::default_sentinel_t end() const { return {}; }

 private:
  const std::vector<Entity*>* list_;
};

}  // namespace grimbolt
