/*
 * Watches the folders of the given files through Windows change notifications, up to two for each
 * distinct folder: one on its parent for folder names, one on the folder itself for its entries. A
 * call of watch() replaces the whole set of handles; changed() then polls them without waiting and
 * arms the signalled ones again. Until a watch() has succeeded, and after one that failed,
 * changed() answers false.
 */
#include "folder_watch.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <set>

namespace ponipuramu {

struct FolderWatch::Watched {
    Watched() = default;
    Watched(const Watched&) = delete;
    Watched& operator=(const Watched&) = delete;
    ~Watched()
    {
        for (HANDLE notice : notices)
            FindCloseChangeNotification(notice);
    }

    std::vector<HANDLE> notices;
};

FolderWatch::FolderWatch() = default;
FolderWatch::~FolderWatch() = default;

Expected<> FolderWatch::watch(const std::vector<std::filesystem::path>& files)
{
    // New notices, since the paths may name other folders now.
    watched_ = std::make_unique<Watched>();
    const auto add = [this](const std::filesystem::path& folder, DWORD changes) {
        HANDLE notice = FindFirstChangeNotificationW(folder.c_str(), FALSE, changes);
        if (notice == INVALID_HANDLE_VALUE)
            return false;
        watched_->notices.push_back(notice);
        return true;
    };
    // A set, so that files sharing a folder cost one pair of notices.
    std::set<std::filesystem::path> folders;
    for (const std::filesystem::path& file : files)
        folders.insert(file.parent_path());
    for (const std::filesystem::path& folder : folders) {
        // The parent sees the folder made, removed or replaced; a missing folder is seen so.
        bool set = add(folder.parent_path(), FILE_NOTIFY_CHANGE_DIR_NAME);
        if (set && !add(folder, FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME |
                                    FILE_NOTIFY_CHANGE_ATTRIBUTES | FILE_NOTIFY_CHANGE_SIZE |
                                    FILE_NOTIFY_CHANGE_LAST_WRITE))
            set = GetLastError() == ERROR_FILE_NOT_FOUND || GetLastError() == ERROR_PATH_NOT_FOUND;
        if (!set) {
            // Read before the reset, which closes the handles and may overwrite the thread's last
            // error.
            const DWORD error = GetLastError();
            watched_.reset();
            return systemError("FindFirstChangeNotificationW", windowsCode(error), folder);
        }
    }
    return success();
}

bool FolderWatch::changed()
{
    if (!watched_)
        return false;
    bool changed = false;
    // No return at the first hit: a notice left signalled would report the same change again at
    // the next call.
    for (HANDLE notice : watched_->notices) {
        if (WaitForSingleObject(notice, 0) != WAIT_OBJECT_0)
            continue;
        changed = true;
        FindNextChangeNotification(notice);
    }
    return changed;
}

} // namespace ponipuramu
