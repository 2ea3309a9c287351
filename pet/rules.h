#pragma once

#include <array>
#include <cstdint>

// The numbers of the pet's life and care, named once: the rules use them, and the players'
// guide is checked against them.
namespace ponipuramu::rules {

// The clock ticks once a second.
inline constexpr int ticksPerYear = 3600;
inline constexpr int ticksPerHunger = 300;
inline constexpr int ticksPerCultureLoss = 1800;
inline constexpr int ticksPerStressRelief = 600;
// Stress is relieved only while hunger is below this.
inline constexpr int reliefHungerBelow = 3;
// Hunger or stress at this kills.
inline constexpr int deadlyLevel = 10;
// From these the message line asks for care: for a meal first, then for play.
inline constexpr int hungryLevel = 6;
inline constexpr int stressedLevel = 7;
inline constexpr int endingAge = 10;

// A meal takes off this much hunger; one that would go below 0 upsets the pet by this much
// stress.
inline constexpr int mealHunger = 3;
inline constexpr int upsetStress = 2;
inline constexpr int playCulture = 2;
inline constexpr int studyCulture = 2;
// How much study adds and play takes off stress, until the first look is taken.
inline constexpr int newPetStressStep = 2;

// Shape holds 0, 1 or 2, as the save file keeps it; the players' guide names the same three looks
// 姿1, 姿2 and 姿3 (look 1, 2 and 3). This is the one map between the two.
constexpr int guideLook(int shape)
{
    return shape + 1;
}

// On the birthdays from 3 to 9, culture below the first bound gives shape 0, below the second
// shape 1, and otherwise shape 2; each shape has its stress step. The guide's table gives the
// bounds as the culture for 姿2 (shape1From) and for 姿3 (shape2From).
struct Growth {
    std::int16_t age;
    std::int16_t shape1From;
    std::int16_t shape2From;
};
inline constexpr std::array<Growth, 7> growthTable{{
    {3, 5, 10},
    {4, 6, 13},
    {5, 7, 20},
    {6, 8, 30},
    {7, 10, 40},
    {8, 12, 45},
    {9, 15, 55},
}};
inline constexpr std::array<std::int16_t, 3> shapeStressStep{3, 2, 1};

} // namespace ponipuramu::rules
