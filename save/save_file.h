#pragma once

#include "pet/pet_record.h"
#include "result.h"
#include "save_folder.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace ponipuramu {

std::filesystem::path saveFilePath(const std::filesystem::path& saveFolder);

// The version of the save file that one copy of the game last read or wrote: its bytes, or that
// there was no file. Another copy, another player or the other platform's program may write the
// file meanwhile where no guard keeps them apart; their version must not be replaced unseen.
class SeenSave {
  public:
    void see(std::optional<std::string> bytes)
    {
        bytes_ = std::move(bytes);
        known_ = true;
    }
    // True when the file's bytes now are not the version seen; never before anything was seen.
    bool unseen(const std::string& now) const { return known_ && bytes_ != now; }

  private:
    std::optional<std::string> bytes_;
    bool known_ = false;
};

// Writes the record to a temporary file of this save's own beside the save file (or the file it
// links to) and renames it over that file, so a failed or interrupted save leaves the previous
// one whole and saves at once never cross. An error says, in Japanese, which file, where and why,
// and names the folder when it was removed while the game ran.
//
// When the file holds a version other than the one seen, that version is first kept under the
// first free name of data.brizel.other, .other.2, ...; the value is then the line that tells the
// player where, and empty otherwise. Where it cannot be kept, nothing is written. The written
// version becomes the seen one.
Expected<std::string> SaveData(const PetRecord& pet, const SaveFolder& saveFolder, SeenSave& seen);
// A save that has seen nothing, for the tools that write a save file outright.
Expected<> SaveData(const PetRecord& pet, const SaveFolder& saveFolder);

// Reads and checks all twelve lines before it changes any field: on failure the record is
// left exactly as it was. An error of kind Missing means there is no save file at all; any other
// is of kind Failed. Only a regular file no larger than any this program writes is read. The
// version read, even one that does not load, or none when there is no file, becomes the seen one.
Expected<> LoadData(PetRecord& pet, const SaveFolder& saveFolder, SeenSave& seen);
Expected<> LoadData(PetRecord& pet, const SaveFolder& saveFolder);

// The first character (UTF-8) of a name that the save file cannot hold, if any: a character
// outside Shift-JIS, or a line break.
std::optional<std::string> unsavableCharacter(const std::string& name);

} // namespace ponipuramu
