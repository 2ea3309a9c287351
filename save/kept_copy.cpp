/*
 * Builds the numbered names beside the save file and tries them in ascending order, so the lowest
 * free number wins.
 */
#include "kept_copy.h"

#include "path_text.h"

#include <string>
#include <system_error>

namespace ponipuramu {

std::filesystem::path keptCopyPath(const std::filesystem::path& saveFolder, const char* kind, int number)
{
    std::filesystem::path path = saveFolder / saveFolderNames::saveFile;
    // Appends without a path separator, so kind extends the file name; number 3 then adds ".3",
    // while number 1 adds nothing.
    path += kind;
    if (number > 1)
        path += "." + std::to_string(number);
    return path;
}

std::optional<int> firstFreeKeptCopy(const SaveFolder& saveFolder, const char* kind)
{
    for (int number = 1; number <= keptCopyNames; ++number) {
        std::error_code error;
        const std::filesystem::path place = saveFolder.place(keptCopyPath({}, kind, number).filename());
        // symlink_status looks at a link itself, where status would follow it and report a
        // dangling one as absent.
        if (!std::filesystem::exists(std::filesystem::symlink_status(place, error)))
            return number;
    }
    return std::nullopt;
}

std::string everyKeptCopyNameTaken(const std::filesystem::path& saveFolder, const char* kind)
{
    return "「" + pathText(keptCopyPath(saveFolder, kind, keptCopyNames)) + "」までの名前がすべて使われています";
}

} // namespace ponipuramu
