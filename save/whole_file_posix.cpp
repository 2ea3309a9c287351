#include "whole_file.h"
#include "base/owned_descriptor_posix.h"

#include "temporary_file.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace ponipuramu {

namespace {

// The largest file kept by copying where it cannot be moved: far above any save file.
constexpr std::size_t largestCopy = std::size_t{64} * 1024 * 1024;

Error failure(const char* call, int error, const std::filesystem::path& path)
{
    return systemError(call, posixCode(error), path);
}

// A call refused on a file the player may not read: another user's, which no save replaces or
// moves aside.
Error unreadable(Error why)
{
    if (why.code == posixCode(EACCES) || why.code == posixCode(EPERM))
        why.kind = Error::Kind::Denied;
    return why;
}

// The file system cannot rename with that flag (an older kernel, NFS, FAT and FUSE file systems).
bool unsupported(int error)
{
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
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

// The access a copy may give: no more than the original gave anyone, so the group's only where it
// is the original's group. Its owner, the player, could read the original.
mode_t copyMode(const struct stat& original, const struct stat& copy)
{
    mode_t mode = original.st_mode & 0066;
    if (copy.st_gid != original.st_gid)
        mode &= ~static_cast<mode_t>(S_IRWXG);
    return mode | S_IRUSR | S_IWUSR;
}

// Writes a new file of its own, flushed to disk, with the given permissions or with no more access
// than the file like gives; removes it again if that fails. Made private first, so that no one
// opens it meanwhile who may not read it.
Expected<> writeDurably(const std::filesystem::path& file, std::string_view bytes, std::optional<mode_t> mode,
                        const struct stat* like = nullptr)
{
    OwnedDescriptor out{
        ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode || like ? 0600 : 0666)};
    if (!out)
        return lastSystemError("open", file);
    struct stat made = {};
    if (like && ::fstat(out.get(), &made) == 0)
        mode = copyMode(*like, made);
    const char* call = nullptr;
    if (mode && ::fchmod(out.get(), *mode) != 0)
        call = "fchmod";
    else if (!writeAll(out.get(), bytes))
        call = "write";
    else if (::fsync(out.get()) != 0)
        call = "fsync";
    int error = errno;
    if (!out.close() && !call) {
        call = "close";
        error = errno;
    }
    if (!call)
        return success();
    ::unlink(file.c_str());
    return failure(call, error, file);
}

// Whether a link may be followed: the player laid it, or no one but the player may write the
// folder it lies in. Elsewhere whoever laid it could lead a save to any file of the player's;
// the kernel's own rule guards sticky folders only, and trusts a folder's owner.
bool trusted(const std::filesystem::path& link, const struct stat& info)
{
    if (info.st_uid == ::geteuid())
        return true;
    const std::filesystem::path parent = link.parent_path();
    struct stat folder = {};
    return ::stat(parent.empty() ? "." : parent.c_str(), &folder) == 0 && folder.st_uid == ::geteuid() &&
           (folder.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Where the name leads once every trusted link is followed: the file there, or the first link
// that is not to be followed.
struct Reached {
    std::filesystem::path file;
    bool foreignLink = false;
};

Reached followTrustedLinks(const std::filesystem::path& name)
{
    std::filesystem::path file = name;
    // As many links as the system itself follows in one path.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info = {};
        if (::lstat(file.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            break;
        if (!trusted(file, info))
            return {file, true};
        std::error_code error;
        const std::filesystem::path link = std::filesystem::read_symlink(file, error);
        if (error)
            break;
        file = link.is_absolute() ? link : file.parent_path() / link;
    }
    return {file};
}

Displaced::Kind kindOf(const std::filesystem::path& file, const struct stat& info)
{
    if (S_ISREG(info.st_mode))
        return Displaced::Kind::File;
    if (S_ISLNK(info.st_mode))
        return trusted(file, info) ? Displaced::Kind::Link : Displaced::Kind::ForeignLink;
    return Displaced::Kind::NoFile;
}

// Reads the open file at the path, of at most limit bytes; anything but a regular file is refused
// unread.
Expected<std::string> readOpen(const OwnedDescriptor& in, const std::filesystem::path& file,
                               std::size_t limit)
{
    struct stat info = {};
    if (::fstat(in.get(), &info) != 0)
        return lastSystemError("fstat", file);
    if (S_ISDIR(info.st_mode))
        return failure("read", EISDIR, file);
    if (!S_ISREG(info.st_mode))
        return Error{.kind = Error::Kind::NotAFile, .path = file};
    std::string bytes;
    char buffer[4096];
    while (bytes.size() <= limit) {
        const std::size_t wanted = std::min(sizeof buffer, limit + 1 - bytes.size());
        ssize_t got = ::read(in.get(), buffer, wanted);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return lastSystemError("read", file);
        if (got == 0)
            return bytes;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return Error{.kind = Error::Kind::TooLarge, .path = file, .number = static_cast<long long>(limit)};
}

// Opens what stands at the path itself, never through a link; without O_NONBLOCK, opening a FIFO
// would wait for a writer.
OwnedDescriptor openAsItStands(const std::filesystem::path& file)
{
    return OwnedDescriptor{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC)};
}

// Moves the file to the path, never over anything there: 0, or why not.
int moveAsItStands(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (!unsupported(errno))
        return errno;
    // Where the file system cannot refuse it, a name found free is taken at once.
    struct stat there = {};
    if (::lstat(to.c_str(), &there) == 0)
        return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Puts the temporary file in the file's place after a last look at what stands there: where the
// file system cannot exchange two names, the window between the look and the rename is the
// rename's alone.
Expected<> replaceAfterALook(const std::filesystem::path& temporary, const std::filesystem::path& file,
                             const std::function<Expected<>(Displaced&)>& decide)
{
    struct stat now = {};
    if (::lstat(file.c_str(), &now) == 0) {
        if (S_ISDIR(now.st_mode))
            return failure("rename", EISDIR, file);
        Displaced displaced(file, kindOf(file, now), false);
        if (decide)
            if (Expected<> decided = decide(displaced); !decided.ok())
                return decided;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0)
        return lastSystemError("rename", file);
    return success();
}

// What an exchange took out of the file's place is handed to decide, which keeps it or lets it
// go; a folder, or what decide could not keep, goes back.
Expected<> settleDisplaced(const std::filesystem::path& temporary, const std::filesystem::path& file,
                           const std::function<Expected<>(Displaced&)>& decide)
{
    struct stat out = {};
    // Gone: another save of this player's removed what it took for a leftover.
    if (::lstat(temporary.c_str(), &out) != 0)
        return success();
    Displaced displaced(temporary, kindOf(temporary, out), true);
    Expected<> decided = S_ISDIR(out.st_mode) ? Expected<>(failure("renameat2", EISDIR, file))
                         : decide             ? decide(displaced)
                                              : success();
    if (decided.ok()) {
        if (!displaced.movedAway())
            ::unlink(temporary.c_str());
        return success();
    }
    // Put back as it was, and the new file removed; should even that fail, both stay.
    if (!displaced.movedAway() &&
        ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE) == 0)
        ::unlink(temporary.c_str());
    return decided;
}

} // namespace

// The file the target names once every trusted link is followed, even a link to a file not yet
// made; the target itself where that is no regular file, so that no device or FIFO is replaced;
// a link not to be followed is itself what a save replaces.
std::filesystem::path linkedFile(const std::filesystem::path& target)
{
    const Reached reached = followTrustedLinks(target);
    if (reached.foreignLink)
        return reached.file;
    struct stat info = {};
    if (::lstat(reached.file.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        return target;
    return reached.file;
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
    // A link laid between the look at the links and the open is looked at again.
    for (int look = 0;; ++look) {
        const Reached reached = followTrustedLinks(file);
        if (reached.foreignLink)
            return Error{.kind = Error::Kind::ForeignLink, .path = reached.file};
        const OwnedDescriptor in = openAsItStands(reached.file);
        if (in)
            return readOpen(in, reached.file, limit);
        if (errno != ELOOP || look == 3)
            return unreadable(lastSystemError("open", reached.file));
    }
}

Expected<std::string> Displaced::bytes(std::size_t limit) const
{
    const OwnedDescriptor in = openAsItStands(where_);
    if (!in)
        return lastSystemError("open", where_);
    return readOpen(in, where_, limit);
}

Expected<> Displaced::keepAs(const std::filesystem::path& path)
{
    // A file still in its place is copied, so that the file's name never stands empty; anything
    // else is moved as it stands, never through a link.
    if (outOfTheWay_ || kind_ != Kind::File) {
        const int error = moveAsItStands(where_, path);
        movedAway_ = error == 0;
        if (movedAway_)
            return success();
        // Across file systems (a save file that links to another) it can only be copied.
        if (error != EXDEV)
            return failure("renameat2", error, path);
    }
    if (kind_ != Kind::File) {
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(where_, error);
        if (error)
            return systemError("readlink", codeOf(error), where_);
        if (::symlink(target.c_str(), path.c_str()) != 0)
            return lastSystemError("symlink", path);
        return success();
    }
    const OwnedDescriptor in = openAsItStands(where_);
    struct stat original = {};
    if (!in || ::fstat(in.get(), &original) != 0)
        return lastSystemError(in ? "fstat" : "open", where_);
    const Expected<std::string> content = readOpen(in, where_, largestCopy);
    if (!content.ok())
        return content.failedAs(Error::Kind::TooLarge) ? failure("read", EFBIG, where_) : content.error();
    return writeDurably(path, *content, std::nullopt, &original);
}

Expected<> moveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (const int error = moveAsItStands(from, to); error != 0)
        return failure("renameat2", error, to);
    return success();
}

Expected<> replaceWholeFile(const HeldFolder& folder, const std::filesystem::path& name,
                            std::string_view bytes, AtALink link,
                            const std::function<Expected<>(Displaced&)>& decide)
{
    const std::filesystem::path target = folder.at(name);
    const std::filesystem::path file = link == AtALink::WriteThrough ? linkedFile(target) : target;
    std::optional<mode_t> mode;
    if (struct stat info = {}; ::lstat(file.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return failure("rename", EISDIR, file);
        if (S_ISREG(info.st_mode)) {
            mode = info.st_mode & 07777;
            // A file that no one may write is the player's read-only mark, as on Windows: it is not
            // replaced, though the folder would let the rename do it.
            if ((*mode & 0222) == 0)
                return failure("rename", EACCES, file);
            // Nor is a file the player may not read: another user's, in a folder they share.
            if (::faccessat(AT_FDCWD, file.c_str(), R_OK, AT_EACCESS) != 0 &&
                (errno == EACCES || errno == EPERM))
                return unreadable(lastSystemError("access", file));
        }
    }
    removeStaleTemporaryFiles(file);
    const std::filesystem::path temporary = newTemporaryFilePath(file);
    if (const Expected<> written = writeDurably(temporary, bytes, mode); !written.ok())
        return Error{.kind = Error::Kind::TemporaryFileFailed, .path = folder.shown(temporary)}.because(
            written.error());

    // The new file takes the name as one step with what stood there leaving it, so that whatever
    // another writer put there, however late, is what decide is handed: an exchange where the name
    // is taken, a rename that replaces nothing where it is free.
    for (int attempt = 0;; ++attempt) {
        if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE) == 0) {
            // Any failure now has put back what stood there.
            if (Expected<> settled = settleDisplaced(temporary, file, decide); !settled.ok())
                return settled;
            break;
        }
        int error = errno;
        if (error == ENOENT) {
            if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) == 0)
                break;
            error = errno;
            if (error == EEXIST && attempt < 16)
                continue;
        }
        Expected<> put = unsupported(error) ? replaceAfterALook(temporary, file, decide)
                                            : failure("renameat2", error, file);
        if (!put.ok()) {
            ::unlink(temporary.c_str());
            return put;
        }
        break;
    }
    syncFolder(file.parent_path());
    return success();
}

} // namespace ponipuramu
