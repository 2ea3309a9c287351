#include "whole_file.h"
#include "owned_handle.h"
#include "wide_text.h"

#include "temporary_file.h"

#include <windows.h>

#include <algorithm>

namespace ponipuramu {

namespace {

std::string systemReason(DWORD error)
{
    wchar_t* text = nullptr;
    DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                      FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0)
        return "Windows error " + std::to_string(error);
    std::wstring reason(text, length);
    LocalFree(text);
    while (!reason.empty() && (reason.back() == L'\r' || reason.back() == L'\n' || reason.back() == L' '))
        reason.pop_back();
    return utf8Text(reason);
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
        return Error{systemReason(GetLastError())};
    bool written = writeAll(out.get(), bytes) && FlushFileBuffers(out.get());
    DWORD error = GetLastError();
    if (!out.close() && written) {
        written = false;
        error = GetLastError();
    }
    if (written)
        return success();
    DeleteFileW(file.c_str());
    return Error{systemReason(error)};
}

} // namespace

// The file that a symbolic link at the target points to, so that a save replaces that file and
// keeps the link. ReplaceFileW itself would replace the link.
std::filesystem::path linkedFile(const std::filesystem::path& target)
{
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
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
    // Sharing deletion lets a save replace the file meanwhile, as on other systems.
    const OwnedHandle in{CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
    if (!in) {
        DWORD error = GetLastError();
        bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        return Error{systemReason(error), missing ? Error::Kind::Missing : Error::Kind::Failed};
    }
    // A pipe or a device (a console, a serial port) could block or never end.
    if (GetFileType(in.get()) != FILE_TYPE_DISK)
        return Error{{}, Error::Kind::NotAFile};
    std::string bytes;
    char buffer[4096];
    while (bytes.size() <= limit) {
        const DWORD wanted = static_cast<DWORD>(std::min(sizeof buffer, limit + 1 - bytes.size()));
        DWORD got = 0;
        if (!ReadFile(in.get(), buffer, wanted, &got, nullptr))
            return Error{systemReason(GetLastError())};
        if (got == 0)
            return bytes;
        bytes.append(buffer, got);
    }
    return Error{{}, Error::Kind::TooLarge};
}

Expected<> writeNewFile(const std::filesystem::path& file, std::string_view bytes)
{
    return writeDurably(file, bytes, FILE_ATTRIBUTE_NORMAL);
}

Expected<> replaceWholeFile(const SaveFolder& folder, const std::filesystem::path& name,
                            std::string_view bytes, AtALink link)
{
    // Renaming over the file is the atomic swap on one volume, as rename() is elsewhere.
    // ReplaceFileW, which would keep more of the old file, was seen to leave no file at all for
    // a moment and files of its own behind when two saves met. A folder in the file's place
    // must stay, which not every system's rename promises.
    const std::filesystem::path target = folder.place(name);
    const std::filesystem::path file = link == AtALink::WriteThrough ? linkedFile(target) : target;
    const DWORD attributes = GetFileAttributesW(file.c_str());
    // A read-only file is not replaced. Windows' rename refuses it, but Wine's does not.
    constexpr DWORD refused = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY;
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & refused))
        return Error{systemReason(ERROR_ACCESS_DENIED)};
    // The player's marks stay.
    constexpr DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    const DWORD marks = attributes == INVALID_FILE_ATTRIBUTES ? 0 : attributes & kept;
    removeStaleTemporaryFiles(file);
    const std::filesystem::path temporary = newTemporaryFilePath(file);
    if (const Expected<> written = writeDurably(temporary, bytes, marks ? marks : FILE_ATTRIBUTE_NORMAL);
        !written.ok())
        return temporaryFileFailed(folder.shown(temporary), written.error().message);
    // A virus scanner, an indexer or another save may hold the file for a moment.
    constexpr int tries = 20;
    for (int attempt = 1;; ++attempt) {
        if (MoveFileExW(temporary.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return success();
        const DWORD error = GetLastError();
        const bool held = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION;
        if (!held || attempt == tries) {
            DeleteFileW(temporary.c_str());
            return Error{systemReason(error)};
        }
        Sleep(5);
    }
}

} // namespace ponipuramu
