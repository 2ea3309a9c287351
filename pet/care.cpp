#include "care.h"

#include "life.h"
#include "number.h"
#include "rules.h"

namespace ponipuramu {

using namespace rules;

void feed(PetRecord& pet, WindowSurface& window)
{
    pet.Hunger = saturated(pet.Hunger - mealHunger);
    pet.HungerTicks = 0;
    window.setLabel(Label::Message, "ご飯を食べました");
    if (pet.Hunger < 0) {
        pet.Hunger = 0;
        pet.Stress = saturated(pet.Stress + upsetStress);
        window.setLabel(Label::Message, "嫌がってます");
    }
}

void play(PetRecord& pet, WindowSurface& window)
{
    pet.Stress = saturated(pet.Stress - pet.StressStep);
    pet.StressTicks = 0;
    pet.Culture = saturated(pet.Culture - playCulture);
    window.setLabel(Label::Message, "遊びました");
    if (pet.Stress < 0)
        pet.Stress = 0;
    if (pet.Culture < 0)
        pet.Culture = 0;
}

void study(PetRecord& pet, WindowSurface& window)
{
    pet.Culture = saturated(pet.Culture + studyCulture);
    pet.CultureTicks = 0;
    pet.Stress = saturated(pet.Stress + pet.StressStep);
    window.setLabel(Label::Message, "嫌々勉強しました");
    // The game's rule, kept on purpose though it reads inverted: only a stress still at or below
    // zero after the rise kills.
    if (pet.Stress <= 0)
        PetDies(pet, window);
}

} // namespace ponipuramu
