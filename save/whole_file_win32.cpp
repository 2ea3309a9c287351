#include "whole_file.h"
#include "base/owned_win32.h"

#include "temporary_file.h"

#include <windows.h>

#include <aclapi.h>

#include <algorithm>

namespace ponipuramu {

namespace {

// A virus scanner, an indexer or another save may hold a file for a moment.
constexpr int tries = 20;

Error failure(const char* call, DWORD error, const std::filesystem::path& path)
{
    return systemError(call, windowsCode(error), path);
}

bool held(DWORD error)
{
    return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION ||
           error == ERROR_UNABLE_TO_REMOVE_REPLACED || error == ERROR_UNABLE_TO_MOVE_REPLACEMENT;
}

bool writeAll(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr))
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// Writes a new file of its own with the given attributes, flushed to disk; removes it again if
// that fails.
Expected<> writeDurably(const std::filesystem::path& file, std::string_view bytes, DWORD attributes)
{
    OwnedHandle out{CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes, nullptr)};
    if (!out)
        return lastSystemError("CreateFileW", file);
    const char* call = nullptr;
    if (!writeAll(out.get(), bytes))
        call = "WriteFile";
    else if (!FlushFileBuffers(out.get()))
        call = "FlushFileBuffers";
    DWORD error = GetLastError();
    if (!out.close() && !call) {
        call = "CloseHandle";
        error = GetLastError();
    }
    if (!call)
        return success();
    DeleteFileW(file.c_str());
    return failure(call, error, file);
}

