#include "whole_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

std::string systemReason(int error)
{
    return std::strerror(error);
}

// Closes on every path out; the write path closes by hand first so that it can check close().
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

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
    Descriptor dir{::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd >= 0)
        ::fsync(dir.fd);
}

std::optional<std::string> writeDurably(const std::filesystem::path& file, std::string_view bytes)
{
    // A stale temporary file from an interrupted save may be read-only; start afresh.
    ::unlink(file.c_str());
    Descriptor out{::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)};
    if (out.fd < 0)
        return systemReason(errno);
    if (!writeAll(out.fd, bytes) || ::fsync(out.fd) != 0)
        return systemReason(errno);
    int fd = out.fd;
    out.fd = -1;
    if (::close(fd) != 0)
        return systemReason(errno);
    return std::nullopt;
}

} // namespace

WholeFile readWholeFile(const std::filesystem::path& file)
{
    Descriptor in{::open(file.c_str(), O_RDONLY | O_CLOEXEC)};
    if (in.fd < 0)
        return {errno == ENOENT ? WholeFile::Status::Missing : WholeFile::Status::Failed,
                {},
                systemReason(errno)};
    WholeFile result;
    char buffer[4096];
    for (;;) {
        ssize_t got = ::read(in.fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {WholeFile::Status::Failed, {}, systemReason(errno)};
        if (got == 0)
            return result;
        result.bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

std::optional<std::string> replaceWholeFile(const std::filesystem::path& target, std::string_view bytes)
{
    const std::filesystem::path temporary = temporaryFilePath(target);
    if (auto failure = writeDurably(temporary, bytes)) {
        ::unlink(temporary.c_str());
        return failure;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        std::string failure = systemReason(errno);
        ::unlink(temporary.c_str());
        return failure;
    }
    syncFolder(target.parent_path());
    return std::nullopt;
}
