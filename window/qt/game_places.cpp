#include "game_places.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace ponipuramu {

namespace {

// The folder of the program file, byte for byte: a folder name need not be valid UTF-8 (a zip
// unpacked with Shift-JIS names), so no text conversion may come between.
FoundFolder programFolder()
{
    constexpr const char* self = "/proc/self/exe";
    std::string file(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink(self, file.data(), file.size());
        if (length < 0)
            return programFolderNotFound(std::string(self) + ": " + std::strerror(errno));
        if (static_cast<std::size_t>(length) < file.size()) {
            file.resize(static_cast<std::size_t>(length));
            return std::filesystem::path(file).parent_path();
        }
        file.resize(file.size() * 2);
    }
}

// $XDG_DATA_HOME, or ~/.local/share when it is unset or not absolute (as the XDG rules say).
FoundFolder dataHome()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg);
    const char* home = std::getenv("HOME");
    if (home && *home)
        return std::filesystem::path(home) / ".local" / "share";
    return dataHomeNotFound("XDG_DATA_HOME も HOME もありません");
}

} // namespace

Expected<GameFolders> lookUpGameFolders()
{
    return findGameFolders(programFolder(), PONIPURAMU_INSTALLED_DATA, dataHome());
}

} // namespace ponipuramu
