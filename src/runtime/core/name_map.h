#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace grimbolt {

/// Values by `Name`. Lookups happen hundreds of times a step, so this is an open table that probes
/// from the name's own hash. A value never moves once it has been added.
template <class Key, class Value>
class NameMap {
 public:
  const Value* find(Key key) const { return slots_[slot_of(key.hash())].value.get(); }
  Value* find(Key key) { return slots_[slot_of(key.hash())].value.get(); }

  /// The key's value, which is added if there is none yet.
  Value& operator[](Key key) {
    if (Value* known = find(key)) return *known;
    if (++size_ > slots_.size() / 2) grow();
    Slot& slot = slots_[slot_of(key.hash())];
    slot = {key.hash(), std::make_unique<Value>()};
    return *slot.value;
  }

 private:
  struct Slot {
    std::uint64_t hash = 0;
    std::unique_ptr<Value> value;
  };

  /// The slot that holds the hash, or the free one where it belongs.
  std::size_t slot_of(std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t index = hash & mask;
    while (slots_[index].value && slots_[index].hash != hash) index = (index + 1) & mask;
    return index;
  }

  void grow() {
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slots_.size() * 2));
    for (Slot& slot : old) {
      if (slot.value) slots_[slot_of(slot.hash)] = std::move(slot);
    }
  }

  static constexpr std::size_t first_capacity = 64;  // A power of two.
  std::vector<Slot> slots_ = std::vector<Slot>(first_capacity);
  std::size_t size_ = 0;
};

}  // namespace grimbolt
