#include "held_folder.h"
#include "owned_descriptor_posix.h"

#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace ponipuramu {

struct HeldFolder::Held {
    OwnedDescriptor folder;
};

HeldFolder::HeldFolder(std::filesystem::path path) : path_(std::move(path)), reached_(path_)
{
    OwnedDescriptor folder{::open(path_.empty() ? "." : path_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)};
    if (!folder)
        return;
    // The kernel keeps this name pointing at the folder itself, wherever it is moved.
    reached_ = "/proc/self/fd/" + std::to_string(folder.get());
    held_ = std::make_shared<const Held>(Held{std::move(folder)});
}

bool HeldFolder::vanished() const
{
    struct stat info = {};
    return held_ && ::fstat(held_->folder.get(), &info) == 0 && info.st_nlink == 0;
}

} // namespace ponipuramu
