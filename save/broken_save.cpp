/*
 * Renames the save file to the first free numbered name that the kept-copy helpers find, and turns
 * either outcome into a message for the player.
 */
#include "broken_save.h"

#include "kept_copy.h"
#include "path_text.h"

#include <optional>
#include <string>
#include <system_error>

namespace ponipuramu {

std::filesystem::path brokenSavePath(const std::filesystem::path& saveFolder, int number)
{
    return keptCopyPath(saveFolder, saveFolderNames::broken, number);
}

Expected<std::string> moveBrokenSaveAside(const SaveFolder& saveFolder)
{
    const std::filesystem::path& folder = saveFolder.path();
    const std::filesystem::path file = saveFilePath(folder);
    // Starts as the text for all names being taken; it is replaced only when a free name was found
    // but the rename failed.
    std::string reason = everyKeptCopyNameTaken(folder, saveFolderNames::broken);
    // Renaming replaces whatever lies at the name (a link, even one to nowhere, or a file), so a
    // taken name is passed by.
    if (const std::optional<int> number = firstFreeKeptCopy(saveFolder, saveFolderNames::broken)) {
        const std::filesystem::path rescue = brokenSavePath(folder, *number);
        std::error_code error;
        // The error_code overload reports a failure instead of throwing, so the reason can reach
        // the player.
        std::filesystem::rename(saveFolder.place(file.filename()), saveFolder.place(rescue.filename()),
                                error);
        if (!error)
            return "読めなかったファイルは「" + pathText(rescue) + "」に移しました。";
        reason = error.message();
    }
    // The message gives the first name, number 1, as the example.
    return Error{"「" + pathText(file) + "」を「" + pathText(brokenSavePath(folder)) +
                 "」などの名前に移せませんでした（" + reason +
                 "）。このファイルをほかの場所に移すまで、ペットは保存されません。"};
}

} // namespace ponipuramu
