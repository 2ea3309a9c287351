#pragma once

#include "pet/pet_record.h"

#include <array>
#include <cstdint>

namespace ponipuramu {

// The record's numbers in the order the save file keeps them, each with its name.
struct PetNumber {
    using Field = std::int16_t PetRecord::*;
    const char* name;
    Field field;
};

inline constexpr std::array<PetNumber, 11> petNumbers{{
    {"Age", &PetRecord::Age},
    {"AgeTicks", &PetRecord::AgeTicks},
    {"Shape", &PetRecord::Shape},
    {"Hunger", &PetRecord::Hunger},
    {"HungerTicks", &PetRecord::HungerTicks},
    {"Culture", &PetRecord::Culture},
    {"CultureTicks", &PetRecord::CultureTicks},
    {"Stress", &PetRecord::Stress},
    {"StressTicks", &PetRecord::StressTicks},
    {"StressStep", &PetRecord::StressStep},
    {"GameOver", &PetRecord::GameOver},
}};

} // namespace ponipuramu