// Whether a link may be followed: the player (or a group the player acts in, as the
// administrators of an elevated start) owns it. Elsewhere whoever laid it could lead a save to
// any file of the player's.
bool trusted(const std::filesystem::path& link)
{
    const OwnedHandle opened{CreateFileW(
        link.c_str(), READ_CONTROL, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr)};
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR security = nullptr;
    if (!opened || GetSecurityInfo(opened.get(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr,
                                   nullptr, nullptr, &security) != ERROR_SUCCESS)
        return false;
    BOOL member = FALSE;
    const bool ours = CheckTokenMembership(nullptr, owner, &member) && member;
    LocalFree(security);
    return ours;
}

bool isLink(DWORD attributes)
{
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

Displaced::Kind kindOf(const std::filesystem::path& file, DWORD attributes)
{
    if (isLink(attributes))
        return trusted(file) ? Displaced::Kind::Link : Displaced::Kind::ForeignLink;
    return Displaced::Kind::File;
}

// Reads the open file at the path, of at most limit bytes; a pipe or a device (a console, a
// serial port), which could block or never end, is refused unread.
Expected<std::string> readOpen(const OwnedHandle& in, const std::filesystem::path& file, std::size_t limit)
{
    if (GetFileType(in.get()) != FILE_TYPE_DISK)
        return Error{.kind = Error::Kind::NotAFile, .path = file};
    std::string bytes;
    char buffer[4096];
    while (bytes.size() <= limit) {
        const DWORD wanted = static_cast<DWORD>(std::min(sizeof buffer, limit + 1 - bytes.size()));
        DWORD got = 0;
        if (!ReadFile(in.get(), buffer, wanted, &got, nullptr))
            return lastSystemError("ReadFile", file);
        if (got == 0)
            return bytes;
        bytes.append(buffer, got);
    }
    return Error{.kind = Error::Kind::TooLarge, .path = file, .number = static_cast<long long>(limit)};
}

// Opens a file to read; sharing deletion lets a save replace it meanwhile, as on other systems.
OwnedHandle openToRead(const std::filesystem::path& file, DWORD flags)
{
    return OwnedHandle{CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | flags, nullptr)};
}

// What the replace took out of the file's place, now at the backup's name, is handed to decide,
// which keeps it or lets it go; what decide could not keep goes back where the new file holds the
// name, and otherwise stays at the backup's.
Expected<> settleDisplaced(const std::filesystem::path& backup, const std::filesystem::path& file,
                           const std::function<Expected<>(Displaced&)>& decide, bool mayPutBack = true)
{
    const DWORD attributes = GetFileAttributesW(backup.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return success();
    Displaced displaced(backup, kindOf(backup, attributes), true);
    const Expected<> decided = decide ? decide(displaced) : success();
    if (decided.ok()) {
        if (!displaced.movedAway())
            DeleteFileW(backup.c_str());
        return success();
    }
    // Put back as it was, and the new file removed; should even that fail, both stay.
    const std::filesystem::path mine = newTemporaryFilePath(file);
    if (mayPutBack && ReplaceFileW(file.c_str(), backup.c_str(), mine.c_str(),
                                   REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
        DeleteFileW(mine.c_str());
    return decided;
}

} // namespace

// The file that a trusted symbolic link at the target points to, so that a save replaces that
// file and keeps the link; a link another user laid is itself what a save replaces.
// ReplaceFileW itself would replace the link.
std::filesystem::path linkedFile(const std::filesystem::path& target)
{
    if (!isLink(GetFileAttributesW(target.c_str())) || !trusted(target))
        return target;
    const OwnedHandle file{CreateFileW(target.c_str(), 0,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                       OPEN_EXISTING, 0, nullptr)};
    if (!file)
        return target;
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = GetFinalPathNameByHandleW(file.get(), path.data(), static_cast<DWORD>(path.size()), 0);
    if (length >= path.size()) {
        path.resize(length);
        length = GetFinalPathNameByHandleW(file.get(), path.data(), static_cast<DWORD>(path.size()), 0);
    }
    if (length == 0 || length >= path.size())
        return target;
    path.resize(length);
    return path;
}

unsigned long currentProcessId()
{
    return GetCurrentProcessId();
}

bool processRunning(unsigned long process)
{
    const OwnedHandle running{OpenProcess(SYNCHRONIZE, FALSE, process)};
    // Denied: it runs, as another user.
    if (!running)
        return GetLastError() == ERROR_ACCESS_DENIED;
    return WaitForSingleObject(running.get(), 0) == WAIT_TIMEOUT;
}

Expected<std::string> readWholeFile(const std::filesystem::path& file, std::size_t limit)
{
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (isLink(attributes) && !trusted(file))
        return Error{.kind = Error::Kind::ForeignLink, .path = file};
    const OwnedHandle in = openToRead(file, 0);
    if (!in) {
        Error why = lastSystemError("CreateFileW", file);
        // A file the player may not read is another user's, which no save replaces or moves
        // aside. A folder is refused so too, and is no one's pet to keep away from.
        if (why.code == windowsCode(ERROR_ACCESS_DENIED) &&
            (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)))
            why.kind = Error::Kind::Denied;
        return why;
    }
    return readOpen(in, file, limit);
}

Expected<std::string> Displaced::bytes(std::size_t limit) const
{
    const OwnedHandle in = openToRead(where_, FILE_FLAG_OPEN_REPARSE_POINT);
    if (!in)
        return lastSystemError("CreateFileW", where_);
    return readOpen(in, where_, limit);
}

Expected<> Displaced::keepAs(const std::filesystem::path& path)
{
    // Moved as it stands, a link itself, and never over anything; copied only across volumes.
    if (!MoveFileExW(where_.c_str(), path.c_str(), 0)) {
        const DWORD error = GetLastError();
        if (error != ERROR_NOT_SAME_DEVICE ||
            !MoveFileExW(where_.c_str(), path.c_str(), MOVEFILE_COPY_ALLOWED))
            return failure("MoveFileExW", error, path);
    }
    movedAway_ = true;
    return success();
}

Expected<> moveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (!MoveFileExW(from.c_str(), to.c_str(), 0))
        return lastSystemError("MoveFileExW", to);
    return success();
}

Expected<> replaceWholeFile(const HeldFolder& folder, const std::filesystem::path& name,
                            std::string_view bytes, AtALink link,
                            const std::function<Expected<>(Displaced&)>& decide)
{
    const std::filesystem::path target = folder.at(name);
    const std::filesystem::path file = link == AtALink::WriteThrough ? linkedFile(target) : target;
    const DWORD attributes = GetFileAttributesW(file.c_str());
    // A read-only file is not replaced, nor a folder. Windows' rename refuses the first, but
    // Wine's does not.
    constexpr DWORD refused = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY;
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & refused))
        return failure("MoveFileExW", ERROR_ACCESS_DENIED, file);
    // Nor is a file the player may not read: another user's, in a folder they share.
    if (attributes != INVALID_FILE_ATTRIBUTES && !isLink(attributes) && !openToRead(file, 0) &&
        GetLastError() == ERROR_ACCESS_DENIED)
        return Error{.kind = Error::Kind::Denied,
                     .call = "CreateFileW",
                     .code = windowsCode(ERROR_ACCESS_DENIED),
                     .path = file};
    // The player's marks stay.
    constexpr DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    const DWORD marks = attributes == INVALID_FILE_ATTRIBUTES ? 0 : attributes & kept;
    removeStaleTemporaryFiles(file);
    const std::filesystem::path temporary = newTemporaryFilePath(file);
    if (const Expected<> written = writeDurably(temporary, bytes, marks ? marks : FILE_ATTRIBUTE_NORMAL);
        !written.ok())
        return Error{.kind = Error::Kind::TemporaryFileFailed, .path = folder.shown(temporary)}.because(
            written.error());

    // The new file takes the name as one step with what stood there leaving it for a backup of
    // its own, so that whatever another writer put there, however late, is what decide is handed:
    // ReplaceFileW where the name is taken, a rename that replaces nothing where it is free.
    DWORD error = ERROR_SUCCESS;
    for (int attempt = 1; attempt <= tries; ++attempt) {
        if (GetFileAttributesW(file.c_str()) == INVALID_FILE_ATTRIBUTES) {
            if (MoveFileExW(temporary.c_str(), file.c_str(), MOVEFILE_WRITE_THROUGH))
                return success();
            error = GetLastError();
            if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
                continue;
        } else {
            const std::filesystem::path backup = newTemporaryFilePath(file);
            if (ReplaceFileW(file.c_str(), temporary.c_str(), backup.c_str(), REPLACEFILE_IGNORE_MERGE_ERRORS,
                             nullptr, nullptr))
                return settleDisplaced(backup, file, decide);
            error = GetLastError();
            // What stood there went to the backup, and the name is free for the new file, unless
            // another save takes it first.
            if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
                const bool moved = MoveFileExW(temporary.c_str(), file.c_str(), MOVEFILE_WRITE_THROUGH);
                const Expected<> settled = settleDisplaced(backup, file, decide, moved);
                if (!settled.ok() && !moved)
                    DeleteFileW(temporary.c_str());
                if (!settled.ok() || moved)
                    return settled;
                continue;
            }
            if (error == ERROR_FILE_NOT_FOUND)
                continue;
        }
        if (!held(error))
            break;
        Sleep(5);
    }
    DeleteFileW(temporary.c_str());
    return failure("ReplaceFileW", error, file);
}

} // namespace ponipuramu
