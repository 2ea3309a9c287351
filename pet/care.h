/*
 * Declares the player's care actions, which change the pet's numbers and report by message.
 */
#pragma once

#include "pet_record.h"
#include "window_surface.h"

namespace ponipuramu {

void feed(PetRecord& pet, WindowSurface& window);
void play(PetRecord& pet, WindowSurface& window);
void study(PetRecord& pet, WindowSurface& window);

} // namespace ponipuramu
