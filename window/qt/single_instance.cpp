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
#include <cstring>
#include <optional>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace ponipuramu {

namespace {

using Clock = std::chrono::steady_clock;

std::string failure(const std::filesystem::path& folder, int error)
{
    return pathText(folder) + ": " + std::strerror(error);
}

// The process of another user that holds the flock on the folder, if it is one: anyone who may
// read a folder may lock it, and must not keep its player out. Found in the kernel's table of
// locks; a holder the table does not name (another PID namespace) counts as the player's own.
std::optional<long> lockedByAnotherUser(const struct stat& folder)
{
    std::FILE* locks = std::fopen("/proc/locks", "re");
    if (!locks)
        return std::nullopt;
    std::optional<long> other;
    char line[256];
    while (!other && std::fgets(line, sizeof line, locks)) {
        long holder = 0;
        unsigned major = 0, minor = 0;
        unsigned long long inode = 0;
        // "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF"; a waiter's line has "->" and is passed by.
        if (std::sscanf(line, "%*d: FLOCK %*s %*s %ld %x:%x:%llu", &holder, &major, &minor, &inode) != 4 ||
            holder <= 0 || inode != folder.st_ino || major != ::major(folder.st_dev) ||
            minor != ::minor(folder.st_dev))
            continue;
        struct stat process {};
        const std::string processFolder = "/proc/" + std::to_string(holder);
        if (::stat(processFolder.c_str(), &process) == 0 && process.st_uid != ::getuid())
            other = holder;
    }
    std::fclose(locks);
    return other;
}

// An address in the abstract namespace: no file to leave behind, gone with the socket.
struct SocketAddress {
    explicit SocketAddress(const std::string& name)
    {
        address.sun_family = AF_UNIX;
        const std::size_t length = std::min(name.size(), sizeof address.sun_path - 1);
        std::memcpy(address.sun_path + 1, name.data(), length);
        size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
    }
    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&address); }

    sockaddr_un address{};
    socklen_t size = 0;
};

// Anyone may take a name in the abstract namespace: only the player's own processes are heard.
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

void bringToFront(QWidget& window)
{
    // Start-up shows the window only after it has read the save file, whose message may be up.
    if (window.isVisible()) {
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        window.raise();
        window.activateWindow();
    }
    // An open question or message stays in front of its window.
    if (QWidget* box = QApplication::activeModalWidget()) {
        box->raise();
        box->activateWindow();
    }
}

} // namespace

SingleInstance::SingleInstance(const std::filesystem::path& saveFolder)
{
    // The folder itself, not a file in it: nothing a player or another program leaves at a path,
    // removes or replaces can stand for the lock. A save file that links to a file is saved
    // through the link, so the folder that holds the target is the one two starts must meet on.
    // Paths stay bytes: a folder name need not be text.
    const std::filesystem::path folder = linkedFile(saveFilePath(saveFolder)).parent_path();
    folder_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat identity {};
    if (folder_ < 0 || ::fstat(folder_, &identity) != 0) {
        why_ = failure(folder, errno);
        return;
    }
    name_ = runningCopyName({identity.st_dev, identity.st_ino}, ::getuid());
    if (::flock(folder_, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK)
            why_ = failure(folder, errno);
        else if (const std::optional<long> other = lockedByAnotherUser(identity))
            why_ = pathText(folder) + ": locked by process " + std::to_string(*other) + " of another user";
        else
            lock_ = Lock::HeldByRunningCopy;
        return;
    }
    lock_ = Lock::Taken;
    // Listening at once, so that a later start is queued until the window answers it.
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const SocketAddress address(name_);
    if (listener_ >= 0 &&
        (::bind(listener_, address.get(), address.size) != 0 || ::listen(listener_, 16) != 0)) {
        ::close(listener_);
        listener_ = -1;
    }
}

SingleInstance::~SingleInstance()
{
    requests_.reset();
    if (listener_ >= 0)
        ::close(listener_);
    if (folder_ >= 0)
        ::close(folder_);
}

bool SingleInstance::askToRaise(std::chrono::milliseconds wait)
{
    const Clock::time_point deadline = Clock::now() + wait;
    const SocketAddress address(name_);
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
        if (ofThisUser(laterStart)) {
            bringToFront(window);
            (void)::send(laterStart, "!", 1, MSG_NOSIGNAL);
        }
        ::close(laterStart);
    }
}

} // namespace ponipuramu
