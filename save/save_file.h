#pragma once

#include "pet/pet_record.h"
#include "result.h"
#include "save_folder.h"

#include <filesystem>
#include <optional>
#include <string>

namespace ponipuramu {

std::filesystem::path saveFilePath(const std::filesystem::path& saveFolder);

// Writes the record to a temporary file of this save's own beside the save file (or the file it
// links to) and renames it over that file, so a failed or interrupted save leaves the previous
// one whole and saves at once never cross. An error says, in Japanese, which file, where and why,
// and names the folder when it was removed while the game ran.
Expected<> SaveData(const PetRecord& pet, const SaveFolder& saveFolder);

// Reads and checks all twelve lines before it changes any field: on failure the record is
// left exactly as it was. An error of kind Missing means there is no save file at all; any other
// is of kind Failed. Only a regular file no larger than any this program writes is read.
Expected<> LoadData(PetRecord& pet, const SaveFolder& saveFolder);

// The first character (UTF-8) of a name that the save file cannot hold, if any: a character
// outside Shift-JIS, or a line break.
std::optional<std::string> unsavableCharacter(const std::string& name);

} // namespace ponipuramu
