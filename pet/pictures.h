#pragma once

#include "pet_record.h"

#include <filesystem>

namespace ponipuramu {

// The pictures lie in the folder "kelo" under the program folder. Paths are built with the
// platform's separator from the record's numbers only, never from text the user typed.
std::filesystem::path framePicture(const std::filesystem::path& programFolder, const PetRecord& pet);
std::filesystem::path deadPicture(const std::filesystem::path& programFolder);
std::filesystem::path endingPicture(const std::filesystem::path& programFolder);

} // namespace ponipuramu
