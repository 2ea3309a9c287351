#pragma once

#include "pet_record.h"
#include "window_surface.h"

#include <filesystem>

namespace ponipuramu {

void feed(PetRecord& pet, WindowSurface& window);
void play(PetRecord& pet, WindowSurface& window);
void study(PetRecord& pet, WindowSurface& window, const std::filesystem::path& programFolder);

} // namespace ponipuramu
