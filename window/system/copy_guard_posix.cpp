#include "copy_guard_posix.h"

#include "save/save_file.h"
#include "save/whole_file.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace ponipuramu {

namespace {

using Clock = std::chrono::steady_clock;

// A mark's name as the player would find it.
std::filesystem::path shown(const std::string& name)
{
    return std::filesystem::path("$XDG_RUNTIME_DIR") / name;
}

// The marks are the player's alone, and sticky, which the XDG rules name as the way to keep a
// file from a clean-up of the runtime folder.
constexpr mode_t markMode = S_ISVTX | S_IRUSR | S_IWUSR;

// Whether the name in the folder stands for the file itself now.
bool namesFile(int folder, const std::string& name, const struct stat& file)
{
    struct stat seen = {};
    return ::fstatat(folder, name.c_str(), &seen, AT_SYMLINK_NOFOLLOW) == 0 && seen.st_dev == file.st_dev &&
           seen.st_ino == file.st_ino;
}

// The player's own regular file at the name, open for reading and writing (made when nothing
// stands there and create is O_CREAT); none when anything else stands there.
OwnedDescriptor openOwnFile(int folder, const std::string& name, int create)
{
    OwnedDescriptor file{
        ::openat(folder, name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | create, 0600)};
    struct stat seen = {};
    if (file && ::fstat(file.get(), &seen) == 0 && S_ISREG(seen.st_mode) && seen.st_uid == ::getuid())
        return file;
    return {};
}

// Waits for the flock, however long another holds it.
bool lockWaiting(const OwnedDescriptor& file)
{
    while (::flock(file.get(), LOCK_EX) != 0)
        if (errno != EINTR)
            return false;
    return true;
}

// The player's runtime folder, as the XDG rules give it: a folder of this user's own that no one
// else may enter, emptied at logout. Held open, with the reason in why when there is none.
OwnedDescriptor openRuntimeFolder(Error& why)
{
    constexpr const char* variable = "XDG_RUNTIME_DIR";
    const char* path = std::getenv(variable);
    if (!path || *path != '/') {
        why = path ? Error{.kind = Error::Kind::NotAbsolute, .path = path, .detail = variable}
                   : Error{.kind = Error::Kind::Unset, .detail = variable};
        return {};
    }
    OwnedDescriptor folder{::open(path, O_PATH | O_DIRECTORY | O_CLOEXEC)};
    struct stat seen = {};
    if (!folder || ::fstat(folder.get(), &seen) != 0) {
        why = lastSystemError(folder ? "fstat" : "open", path);
        why.detail = variable;
        return {};
    }
    if (seen.st_uid == ::getuid() && (seen.st_mode & 077) == 0)
        return folder;
    why = Error{.kind = seen.st_uid != ::getuid() ? Error::Kind::NotOwn : Error::Kind::OpenToOthers,
                .path = path,
                .detail = variable,
                .number = seen.st_mode & 07777};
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

CopyGuardPosix::CopyGuardPosix(const std::filesystem::path& saveFolder)
{
    // A save file that links to a file is saved through the link, so the folder that holds the
    // target is the one two starts must meet on; it is known by its identity, whatever path
    // names it, and need not be readable. Paths stay bytes: a folder name need not be text.
    const std::filesystem::path folder = linkedFile(saveFilePath(saveFolder)).parent_path();
    struct stat identity = {};
    if (::stat(folder.empty() ? "." : folder.c_str(), &identity) != 0) {
        why_ = lastSystemError("stat", folder);
        return;
    }
    name_ = copyGuardName({identity.st_dev, identity.st_ino}, ::getuid());
    runtime_ = openRuntimeFolder(why_);
    if (!runtime_)
        return;
    lock_ = layLock();
    if (lock_ != Lock::Taken)
        return;
    listen();
    marksWatch_ = OwnedDescriptor{inotify_init1(IN_NONBLOCK | IN_CLOEXEC)};
    watchMarks();
}

CopyGuardPosix::~CopyGuardPosix()
{
    // Under the lock, so that no later copy's socket is removed; where the lock was lost to a
    // later copy, that copy's socket stands at the name instead.
    if (listener_ && namesFile(runtime_.get(), name_ + ".socket", socketFile_))
        ::unlinkat(runtime_.get(), (name_ + ".socket").c_str(), 0);
}

CopyGuard::Lock CopyGuardPosix::layLock()
{
    const std::string name = name_ + ".lock";
    // The name may stand for another file by the time the flock is taken (another start cleared
    // it, the player removed it): the flock is the lock only while the name stands for the file
    // locked, so the lock is laid again until it does.
    for (int attempt = 0; attempt < 16; ++attempt) {
        OwnedDescriptor file = openOwnFile(runtime_.get(), name, O_CREAT);
        if (!file) {
            if (!clearLockName(name))
                return Lock::Unavailable;
            continue;
        }
        if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK)
                return Lock::HeldByRunningCopy;
            why_ = lastSystemError("flock", shown(name));
            return Lock::Unavailable;
        }
        struct stat locked = {};
        if (::fstat(file.get(), &locked) == 0 && namesFile(runtime_.get(), name, locked)) {
            ::fchmod(file.get(), markMode);
            lockFile_ = std::move(file);
            return Lock::Taken;
        }
    }
    why_ = Error{.kind = Error::Kind::Replaced, .path = shown(name)};
    return Lock::Unavailable;
}

