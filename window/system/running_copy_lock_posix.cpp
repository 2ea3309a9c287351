#include "running_copy_lock_posix.h"

#include "save/path_text.h"
#include "save/save_file.h"
#include "save/whole_file.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace ponipuramu {

namespace {

using Clock = std::chrono::steady_clock;

std::string failure(const std::filesystem::path& folder, int error)
{
    return pathText(folder) + ": " + std::strerror(error);
}

// The player's runtime folder, as the XDG rules give it: a folder of this user's own that no one
// else may enter, emptied at logout. Held open, with the reason in why when there is none.
OwnedDescriptor openRuntimeFolder(std::string& why)
{
    const char* path = std::getenv("XDG_RUNTIME_DIR");
    if (!path || *path != '/') {
        why = path ? std::string("XDG_RUNTIME_DIR is not an absolute path: ") + path
                   : "XDG_RUNTIME_DIR is not set";
        return {};
    }
    OwnedDescriptor folder{::open(path, O_PATH | O_DIRECTORY | O_CLOEXEC)};
    struct stat seen {};
    if (!folder || ::fstat(folder.get(), &seen) != 0) {
        why = "XDG_RUNTIME_DIR " + failure(path, errno);
        return {};
    }
    if (seen.st_uid == ::getuid() && (seen.st_mode & 077) == 0)
        return folder;
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(seen.st_mode & 07777));
    why = std::string("XDG_RUNTIME_DIR ") + path +
          (seen.st_uid != ::getuid() ? ": owned by another user"
                                     : std::string(": open to other users (mode ") + mode + ")");
    return {};
}

// A socket's address by its path; paths through /proc/self/fd are always short enough.
struct SocketAddress {
    explicit SocketAddress(const std::string& path)
    {
        address.sun_family = AF_UNIX;
        const std::size_t length = std::min(path.size(), sizeof address.sun_path - 1);
        std::memcpy(address.sun_path, path.data(), length);
        size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + length + 1);
    }
    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&address); }

    sockaddr_un address{};
    socklen_t size = 0;
};

OwnedDescriptor newSocket()
{
    return OwnedDescriptor{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)};
}

// Only the player may enter the runtime folder, but root may: only the player's own processes
// are heard.
bool ofThisUser(const OwnedDescriptor& socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(socket.get(), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

int millisecondsUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::max<decltype(left)>(left, 0));
}

// The running copy writes one byte once its window is in front.
bool answered(const OwnedDescriptor& channel, Clock::time_point deadline)
{
    pollfd answer{channel.get(), POLLIN, 0};
    for (;;) {
        const int ready = ::poll(&answer, 1, millisecondsUntil(deadline));
        if (ready > 0) {
            char byte = 0;
            return ::recv(channel.get(), &byte, 1, 0) == 1;
        }
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

} // namespace

RunningCopyLock::RunningCopyLock(const std::filesystem::path& saveFolder)
{
    // A save file that links to a file is saved through the link, so the folder that holds the
    // target is the one two starts must meet on; it is known by its identity, whatever path
    // names it, and need not be readable. Paths stay bytes: a folder name need not be text.
    const std::filesystem::path folder = linkedFile(saveFilePath(saveFolder)).parent_path();
    struct stat identity {};
    if (::stat(folder.empty() ? "." : folder.c_str(), &identity) != 0) {
        why_ = failure(folder, errno);
        return;
    }
    name_ = runningCopyName({identity.st_dev, identity.st_ino}, ::getuid());
    runtime_ = openRuntimeFolder(why_);
    if (!runtime_)
        return;
    lockFile_ = OwnedDescriptor{
        ::openat(runtime_.get(), (name_ + ".lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600)};
    if (!lockFile_) {
        why_ = failure(std::filesystem::path("$XDG_RUNTIME_DIR") / (name_ + ".lock"), errno);
        return;
    }
    if (::flock(lockFile_.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            lock_ = Lock::HeldByRunningCopy;
        else
            why_ = failure(std::filesystem::path("$XDG_RUNTIME_DIR") / (name_ + ".lock"), errno);
        return;
    }
    lock_ = Lock::Taken;
    // The socket of a copy that was killed is left behind; the lock says it is no one's now.
    // Listening at once, so that a later start is queued until the window answers it.
    const SocketAddress address(inRuntimeFolder(name_ + ".socket"));
    ::unlinkat(runtime_.get(), (name_ + ".socket").c_str(), 0);
    OwnedDescriptor listener = newSocket();
    if (listener && ::bind(listener.get(), address.get(), address.size) == 0 && ::listen(listener.get(), 16) == 0)
        listener_ = std::move(listener);
}

RunningCopyLock::~RunningCopyLock()
{
    // Still under the lock, so that no later copy's socket is removed.
    if (listener_)
        ::unlinkat(runtime_.get(), (name_ + ".socket").c_str(), 0);
}

std::string RunningCopyLock::inRuntimeFolder(const std::string& name) const
{
    return "/proc/self/fd/" + std::to_string(runtime_.get()) + "/" + name;
}

bool RunningCopyLock::askToRaise(std::chrono::milliseconds wait)
{
    const Clock::time_point deadline = Clock::now() + wait;
    const SocketAddress address(inRuntimeFolder(name_ + ".socket"));
    for (;;) {
        const OwnedDescriptor channel = newSocket();
        if (!channel)
            return false;
        if (::connect(channel.get(), address.get(), address.size) == 0)
            return ofThisUser(channel) && answered(channel, deadline);
        // Started a moment after the running copy took the lock, this start may find it not yet
        // listening, or its queue full.
        const int left = millisecondsUntil(deadline);
        if (left == 0)
            return false;
        ::poll(nullptr, 0, std::min(left, 50));
    }
}

void RunningCopyLock::answerLaterStarts(const std::function<bool()>& bringToFront)
{
    for (;;) {
        const OwnedDescriptor laterStart{
            ::accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)};
        if (!laterStart) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;
        }
        if (ofThisUser(laterStart) && bringToFront())
            (void)::send(laterStart.get(), "!", 1, MSG_NOSIGNAL);
    }
}

} // namespace ponipuramu
