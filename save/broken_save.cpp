#include "broken_save.h"

#include "kept_copy.h"
#include "base/path_text.h"
#include "whole_file.h"

#include <string>

namespace ponipuramu {

std::filesystem::path brokenSavePath(const std::filesystem::path& saveFolder, int number)
{
    return keptCopyPath(saveFolder, saveFolderNames::broken, number);
}

Expected<std::string> moveBrokenSaveAside(const HeldFolder& saveFolder)
{
    const std::filesystem::path& folder = saveFolder.path();
    const std::filesystem::path file = saveFilePath(folder);
    // Moved as it stands, a link itself and never what it points to, and never over anything.
    const Expected<std::filesystem::path> rescue =
        keepUnderFreeName(saveFolder, saveFolderNames::broken, [&](const std::filesystem::path& place) {
            return moveWithoutReplacing(saveFolder.at(file.filename()), place);
        });
    if (rescue.ok())
        return "読めなかったファイルは「" + pathText(*rescue) + "」に移しました。";
    return Error{"「" + pathText(file) + "」を「" + pathText(brokenSavePath(folder)) +
                 "」などの名前に移せませんでした（" + rescue.error().message +
                 "）。このファイルをほかの場所に移すまで、ペットは保存されません。"};
}

} // namespace ponipuramu
