#include "whole_file.h"
#include "owned_descriptor.h"

#include "temporary_file.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace ponipuramu {

namespace {

std::string systemReason(int error)
{
    return std::strerror(error);
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable. Best effort: some file systems refuse fsync on a folder,
// and by now the new file is in place either way.
void syncFolder(const std::filesystem::path& folder)
{
    const OwnedDescriptor dir{
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir)
        ::fsync(dir.get());
}

// Writes a new file of its own, with the given permissions, flushed to disk; removes it again
// if that fails.
Expected<> writeDurably(const std::filesystem::path& file, std::string_view bytes, std::optional<mode_t> mode)
{
    OwnedDescriptor out{::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)};
    if (!out)
        return Error{systemReason(errno)};
    bool written =
        (!mode || ::fchmod(out.get(), *mode) == 0) && writeAll(out.get(), bytes) && ::fsync(out.get()) == 0;
    int error = errno;
    if (!out.close() && written) {
        written = false;
        error = errno;
    }
    if (written)
        return success();
    ::unlink(file.c_str());
    return Error{systemReason(error)};
}

} // namespace

// The file the target names once every link is followed, even a link to a file not yet made;
// the target itself where that is no regular file, so that no device or FIFO is replaced.
std::filesystem::path linkedFile(const std::filesystem::path& target)
{
    std::filesystem::path file = target;
    std::error_code error;
    // As many links as the system itself follows in one path.
    for (int hop = 0; hop < 40 && std::filesystem::is_symlink(file, error); ++hop) {
        const std::filesystem::path link = std::filesystem::read_symlink(file, error);
        if (error)
            break;
        file = link.is_absolute() ? link : file.parent_path() / link;
    }
    struct stat info {};
    if (::lstat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        return target;
    return file;
}

unsigned long currentProcessId()
{
    return static_cast<unsigned long>(::getpid());
}

bool processRunning(unsigned long process)
{
    // A larger number would name a process group to kill(); no process has it.
    if (process > static_cast<unsigned long>(std::numeric_limits<pid_t>::max()))
        return false;
    // EPERM: it runs, as another user.
    return ::kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM;
}

Expected<std::string> readWholeFile(const std::filesystem::path& file, std::size_t limit)
{
    // Without O_NONBLOCK, opening a FIFO would wait for a writer.
    const OwnedDescriptor in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (!in) {
        const int error = errno;
        // Where a folder of the path is a file, there is no such file either.
        const bool missing = error == ENOENT || error == ENOTDIR;
        return Error{systemReason(error), missing ? Error::Kind::Missing : Error::Kind::Failed};
    }
    struct stat info {};
    if (::fstat(in.get(), &info) != 0)
        return Error{systemReason(errno)};
    if (S_ISDIR(info.st_mode))
        return Error{systemReason(EISDIR)};
    if (!S_ISREG(info.st_mode))
        return Error{{}, Error::Kind::NotAFile};
    std::string bytes;
    char buffer[4096];
    while (bytes.size() <= limit) {
        const std::size_t wanted = std::min(sizeof buffer, limit + 1 - bytes.size());
        ssize_t got = ::read(in.get(), buffer, wanted);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return Error{systemReason(errno)};
        if (got == 0)
            return bytes;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return Error{{}, Error::Kind::TooLarge};
}

Expected<> writeNewFile(const std::filesystem::path& file, std::string_view bytes)
{
    return writeDurably(file, bytes, std::nullopt);
}

Expected<> replaceWholeFile(const SaveFolder& folder, const std::filesystem::path& name,
                            std::string_view bytes, AtALink link)
{
    const std::filesystem::path target = folder.place(name);
    const std::filesystem::path file = link == AtALink::WriteThrough ? linkedFile(target) : target;
    std::optional<mode_t> mode;
    if (struct stat info{}; ::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode))
        mode = info.st_mode & 07777;
    // A file that no one may write is the player's read-only mark, as on Windows: it is not
    // replaced, though the folder would let the rename do it.
    if (mode && (*mode & 0222) == 0)
        return Error{systemReason(EACCES)};
    removeStaleTemporaryFiles(file);
    const std::filesystem::path temporary = newTemporaryFilePath(file);
    if (const Expected<> written = writeDurably(temporary, bytes, mode); !written.ok())
        return temporaryFileFailed(folder.shown(temporary), written.error().message);
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        std::string failure = systemReason(errno);
        ::unlink(temporary.c_str());
        return Error{failure};
    }
    syncFolder(file.parent_path());
    return success();
}

} // namespace ponipuramu
