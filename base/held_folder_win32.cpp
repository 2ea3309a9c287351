#include "held_folder.h"
#include "owned_win32.h"

#include <utility>

namespace ponipuramu {

struct HeldFolder::Held {
    OwnedHandle handle;
};

HeldFolder::HeldFolder(std::filesystem::path path) : path_(std::move(path)), reached_(path_)
{
    // Reading the folder's listing takes part in sharing, which a handle of no access would not.
    OwnedHandle handle{CreateFileW(path_.empty() ? L"." : path_.c_str(), FILE_LIST_DIRECTORY,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_BACKUP_SEMANTICS, nullptr)};
    // Backup semantics open a file as well as a folder.
    BY_HANDLE_FILE_INFORMATION info{};
    if (handle && GetFileInformationByHandle(handle.get(), &info) &&
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        held_ = std::make_shared<const Held>(Held{std::move(handle)});
}

bool HeldFolder::vanished() const
{
    // A folder held without shared deletion cannot be removed.
    return false;
}

} // namespace ponipuramu
