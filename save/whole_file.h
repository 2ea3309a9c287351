#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// A file read or replaced in one piece. A failure comes back with the system's own reason, in
// UTF-8, so the player's message can say why.
struct WholeFile {
    enum class Status { Done, Missing, Failed };
    Status status = Status::Done;
    std::string bytes;  // the file's content when Done
    std::string reason; // the system's reason when Failed
};

WholeFile readWholeFile(const std::filesystem::path& file);

// Writes the bytes to the temporary file beside the target, flushes them to disk and renames
// the temporary file over the target. Returns the system's reason on failure, when the target
// is left as it was.
std::optional<std::string> replaceWholeFile(const std::filesystem::path& target, std::string_view bytes);

// Fixed rather than unique, so an interrupted save leaves at most one stray file behind, and
// the next save replaces it.
inline std::filesystem::path temporaryFilePath(const std::filesystem::path& target)
{
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    return temporary;
}
