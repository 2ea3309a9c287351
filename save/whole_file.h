#pragma once

#include "base/result.h"
#include "base/held_folder.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace ponipuramu {

// A file read or replaced in one piece. A failure comes back with the call, the system's code and
// the file, so the player's message can say why.
//
// A symbolic link is followed only where the player may trust it: the player laid it, or no one
// but the player may write the folder it lies in (on Windows: the player, or a group the player
// acts in, owns it). Elsewhere (a folder open to other users, or another user's), whoever laid it
// could lead the game to any file of the player's.
//
// Reads a regular file (or one a trusted link points to) of at most limit bytes: its content, or
// an error of kind Missing, Denied (the player may not read it), ForeignLink, Failed (with the
// reason), NotAFile or TooLarge. A FIFO or a device is refused before anything is read, so neither
// can block or flood the reader; a longer file is refused after limit + 1 bytes.
Expected<std::string> readWholeFile(const std::filesystem::path& file, std::size_t limit);

// What replacing a file does where its name is a symbolic link.
enum class AtALink {
    // Replaces the regular file a trusted link points to (or makes the file it points to),
    // beside it, and keeps the link; any other link is replaced itself. The save file's rule.
    WriteThrough,
    // Replaces the link itself with a file of its own; nothing it points to is touched.
    Replace,
};

// The file that replacing the target with WriteThrough replaces: where the target is a trusted
// link to a regular file (on POSIX, or to a file not yet made), that file; else the target itself.
std::filesystem::path linkedFile(const std::filesystem::path& target);

// What stood at a file's name when a replace put the new file there, out of the way under a name
// of its own, or, where the file system cannot exchange two names, still in place just before the
// replace. It is let go unless it is kept.
class Displaced {
  public:
    enum class Kind {
        File,        // a regular file: some writer's version
        Link,        // a link the game follows, replaced since it leads to no regular file
        ForeignLink, // a link the game will not follow, as another user laid it
        NoFile,      // a FIFO, a socket or a device: nothing of anyone's is lost by replacing it
    };

    Kind kind() const { return kind_; }
    // A file's bytes, as they are, of at most limit bytes (as readWholeFile, never through a link).
    Expected<std::string> bytes(std::size_t limit) const;
    // Keeps it, as it stands, at the path: never over anything that lies there (Taken), and with
    // no more access for anyone than it had.
    Expected<> keepAs(const std::filesystem::path& path);

    // Made by the replace, which lets it go unless it was kept.
    Displaced(std::filesystem::path where, Kind kind, bool outOfTheWay)
        : where_(std::move(where)), kind_(kind), outOfTheWay_(outOfTheWay)
    {
    }
    // Kept by moving it as it stands, so that it no longer lies where it was.
    bool movedAway() const { return movedAway_; }

  private:
    std::filesystem::path where_;
    Kind kind_;
    bool outOfTheWay_; // moved to a name of its own; else still at the file's name
    bool movedAway_ = false;
};

// Writes the bytes to a temporary file of this save's own beside the file named in the folder
// (or the file it links to), flushes them to disk and puts it in the file's place, keeping its
// permissions, as one step with taking out what stood there then: whatever another writer put
// there at any moment before is handed to decide, which may keep it. A file the player may not
// read, or may not write, is not replaced (Denied, Failed), nor is a folder. On failure,
// decide's included, the file is left as it was; the error (TemporaryFileFailed) names the
// temporary file when writing that failed.
Expected<> replaceWholeFile(const HeldFolder& folder, const std::filesystem::path& name,
                            std::string_view bytes, AtALink link,
                            const std::function<Expected<>(Displaced&)>& decide = {});

// Moves a file, as it stands and never through a link, to the path: never over anything that lies
// there (Taken), a link to nowhere included.
Expected<> moveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace ponipuramu
