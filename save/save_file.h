#pragma once

#include "pet/pet_record.h"
#include "base/result.h"
#include "base/held_folder.h"
#include "save_folder_names.h"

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

// What a save kept beside the save file for the player, and where, as messages name it.
struct KeptBeside {
    enum class What {
        Nothing,
        OtherVersion, // the version another writer had left, which the save would have replaced
        AlreadyKept,  // that version, which an earlier save had kept already
        ForeignLink,  // a link another user laid at the name, moved aside as it stands
    };
    What what = What::Nothing;
    std::filesystem::path at;
};

// Writes the record to a temporary file of this save's own beside the save file (or the file a
// trusted link leads to) and puts it in that file's place, so a failed or interrupted save
// leaves the previous one whole and saves at once never cross. An error says which file, where
// and why (SaveFailed, for its cause), and names the folder when it was removed while
// the game ran.
//
// Whatever stood in the file's place when the new file took it, however late another writer put
// it there, is kept when it is not the version seen (nor these very bytes): under the first free
// name of data.brizel.other, .other.2, ..., unless a kept copy holds it already; a link another
// user laid is kept as it stands and never followed. Where it cannot be kept, nothing is written.
// A file the player may not read is never replaced (Denied). The written version becomes the
// seen one.
Expected<KeptBeside> SaveData(const PetRecord& pet, const HeldFolder& saveFolder, SeenSave& seen);
// A save that has seen nothing, for the tools that write a save file outright.
Expected<> SaveData(const PetRecord& pet, const HeldFolder& saveFolder);

// Reads and checks all twelve lines before it changes any field: on failure the record is
// left exactly as it was. The error is LoadFailed, for its cause: Missing when there is no save
// file at all, Denied for a file the player may not read (another user's, not to be moved aside),
// and any other for a file that no load can take, a link another user laid among them. Only a regular file no
// larger than any this program writes is read. The version read, even one that does not load, or none when
// there is no file, becomes the seen one.
Expected<> LoadData(PetRecord& pet, const HeldFolder& saveFolder, SeenSave& seen);
Expected<> LoadData(PetRecord& pet, const HeldFolder& saveFolder);
// Whether a load failed on a file that no load can take, which the game moves aside so that no
// save overwrites it: neither a missing file nor one the player may not read.
bool unloadable(const Expected<>& loaded);

// The first character (UTF-8) of a name that the save file cannot hold, if any: a character
// outside Shift-JIS, or a line break.
std::optional<std::string> unsavableCharacter(const std::string& name);

} // namespace ponipuramu
