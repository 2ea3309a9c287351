#include "broken_save.h"

#include "kept_copy.h"
#include "whole_file.h"

namespace ponipuramu {

std::filesystem::path brokenSavePath(const std::filesystem::path& saveFolder, int number)
{
    return keptCopyPath(saveFolder, saveFolderNames::broken, number);
}

Expected<std::filesystem::path> moveBrokenSaveAside(const HeldFolder& saveFolder)
{
    const std::filesystem::path file = saveFilePath(saveFolder.path());
    // Moved as it stands, a link itself and never what it points to, and never over anything.
    Expected<std::filesystem::path> rescue =
        keepUnderFreeName(saveFolder, saveFolderNames::broken, [&](const std::filesystem::path& kept) {
            return moveWithoutReplacing(saveFolder.at(file.filename()), kept);
        });
    if (!rescue.ok())
        return Error{.kind = Error::Kind::BrokenNotMoved, .path = file}.because(rescue.error());
    return rescue;
}

} // namespace ponipuramu
