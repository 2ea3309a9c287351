#pragma once

#include "result.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace ponipuramu {

// A file read or replaced in one piece. A failure comes back with the system's own reason, in
// UTF-8, so the player's message can say why.
//
// Reads a regular file (or one a link points to) of at most limit bytes: its content, or an
// error of kind Missing, Failed (with the reason), NotAFile or TooLarge. A FIFO or a device is
// refused before anything is read, so neither can block or flood the reader; a longer file is
// refused after limit + 1 bytes.
Expected<std::string> readWholeFile(const std::filesystem::path& file, std::size_t limit);

// Writes the bytes to a temporary file of this save's own beside the file that the target is
// or links to, flushes them to disk and renames the temporary file over it, keeping its
// permissions. On failure the file is left as it was; the message names the temporary file
// when writing that failed.
Expected<> replaceWholeFile(const std::filesystem::path& target, std::string_view bytes);

} // namespace ponipuramu
