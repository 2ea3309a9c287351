/*
 * Names, creates and finds the numbered copies kept beside the save file. Creating tries the names
 * in order until the caller's put succeeds, while finding scans the folder and compares contents.
 * Both reach files through the held folder but return paths built on its plain path.
 */
#include "kept_copy.h"

#include "whole_file.h"

#include <limits>
#include <string>
#include <system_error>

namespace ponipuramu {

std::filesystem::path keptCopyPath(const std::filesystem::path& saveFolder, const char* kind, int number)
{
    std::filesystem::path path = saveFolder / saveFolderNames::saveFile;
    path += kind;
    if (number > 1)
        path += "." + std::to_string(number);
    return path;
}

Expected<std::filesystem::path>
keepUnderFreeName(const HeldFolder& saveFolder, const char* kind,
                  const std::function<Expected<>(const std::filesystem::path&)>& put)
{
    for (int number = 1;; ++number) {
        const std::filesystem::path kept = keptCopyPath(saveFolder.path(), kind, number);
        // No existence test comes first: put's answer alone decides whether the name is free.
        const Expected<> done = put(saveFolder.at(kept.filename()));
        if (done.ok())
            return kept;
        // Only Taken moves on to the next number, since another failure would likely repeat
        // without end; the limit check keeps ++number from overflowing.
        if (!done.failedAs(Error::Kind::Taken) || number == std::numeric_limits<int>::max())
            return done.error();
    }
}

std::optional<std::filesystem::path> keptCopyHolding(const HeldFolder& saveFolder, const char* kind,
                                                     std::string_view bytes)
{
    // As UTF-8, which every name converts to, unlike the narrow code page on Windows.
    const std::u8string first = keptCopyPath({}, kind).filename().u8string();
    std::error_code error;
    // A folder that can't be opened or read further ends the search as if no copy matched.
    for (std::filesystem::directory_iterator it(saveFolder.at("."), error), end; !error && it != end;
         it.increment(error)) {
        const std::u8string name = it->path().filename().u8string();
        // Errors here need no handling: a failed file_size returns the largest value, which
        // doesn't match, so the entry is skipped.
        std::error_code ignored;
        if (name.rfind(first, 0) != 0 || !it->is_regular_file(ignored) || it->is_symlink(ignored) ||
            it->file_size(ignored) != bytes.size())
            continue;
        // Only the numbered names of that kind: data.brizel.other.7, not data.brizel.otherwise.
        const std::u8string number = name.substr(first.size());
        if (!number.empty() &&
            (number[0] != u8'.' || number.find_first_not_of(u8"0123456789", 1) != std::u8string::npos))
            continue;
        // Equal size is only a cheap filter; the bytes decide, and an unreadable copy is passed
        // over.
        const Expected<std::string> held = readWholeFile(it->path(), bytes.size());
        if (held.ok() && *held == bytes)
            return saveFolder.path() / it->path().filename();
    }
    return std::nullopt;
}

} // namespace ponipuramu
