#pragma once

#include "support/bytes.h"
#include "save/save_file.h"
#include "window/commands/failure_words.h"

#include <filesystem>
#include <string>

namespace ponipuramu {

// Puts the bytes in the folder as data.brizel and loads them. Whatever the bytes, the reader must
// either load a whole record that saves and loads again unchanged, or fail with a message and
// leave the record as it was. Returns what went wrong, or the empty text.
inline std::string checkLoad(const std::string& bytes, const std::filesystem::path& folder)
{
    writeBytes(saveFilePath(folder), bytes);
    const PetRecord sentinel{"番兵", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1};

    PetRecord pet = sentinel;
    const Expected<> loaded = LoadData(pet, folder);
    if (!loaded.ok()) {
        if (!loaded.failedAs(Error::Kind::LoadFailed) || loaded.failedAs(Error::Kind::Missing) ||
            sentence(loaded.error()).empty())
            return "a file that is there failed without a message, or as missing";
        if (pet != sentinel)
            return "a failed load changed the record";
        return "";
    }
    if (pet.AnimFrame != sentinel.AnimFrame)
        return "a load changed the animation frame, which the file does not keep";

    // Whatever was loaded, the player can save it again and get the same pet back.
    if (!SaveData(pet, folder).ok())
        return "a loaded record could not be saved";
    PetRecord again = sentinel;
    if (!LoadData(again, folder).ok() || again != pet)
        return "a loaded record did not come back the same after a save";
    return "";
}

} // namespace ponipuramu
