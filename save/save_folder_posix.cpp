#include "save_folder.h"

#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace ponipuramu {

struct SaveFolder::Held {
    int fd;
    ~Held() { ::close(fd); }
};

SaveFolder::SaveFolder(std::filesystem::path path) : path_(std::move(path)), reached_(path_)
{
    const int fd = ::open(path_.empty() ? "." : path_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    held_.reset(new Held{fd});
    // The kernel keeps this name pointing at the folder itself, wherever it is moved.
    reached_ = "/proc/self/fd/" + std::to_string(fd);
}

bool SaveFolder::vanished() const
{
    struct stat info {};
    return held_ && ::fstat(held_->fd, &info) == 0 && info.st_nlink == 0;
}

} // namespace ponipuramu
