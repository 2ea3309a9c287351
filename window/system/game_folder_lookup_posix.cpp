#include "game_folder_lookup.h"

#include <cerrno>
#include <cstdlib>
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
            return programFolderNotFound(lastSystemError("readlink", self));
        if (static_cast<std::size_t>(length) < file.size()) {
            file.resize(static_cast<std::size_t>(length));
            return std::filesystem::path(file).parent_path();
        }
        file.resize(file.size() * 2);
    }
}

} // namespace

Expected<GameFolders> lookUpGameFolders()
{
    const std::filesystem::path installedData = PONIPURAMU_INSTALLED_DATA;
    return findGameFolders(programFolder(), {installedData / pictureFolderName, installedData},
                           xdgDataHome(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
}

} // namespace ponipuramu
