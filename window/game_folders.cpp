/*
 * Decides where the game reads pictures and keeps its save, and names each picture's file.
 * findGameFolders settles both folders from what the backend found; pictureFolder and pictureFile
 * then build paths from the result, and makeSaveFolder prepares the save folder before writing.
 */
#include "game_folders.h"

#include "pet/number.h"
#include "save/path_text.h"

#include <system_error>

namespace ponipuramu {

namespace {
constexpr const char* pictureFolderName = "kelo";
} // namespace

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
           ("mf" + numberText(picture.age) + numberText(picture.look) + numberText(picture.frame) + ".kelo");
}

// Must agree with pictureFile: the dead and ending names use no numbers, so age, look and frame
// count only for Frame.
bool sameFile(const PetPicture& a, const PetPicture& b)
{
    if (a.kind != b.kind)
        return false;
    return a.kind != PetPicture::Kind::Frame || (a.age == b.age && a.look == b.look && a.frame == b.frame);
}

Expected<GameFolders> findGameFolders(const FoundFolder& program, const std::filesystem::path& installedData,
                                      const FoundFolder& dataHome)
{
    if (!program.ok())
        return program.error();
    const std::filesystem::path& folder = *program;
    // With an error code these checks do not throw; a kelo/ that cannot be examined counts as
    // absent.
    std::error_code ignored;
    const bool picturesBeside = std::filesystem::is_directory(folder / pictureFolderName, ignored);
    if (picturesBeside && !std::filesystem::exists(folder / installedMarker, ignored))
        return portableFolders(folder);
    if (!dataHome.ok())
        return dataHome.error();
    // Normalising works on the text alone: /opt/game/bin with ../share/game becomes
    // /opt/game/share/game.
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
    // Test the error, not the return value, which is false also when the folder already exists.
    if (!error)
        return {};
    return Error{"フォルダ「" + pathText(folder) + "」を作れませんでした（" + error.message() + "）。"};
}

} // namespace ponipuramu
