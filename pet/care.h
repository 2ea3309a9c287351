#pragma once

#include "pet_record.h"
#include "window_surface.h"

#include <filesystem>

void feed(PetRecord& pet, WindowSurface& window);
void play(PetRecord& pet, WindowSurface& window);
void study(PetRecord& pet, WindowSurface& window, const std::filesystem::path& programFolder);
