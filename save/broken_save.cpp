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
    path += ".broken";
    if (number > 1)
        path += "." + std::to_string(number);
    return path;
}

Expected<std::string> moveBrokenSaveAside(const std::filesystem::path& saveFolder)
{
    const std::filesystem::path file = saveFilePath(saveFolder);
    std::string reason =
        "「" + pathText(brokenSavePath(saveFolder, rescueNames)) + "」までの名前がすべて使われています";
    for (int number = 1; number <= rescueNames; ++number) {
        const std::filesystem::path rescue = brokenSavePath(saveFolder, number);
        std::error_code error;
        // Renaming replaces an existing file on some systems, so a taken name is passed by.
        if (std::filesystem::exists(std::filesystem::symlink_status(rescue, error)))
            continue;
        std::filesystem::rename(file, rescue, error);
        if (!error)
            return "読めなかったファイルは「" + pathText(rescue) + "」に移しました。";
        reason = error.message();
        break;
    }
    return Error{"「" + pathText(file) + "」を「" + pathText(brokenSavePath(saveFolder)) +
                 "」などの名前に移せませんでした（" + reason +
                 "）。このファイルをほかの場所に移すまで、ペットは保存されません。"};
}

} // namespace ponipuramu
