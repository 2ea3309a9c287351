#include "broken_save.h"

#include "path_text.h"

#include <system_error>

std::filesystem::path brokenSavePath(const std::filesystem::path& programFolder)
{
    std::filesystem::path path = saveFilePath(programFolder);
    path += ".broken";
    return path;
}

FileOutcome moveBrokenSaveAside(const std::filesystem::path& programFolder)
{
    const std::filesystem::path target = brokenSavePath(programFolder);
    std::error_code error;
    // Renaming over an existing file is not portable, so the older copy goes first.
    std::filesystem::remove(target, error);
    std::filesystem::rename(saveFilePath(programFolder), target, error);
    if (error)
        return {FileOutcome::Status::Failed, "「" + pathText(saveFilePath(programFolder)) + "」を「" +
                                                 pathText(target) + "」に移せませんでした（" +
                                                 error.message() + "）。"};
    return {};
}
