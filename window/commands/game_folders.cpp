#include "game_folders.h"

#include "pet/number.h"
#include "base/path_text.h"

#include <string>
#include <system_error>

namespace ponipuramu {

std::filesystem::path pictureFolder(const GameFolders& folders)
{
    return folders.pictures / pictureFolderName;
}

std::filesystem::path pictureFile(const std::filesystem::path& pictureFolder, const PetPicture& picture)
{
    switch (picture.kind) {
    case PetPicture::Kind::Dead:
        return pictureFolder / "dead.kelo";
    case PetPicture::Kind::Ending:
        return pictureFolder / "end.kelo";
    case PetPicture::Kind::Frame:
        break;
    }
    return pictureFolder /
           ("mf" + numberText(picture.age) + numberText(picture.shape) + numberText(picture.frame) + ".kelo");
}

bool sameFile(const PetPicture& a, const PetPicture& b)
{
    if (a.kind != b.kind)
        return false;
    return a.kind != PetPicture::Kind::Frame || (a.age == b.age && a.shape == b.shape && a.frame == b.frame);
}

Expected<GameFolders> findGameFolders(const FoundFolder& program, const Installation& installation,
                                      const FoundFolder& dataHome)
{
    if (!program.ok())
        return program.error();
    const std::filesystem::path& folder = *program;
    std::error_code ignored;
    if (!std::filesystem::exists(folder / installation.laidDown, ignored))
        return portableFolders(folder);
    if (!dataHome.ok())
        return dataHome.error();
    std::filesystem::path pictures = (folder / installation.pictures).lexically_normal();
    if (!pictures.has_filename()) // "games/." is normal as "games/"
        pictures = pictures.parent_path();
    return GameFolders{pictures, *dataHome / "ponipuramu"};
}

namespace {

// Why the variable's value cannot hold the data home, or nothing when it can.
std::string unusable(const char* variable, const std::filesystem::path& value)
{
    const std::string named = std::string(variable) + "「" + pathText(value) + "」";
    if (!value.is_absolute())
        return named + "は絶対パスではありません";
    std::error_code ignored;
    const std::filesystem::file_status status = std::filesystem::status(value, ignored);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
        return named + "はフォルダではありません";
    // No folder could be made there: the link stands in the way.
    if (!std::filesystem::exists(status) &&
        std::filesystem::is_symlink(std::filesystem::symlink_status(value, ignored)))
        return named + "は行き先のないリンクです";
    return {};
}

} // namespace

FoundFolder xdgDataHome(const char* xdgDataHome, const char* home)
{
    std::string why;
    if (xdgDataHome && *xdgDataHome) {
        why = unusable("XDG_DATA_HOME", xdgDataHome);
        if (why.empty())
            return std::filesystem::path(xdgDataHome);
        // Only a relative one is passed over for the default, as the XDG rules say.
        if (std::filesystem::path(xdgDataHome).is_absolute())
            return dataHomeNotFound(why);
        why += "。";
    }
    if (!home || !*home)
        return dataHomeNotFound(why +
                                (why.empty() ? "XDG_DATA_HOME も HOME もありません" : "HOME もありません"));
    if (const std::string homeWhy = unusable("HOME", home); !homeWhy.empty())
        return dataHomeNotFound(why + homeWhy);
    return std::filesystem::path(home) / ".local" / "share";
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
