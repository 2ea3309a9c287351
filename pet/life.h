#pragma once

#include "pet_record.h"
#include "window_surface.h"

namespace ponipuramu {

// Starts a new pet: zeroes its numbers, opens the naming panel and stops the clock.
void NewPet(PetRecord& pet, WindowSurface& window);

// Ends the pet's life: the dead picture, the clock stopped, GameOver 1.
void PetDies(PetRecord& pet, WindowSurface& window);

// What the tick writes on the message line: the pet's need of care, or the empty text.
const char* messageLine(const PetRecord& pet);

// One second of the pet's life.
void passOneSecond(PetRecord& pet, WindowSurface& window);

} // namespace ponipuramu
