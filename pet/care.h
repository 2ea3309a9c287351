#pragma once

#include "pet_record.h"
#include "window_surface.h"

#include <filesystem>

// Meal ("ごはん").
void Command1_Click(PetRecord& pet, WindowSurface& window);
// Play ("遊び").
void Command2_Click(PetRecord& pet, WindowSurface& window);
// Study ("勉強").
void Command3_Click(PetRecord& pet, WindowSurface& window, const std::filesystem::path& programFolder);
