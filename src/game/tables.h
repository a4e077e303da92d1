#pragma once

#include <array>
#include <cassert>
#include <cstdint>

#include "board.h"

namespace zandrel {

inline constexpr int kTableSize = 40;
inline constexpr int kFiringSlots = 39;  // firing fills slots 1 … 39 only

// One entry of the object table: an enemy or a pickup on the board.
struct GameObject {
  // 'F' enemy, 'E' energy, 'A' ammunition, 'K' bonus, 'Q' empty/killed, 'X' collected
  char kind = 'Q';
  std::int32_t cell = 0;
  Direction direction = Direction::None;

  bool IsEnemy() const { return kind == 'F'; }
  bool IsPickup() const { return kind == 'E' || kind == 'A' || kind == 'K'; }
};

// One slot of the shot table. A slot is live exactly when its direction is not None.
struct Shot {
  std::int32_t cell = 0;
  Direction direction = Direction::None;
  std::int32_t fromEnemy = 0;
};

// A fixed table of 40 records addressed 1 … 40.
template <typename Record>
class Table {
 public:
  Record& operator[](int k) {
    assert(k >= 1 && k <= kTableSize);
    return records[k - 1];
  }
  const Record& operator[](int k) const {
    assert(k >= 1 && k <= kTableSize);
    return records[k - 1];
  }
  void Fill(const Record& r) { records.fill(r); }

 private:
  std::array<Record, kTableSize> records{};
};

using ObjectTable = Table<GameObject>;
using ShotTable = Table<Shot>;

}  // namespace zandrel
