#include "broken_save.h"

#include "path_text.h"

#include <string>
#include <system_error>

namespace ponipuramu {

namespace {
// Enough for any player; past that, something keeps breaking the file and the player must look.
constexpr int rescueNames = 99;
} // namespace

std::filesystem::path brokenSavePath(const std::filesystem::path& saveFolder, int number)
{
    std::filesystem::path path = saveFilePath(saveFolder);
    path += saveFolderNames::broken;
    if (number > 1)
        path += "." + std::to_string(number);
    return path;
}

Expected<std::string> moveBrokenSaveAside(const SaveFolder& saveFolder)
{
    const std::filesystem::path& folder = saveFolder.path();
    const std::filesystem::path file = saveFilePath(folder);
    std::string reason =
        "「" + pathText(brokenSavePath(folder, rescueNames)) + "」までの名前がすべて使われています";
    for (int number = 1; number <= rescueNames; ++number) {
        const std::filesystem::path rescue = brokenSavePath(folder, number);
        const std::filesystem::path rescuePlace = saveFolder.place(rescue.filename());
        std::error_code error;
        // Renaming replaces whatever lies at the name (a link, even one to nowhere, or a
        // file), so a taken name is passed by.
        if (std::filesystem::exists(std::filesystem::symlink_status(rescuePlace, error)))
            continue;
        std::filesystem::rename(saveFolder.place(file.filename()), rescuePlace, error);
        if (!error)
            return "読めなかったファイルは「" + pathText(rescue) + "」に移しました。";
        reason = error.message();
        break;
    }
    return Error{"「" + pathText(file) + "」を「" + pathText(brokenSavePath(folder)) +
                 "」などの名前に移せませんでした（" + reason +
                 "）。このファイルをほかの場所に移すまで、ペットは保存されません。"};
}

} // namespace ponipuramu
