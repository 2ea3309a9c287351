#include "care.h"

#include "life.h"
#include "number.h"

namespace ponipuramu {

void feed(PetRecord& pet, WindowSurface& window)
{
    pet.Hunger = saturated(pet.Hunger - 3);
    pet.HungerTicks = 0;
    window.setLabel(Label::Message, "ご飯を食べました");
    if (pet.Hunger < 0) {
        pet.Hunger = 0;
        pet.Stress = saturated(pet.Stress + 2);
        window.setLabel(Label::Message, "嫌がってます");
    }
}

void play(PetRecord& pet, WindowSurface& window)
{
    pet.Stress = saturated(pet.Stress - pet.StressStep);
    pet.StressTicks = 0;
    pet.Culture = saturated(pet.Culture - 2);
    window.setLabel(Label::Message, "遊びました");
    if (pet.Stress < 0)
        pet.Stress = 0;
    if (pet.Culture < 0)
        pet.Culture = 0;
}

void study(PetRecord& pet, WindowSurface& window)
{
    pet.Culture = saturated(pet.Culture + 2);
    pet.CultureTicks = 0;
    pet.Stress = saturated(pet.Stress + pet.StressStep);
    window.setLabel(Label::Message, "嫌々勉強しました");
    // The game's rule, kept on purpose though it reads inverted: only a stress still at or below
    // zero after the rise kills.
    if (pet.Stress <= 0)
        PetDies(pet, window);
}

} // namespace ponipuramu