bool CopyGuardPosix::clearLockName(const std::string& name)
{
    // Nothing but the player's own regular file is anyone's lock: a folder, a link, a FIFO, a
    // socket, another user's file (left from a time the runtime folder was open to others) or a
    // file the player may not open would keep every start out or unguarded for good. Starts that
    // find it at once clear it in turn, under the flock of the runtime folder, and each looks
    // again first: by then another may have cleared the name and laid its lock, which must stay.
    // What stands at the name then stays until it is removed here, since only a start under this
    // flock removes anything, and a new lock is made only where nothing stands.
    const OwnedDescriptor folder{::openat(runtime_.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (!folder || !lockWaiting(folder)) {
        why_ = lastSystemError(folder ? "flock" : "openat", "$XDG_RUNTIME_DIR");
        return false;
    }
    struct stat seen = {};
    if (::fstatat(runtime_.get(), name.c_str(), &seen, AT_SYMLINK_NOFOLLOW) != 0 ||
        openOwnFile(runtime_.get(), name, 0))
        return true;
    std::error_code error;
    std::filesystem::remove_all(inRuntimeFolder(name), error);
    if (error)
        why_ = systemError("remove_all", codeOf(error), shown(name));
    return !error;
}

void CopyGuardPosix::listen()
{
    // The socket of a copy that was killed is left behind; the lock says it is no one's now.
    // Listening at once, so that a later start is queued until the window answers it.
    const std::string name = name_ + ".socket";
    const SocketAddress address(inRuntimeFolder(name));
    std::error_code ignored;
    std::filesystem::remove_all(inRuntimeFolder(name), ignored);
    listener_ = newSocket();
    if (!listener_ || ::bind(listener_.get(), address.get(), address.size) != 0 ||
        ::fchmodat(runtime_.get(), name.c_str(), markMode, 0) != 0 ||
        ::fstatat(runtime_.get(), name.c_str(), &socketFile_, AT_SYMLINK_NOFOLLOW) != 0 ||
        ::listen(listener_.get(), 16) != 0)
        listener_ = {};
}

void CopyGuardPosix::watchMarks()
{
    // The marks' own files, not the runtime folder, so that no other program's files wake the
    // copy: a mark removed or replaced by another file changes its link count (IN_ATTRIB), one
    // renamed moves (IN_MOVE_SELF).
    constexpr std::uint32_t changes = IN_ATTRIB | IN_MOVE_SELF;
    inotify_add_watch(marksWatch_.get(), ("/proc/self/fd/" + std::to_string(lockFile_.get())).c_str(),
                      changes);
    if (listener_)
        inotify_add_watch(marksWatch_.get(), inRuntimeFolder(name_ + ".socket").c_str(),
                          changes | IN_DONT_FOLLOW);
}

bool CopyGuardPosix::mendMarks()
{
    // The events say only that a mark may be gone; the names say which.
    alignas(inotify_event) char events[4096];
    while (::read(marksWatch_.get(), events, sizeof events) > 0 || errno == EINTR) {
    }
    struct stat locked = {};
    if ((::fstat(lockFile_.get(), &locked) != 0 || !namesFile(runtime_.get(), name_ + ".lock", locked)) &&
        layLock() != Lock::Taken)
        return false; // a later copy got in first, or the runtime folder is gone: nothing to mend
    const bool relisten = !listener_ || !namesFile(runtime_.get(), name_ + ".socket", socketFile_);
    if (relisten)
        listen();
    watchMarks();
    return relisten;
}

std::string CopyGuardPosix::inRuntimeFolder(const std::string& name) const
{
    return "/proc/self/fd/" + std::to_string(runtime_.get()) + "/" + name;
}

bool CopyGuardPosix::askToRaise(std::chrono::milliseconds wait)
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

void CopyGuardPosix::answerLaterStarts(const std::function<bool()>& bringToFront)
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
