#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ponipuramu {

// A file read or replaced in one piece. A failure comes back with the system's own reason, in
// UTF-8, so the player's message can say why.
struct WholeFile {
    enum class Status { Done, Missing, Failed, NotAFile, TooLarge };
    Status status = Status::Done;
    std::string bytes;  // the file's content when Done
    std::string reason; // the system's reason when Failed
};

// Reads a regular file (or one a link points to) of at most limit bytes. A FIFO or a device is
// refused before anything is read, so neither can block or flood the reader; a longer file is
// refused after limit + 1 bytes.
WholeFile readWholeFile(const std::filesystem::path& file, std::size_t limit);

// Why a replace failed, and on which file: the temporary file, or else the target.
struct ReplaceFailure {
    std::optional<std::filesystem::path> temporaryFile;
    std::string reason;
};

// Writes the bytes to a temporary file of this save's own beside the file that the target is
// or links to, flushes them to disk and renames the temporary file over it, keeping its
// permissions. On failure the file is left as it was.
std::optional<ReplaceFailure> replaceWholeFile(const std::filesystem::path& target, std::string_view bytes);

} // namespace ponipuramu
