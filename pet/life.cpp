#include "life.h"

#include "number.h"
#include "pictures.h"

#include <array>

namespace ponipuramu {

namespace {

constexpr int ticksPerYear = 3600;
constexpr int ticksPerHunger = 300;
constexpr int ticksPerCultureLoss = 1800;
constexpr int ticksPerStressRelief = 600;
constexpr int deadlyLevel = 10;
// From these the message line asks for care: for a meal first, then for play.
constexpr int hungryLevel = 6;
constexpr int stressedLevel = 7;
constexpr int endingAge = 10;

// On the birthdays from 3 to 9, culture below the first bound gives shape 0 with a stress
// step of 3, below the second shape 1 with 2, and otherwise shape 2 with 1.
struct Growth {
    std::int16_t age;
    std::int16_t shape1From;
    std::int16_t shape2From;
};
constexpr std::array<Growth, 7> growthTable{{
    {3, 5, 10},
    {4, 6, 13},
    {5, 7, 20},
    {6, 8, 30},
    {7, 10, 40},
    {8, 12, 45},
    {9, 15, 55},
}};

void setShape(PetRecord& pet, std::int16_t shape, std::int16_t stressStep)
{
    pet.Shape = shape;
    pet.StressStep = stressStep;
}

void GrowUp(PetRecord& pet, WindowSurface& window)
{
    if (pet.Age == endingAge) {
        window.setTimerEnabled(false);
        pet.GameOver = 1;
        window.showPicture(endingPicture(pet));
        return;
    }
    for (const Growth& row : growthTable) {
        if (row.age != pet.Age)
            continue;
        if (pet.Culture < row.shape1From)
            setShape(pet, 0, 3);
        else if (pet.Culture < row.shape2From)
            setShape(pet, 1, 2);
        else
            setShape(pet, 2, 1);
        return;
    }
}

} // namespace

const char* messageLine(const PetRecord& pet)
{
    if (pet.Hunger >= hungryLevel)
        return "おなかがすいているようです";
    if (pet.Stress >= stressedLevel)
        return "ストレスがたまっています";
    return "";
}

void NewPet(PetRecord& pet, WindowSurface& window)
{
    pet.Age = 0;
    pet.AgeTicks = 0;
    pet.Shape = 0;
    pet.Hunger = 0;
    pet.HungerTicks = 0;
    pet.Culture = 0;
    pet.CultureTicks = 0;
    pet.Stress = 0;
    pet.StressTicks = 0;
    pet.StressStep = 2;
    pet.GameOver = 0;
    window.setPanelVisible(Panel::Naming, true);
    window.setPanelVisible(Panel::Main, false);
    window.setTimerEnabled(false);
}

void PetDies(PetRecord& pet, WindowSurface& window)
{
    window.showPicture(deadPicture(pet));
    window.setTimerEnabled(false);
    pet.GameOver = 1;
}

void passOneSecond(PetRecord& pet, WindowSurface& window)
{
    window.showPicture(framePicture(pet));
    pet.AnimFrame = pet.AnimFrame == 0 ? 1 : 0;

    pet.AgeTicks = saturated(pet.AgeTicks + 1);
    pet.HungerTicks = saturated(pet.HungerTicks + 1);
    pet.CultureTicks = saturated(pet.CultureTicks + 1);
    pet.StressTicks = saturated(pet.StressTicks + 1);

    if (pet.AgeTicks >= ticksPerYear) {
        pet.Age = saturated(pet.Age + 1);
        pet.AgeTicks = 0;
        GrowUp(pet, window);
    }
    if (pet.HungerTicks >= ticksPerHunger) {
        pet.Hunger = saturated(pet.Hunger + 1);
        pet.HungerTicks = 0;
    }
    if (pet.CultureTicks >= ticksPerCultureLoss) {
        pet.Culture = saturated(pet.Culture - 1);
        pet.CultureTicks = 0;
        if (pet.Culture < 0)
            pet.Culture = 0;
    }
    if (pet.StressTicks >= ticksPerStressRelief && pet.Hunger < 3) {
        pet.Stress = saturated(pet.Stress - 1);
        pet.StressTicks = 0;
        if (pet.Stress < 0)
            pet.Stress = 0;
    }
    if (pet.Hunger >= deadlyLevel)
        PetDies(pet, window);
    if (pet.Stress >= deadlyLevel)
        PetDies(pet, window);

    window.setLabel(Label::Message, messageLine(pet));
    window.setLabel(Label::Age, numberText(pet.Age) + "才");
    window.setLabel(Label::Name, pet.PetName);
}

} // namespace ponipuramu
