#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

namespace grimbolt {

class Entity;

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
