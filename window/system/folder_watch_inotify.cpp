#include "folder_watch.h"

#include "base/owned_descriptor_posix.h"

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <set>
#include <sys/inotify.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace ponipuramu {

namespace {
// File systems on which inotify sees only the changes made on this machine, or none: network
// and user-space file systems.
bool seesEveryChange(const std::filesystem::path& folder)
{
    struct statfs info = {};
    if (::statfs(folder.c_str(), &info) != 0)
        return true; // a missing folder is watched through its parent
    constexpr decltype(info.f_type) unseen[] = {
        0x6969,     // NFS
        0x517b,     // SMB
        0xff534d42, // CIFS
        0xfe534d42, // SMB2
        0x65735546, // FUSE
        0x01021997, // 9P
        0x00c36400, // Ceph
    };
    return std::ranges::find(unseen, info.f_type) == std::end(unseen);
}

constexpr std::uint32_t fileChanges = IN_ATTRIB | IN_MODIFY | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF;
constexpr std::uint32_t entryChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
} // namespace

struct FolderWatch::Watched {
    struct Parent {
        int watch;
        std::string folderName; // the only entry of the parent that counts
    };

    OwnedDescriptor descriptor{inotify_init1(IN_NONBLOCK | IN_CLOEXEC)};
    std::vector<Parent> parents;
};

FolderWatch::FolderWatch() = default;
FolderWatch::~FolderWatch() = default;

Expected<> FolderWatch::watch(const std::vector<std::filesystem::path>& files)
{
    // A new descriptor forgets the old watches, and the paths may name other files now.
    watched_ = std::make_unique<Watched>();
    if (!watched_->descriptor) {
        watched_.reset();
        return lastSystemError("inotify_init1");
    }
    const auto add = [this](const std::filesystem::path& path, std::uint32_t mask) {
        return inotify_add_watch(watched_->descriptor.get(), path.c_str(), mask | IN_MASK_ADD);
    };
    std::set<std::filesystem::path> folders;
    for (const std::filesystem::path& file : files) {
        // The folder's watch sees a file that cannot be watched itself (missing, unreadable); the
        // file's own watch also sees a change made through a link to it.
        add(file, fileChanges);
        folders.insert(file.parent_path());
    }
    for (const std::filesystem::path& folder : folders) {
        if (!seesEveryChange(folder) || !seesEveryChange(folder.parent_path())) {
            watched_.reset();
            return Error{.kind = Error::Kind::ChangesUnseen, .path = folder};
        }
        // The parent sees the folder made, removed or replaced.
        const int parent =
            add(folder.parent_path(), entryChanges | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR);
        if (parent < 0 || (add(folder, fileChanges | entryChanges | IN_ONLYDIR) < 0 && errno != ENOENT &&
                           errno != ENOTDIR)) {
            watched_.reset();
            return lastSystemError("inotify_add_watch");
        }
        watched_->parents.push_back({parent, folder.filename().string()});
    }
    return success();
}

bool FolderWatch::changed()
{
    if (!watched_)
        return false;
    bool changed = false;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t length = ::read(watched_->descriptor.get(), buffer, sizeof buffer);
        if (length < 0 && errno == EINTR)
            continue;
        if (length <= 0)
            // Nothing more to read; anything else is taken as a change, so nothing is missed.
            return changed || (length < 0 && errno != EAGAIN);
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            const auto& parents = watched_->parents;
            const auto parent = std::ranges::find(parents, event->wd, &Watched::Parent::watch);
            // In the parent, only the folder's own entry counts (the save file may lie beside it).
            changed = changed || parent == parents.end() || !(event->mask & entryChanges) ||
                      (event->len && parent->folderName == event->name);
        }
    }
}

} // namespace ponipuramu
