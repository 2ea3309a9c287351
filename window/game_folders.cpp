#include "game_folders.h"

#include "save/path_text.h"

#include <system_error>

namespace ponipuramu {

Expected<GameFolders> findGameFolders(const FoundFolder& program, const std::filesystem::path& installedData,
                                      const FoundFolder& dataHome)
{
    if (!program.ok())
        return program.error();
    const std::filesystem::path& folder = *program;
    std::error_code ignored;
    const bool picturesBeside = std::filesystem::is_directory(folder / "kelo", ignored);
    if (picturesBeside && !std::filesystem::exists(folder / installedMarker, ignored))
        return portableFolders(folder);
    if (!dataHome.ok())
        return dataHome.error();
    return GameFolders{picturesBeside ? folder : (folder / installedData).lexically_normal(),
                       *dataHome / "ponipuramu"};
}

Error programFolderNotFound(const std::string& why)
{
    return {"プログラムのフォルダが見つかりません（" + why + "）。"};
}

Error dataHomeNotFound(const std::string& why)
{
    return {"データの保存先が見つかりません（" + why + "）。"};
}

Expected<> makeSaveFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error)
        return success();
    return Error{"フォルダ「" + pathText(folder) + "」を作れませんでした（" + error.message() + "）。"};
}

} // namespace ponipuramu
