#include "save_folder.h"
#include "owned_descriptor.h"

#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace ponipuramu {

struct SaveFolder::Held {
    OwnedDescriptor folder;
};

SaveFolder::SaveFolder(std::filesystem::path path) : path_(std::move(path)), reached_(path_)
{
    OwnedDescriptor folder{::open(path_.empty() ? "." : path_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)};
    if (!folder)
        return;
    // The kernel keeps this name pointing at the folder itself, wherever it is moved.
    reached_ = "/proc/self/fd/" + std::to_string(folder.get());
    held_ = std::make_shared<const Held>(Held{std::move(folder)});
}

bool SaveFolder::vanished() const
{
    struct stat info {};
    return held_ && ::fstat(held_->folder.get(), &info) == 0 && info.st_nlink == 0;
}

} // namespace ponipuramu
