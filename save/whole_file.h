#pragma once

#include "result.h"
#include "save_folder.h"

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

// What replacing a file does where its name is a symbolic link.
enum class AtALink {
    // Replaces the regular file the link points to (or makes the file it points to), beside it,
    // and keeps the link; a link to anything else is replaced itself. The save file's rule.
    WriteThrough,
    // Replaces the link itself with a file of its own; nothing it points to is touched.
    Replace,
};

// The file that replacing the target with WriteThrough replaces: where the target is a link to
// a regular file (on POSIX, or to a file not yet made), that file; else the target itself.
std::filesystem::path linkedFile(const std::filesystem::path& target);

// Writes the bytes to a temporary file of this save's own beside the file named in the folder
// (or the file it links to), flushes them to disk and renames the temporary file over it,
// keeping its permissions. On failure the file is left as it was; the message names the
// temporary file when writing that failed.
Expected<> replaceWholeFile(const SaveFolder& folder, const std::filesystem::path& name,
                            std::string_view bytes, AtALink link);

// Writes the bytes, flushed to disk, to a new file at the path, never over anything that lies
// there (a link to nowhere included); on failure no file of it is left.
Expected<> writeNewFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace ponipuramu
