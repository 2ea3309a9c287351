#include "game_folders.h"

#include "save/path_text.h"

#include <system_error>

namespace ponipuramu {

GameFolders findGameFolders(const FoundFolder& program, const std::filesystem::path& installedData,
                            const FoundFolder& dataHome)
{
    if (!program.error.empty())
        return {{}, {}, program.error};
    const std::filesystem::path& folder = program.path;
    std::error_code ignored;
    const bool picturesBeside = std::filesystem::is_directory(folder / "kelo", ignored);
    if (picturesBeside && !std::filesystem::exists(folder / installedMarker, ignored))
        return portableFolders(folder);
    if (!dataHome.error.empty())
        return {{}, {}, dataHome.error};
    return {picturesBeside ? folder : (folder / installedData).lexically_normal(),
            dataHome.path / "ponipuramu",
            {}};
}

std::string makeSaveFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error)
        return {};
    return "フォルダ「" + pathText(folder) + "」を作れませんでした（" + error.message() + "）。";
}

} // namespace ponipuramu
