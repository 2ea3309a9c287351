#pragma once

#include <cstdint>
#include <string>

namespace ponipuramu {

// The whole state of the game, in the order the save file keeps it. At program start, before
// the save file is read, the name is empty and every number, AnimFrame included, is 0.
struct PetRecord {
    std::string PetName; // UTF-8
    std::int16_t Age = 0;
    std::int16_t AgeTicks = 0;
    std::int16_t Shape = 0;
    std::int16_t Hunger = 0;
    std::int16_t HungerTicks = 0;
    std::int16_t Culture = 0;
    std::int16_t CultureTicks = 0;
    std::int16_t Stress = 0;
    std::int16_t StressTicks = 0;
    std::int16_t StressStep = 0;
    std::int16_t GameOver = 0;
    std::int16_t AnimFrame = 0; // the animation toggle; not saved

    bool operator==(const PetRecord&) const = default;
};

} // namespace ponipuramu
