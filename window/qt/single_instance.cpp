#include "single_instance.h"

#include "save/path_text.h"
#include "save/save_file.h"
#include "save/whole_file.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>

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

namespace ponipuramu {

namespace {

using Clock = std::chrono::steady_clock;

std::string failure(const std::filesystem::path& folder, int error)
{
    return pathText(folder) + ": " + std::strerror(error);
}

// The player's runtime folder, as the XDG rules give it: a folder of this user's own that no one
// else may enter, emptied at logout. Held open, with the reason in why when there is none.
int openRuntimeFolder(std::string& why)
{
    const char* path = std::getenv("XDG_RUNTIME_DIR");
    if (!path || *path != '/') {
        why = path ? std::string("XDG_RUNTIME_DIR is not an absolute path: ") + path
                   : "XDG_RUNTIME_DIR is not set";
        return -1;
    }
    const int folder = ::open(path, O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat seen {};
    if (folder < 0 || ::fstat(folder, &seen) != 0) {
        why = "XDG_RUNTIME_DIR " + failure(path, errno);
        if (folder >= 0)
            ::close(folder);
        return -1;
    }
    if (seen.st_uid == ::getuid() && (seen.st_mode & 077) == 0)
        return folder;
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(seen.st_mode & 07777));
    why = std::string("XDG_RUNTIME_DIR ") + path +
          (seen.st_uid != ::getuid() ? ": owned by another user"
                                     : std::string(": open to other users (mode ") + mode + ")");
    ::close(folder);
    return -1;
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

// Only the player may enter the runtime folder, but root may: only the player's own processes
// are heard.
bool ofThisUser(int socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

int millisecondsUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::max<decltype(left)>(left, 0));
}

// The running copy writes one byte once its window is in front.
bool answered(int channel, Clock::time_point deadline)
{
    pollfd answer{channel, POLLIN, 0};
    for (;;) {
        const int ready = ::poll(&answer, 1, millisecondsUntil(deadline));
        if (ready > 0) {
            char byte = 0;
            return ::recv(channel, &byte, 1, 0) == 1;
        }
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

// True when something of the game is in front now: a copy whose window is gone or hidden (its
// close under way) cannot show it, and the later start must say that the game is running.
bool bringToFront(QWidget& window)
{
    // Start-up shows the window only after it has read the save file, whose message may be up.
    if (window.isVisible()) {
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        window.raise();
        window.activateWindow();
    }
    // An open question or message stays in front of its window.
    QWidget* box = QApplication::activeModalWidget();
    if (box) {
        box->raise();
        box->activateWindow();
    }
    return window.isVisible() || box;
}

} // namespace

SingleInstance::SingleInstance(const std::filesystem::path& saveFolder)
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
    if (runtime_ < 0)
        return;
    lockFile_ =
        ::openat(runtime_, (name_ + ".lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lockFile_ < 0) {
        why_ = failure(std::filesystem::path("$XDG_RUNTIME_DIR") / (name_ + ".lock"), errno);
        return;
    }
    if (::flock(lockFile_, LOCK_EX | LOCK_NB) != 0) {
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
    ::unlinkat(runtime_, (name_ + ".socket").c_str(), 0);
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener_ >= 0 &&
        (::bind(listener_, address.get(), address.size) != 0 || ::listen(listener_, 16) != 0)) {
        ::close(listener_);
        listener_ = -1;
    }
}

SingleInstance::~SingleInstance()
{
    requests_.reset();
    if (listener_ >= 0) {
        // Still under the lock, so that no later copy's socket is removed.
        ::unlinkat(runtime_, (name_ + ".socket").c_str(), 0);
        ::close(listener_);
    }
    for (const int fd : {lockFile_, runtime_})
        if (fd >= 0)
            ::close(fd);
}

std::string SingleInstance::inRuntimeFolder(const std::string& name) const
{
    return "/proc/self/fd/" + std::to_string(runtime_) + "/" + name;
}

bool SingleInstance::askToRaise(std::chrono::milliseconds wait)
{
    const Clock::time_point deadline = Clock::now() + wait;
    const SocketAddress address(inRuntimeFolder(name_ + ".socket"));
    for (;;) {
        const int channel = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (channel < 0)
            return false;
        if (::connect(channel, address.get(), address.size) == 0) {
            const bool raised = ofThisUser(channel) && answered(channel, deadline);
            ::close(channel);
            return raised;
        }
        ::close(channel);
        // Started a moment after the running copy took the lock, this start may find it not yet
        // listening, or its queue full.
        const int left = millisecondsUntil(deadline);
        if (left == 0)
            return false;
        ::poll(nullptr, 0, std::min(left, 50));
    }
}

void SingleInstance::raiseOnRequest(QWidget& window)
{
    if (listener_ < 0)
        return;
    requests_ = std::make_unique<QSocketNotifier>(listener_, QSocketNotifier::Read);
    QObject::connect(requests_.get(), &QSocketNotifier::activated, &window,
                     [this, &window] { answerLaterStarts(window); });
}

void SingleInstance::answerLaterStarts(QWidget& window)
{
    for (;;) {
        const int laterStart = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (laterStart < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;
        }
        if (ofThisUser(laterStart) && bringToFront(window))
            (void)::send(laterStart, "!", 1, MSG_NOSIGNAL);
        ::close(laterStart);
    }
}

} // namespace ponipuramu
