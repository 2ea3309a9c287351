#include "already_running.h"

#include "captions.h"

#include "base/path_text.h"
#include "save/save_file.h"

namespace ponipuramu {

std::string alreadyRunningMessage(const std::filesystem::path& saveFolder)
{
    return std::string(productName) + "はすでに起動しています。\nセーブファイル「" +
           pathText(saveFilePath(saveFolder)) + "」は、起動中の" + productName + "が使っています。";
}

} // namespace ponipuramu
