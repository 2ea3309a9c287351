/*
 * Moves a pet's life on by one second per call and turns its state into pictures, labels and
 * panels. Tick counters in PetRecord fill up, restart and change age, hunger, culture or stress,
 * and a new age goes through GrowUp. Ending and death both stop the window's timer and set
 * GameOver; NewPet clears these numbers and leaves the timer off while the naming panel shows.
 */
#include "life.h"

#include "number.h"
#include "pictures.h"
#include "rules.h"

namespace ponipuramu {

using namespace rules;

namespace {

// StressStep has to follow the shape, so both change together here. shape indexes shapeStressStep
// and must lie within that table; GrowUp passes 0, 1 or 2.
void setShape(PetRecord& pet, std::int16_t shape)
{
    pet.Shape = shape;
    pet.StressStep = shapeStressStep[static_cast<std::size_t>(shape)];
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
        // Culture equal to a limit counts as reaching it: exactly shape1From gives shape 1. An age
        // without a row keeps its old shape.
        if (pet.Culture < row.shape1From)
            setShape(pet, 0);
        else if (pet.Culture < row.shape2From)
            setShape(pet, 1);
        else
            setShape(pet, 2);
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
    pet.StressStep = newPetStressStep;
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
    // Shows the state before this tick's changes; an ending or death picture set further down
    // replaces it.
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
    // While hunger is too high StressTicks keeps counting, so relief can come on the first tick
    // after hunger drops below the limit.
    if (pet.StressTicks >= ticksPerStressRelief && pet.Hunger < reliefHungerBelow) {
        pet.Stress = saturated(pet.Stress - 1);
        pet.StressTicks = 0;
        if (pet.Stress < 0)
            pet.Stress = 0;
    }
    if (pet.Hunger >= deadlyLevel)
        PetDies(pet, window);
    if (pet.Stress >= deadlyLevel)
        PetDies(pet, window);

    // Written on each tick, so a message from feed, play or study lasts until the next one.
    window.setLabel(Label::Message, messageLine(pet));
    window.setLabel(Label::Age, numberText(pet.Age) + "才");
    window.setLabel(Label::Name, pet.PetName);
}

} // namespace ponipuramu
