#pragma once

#include "pet/pet_record.h"

#include <array>

namespace ponipuramu {

// Two pets that differ on every line of the save file and in each line's length, so that any
// mix of their files is told apart from both.
inline const std::array<PetRecord, 2> twoPets{{
    {"ぽにぷら", 4, 120, 1, 2, 45, 7, 300, 3, 601, 2, 0, 0},
    {"もものすけ太郎", -12, 3599, 22, -1, 299, 32767, -1799, 12345, -32768, 1, 1, 0},
}};

} // namespace ponipuramu
