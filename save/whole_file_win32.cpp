#include "whole_file.h"
#include "wide_text.h"

#include <windows.h>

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

struct Handle {
    HANDLE h;
    ~Handle()
    {
        if (h != INVALID_HANDLE_VALUE)
            CloseHandle(h);
    }
};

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

std::optional<std::string> writeDurably(const std::filesystem::path& file, std::string_view bytes)
{
    // A stale temporary file from an interrupted save may be read-only; start afresh.
    SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(file.c_str());
    Handle out{
        CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr)};
    if (out.h == INVALID_HANDLE_VALUE)
        return systemReason(GetLastError());
    if (!writeAll(out.h, bytes) || !FlushFileBuffers(out.h))
        return systemReason(GetLastError());
    HANDLE h = out.h;
    out.h = INVALID_HANDLE_VALUE;
    if (!CloseHandle(h))
        return systemReason(GetLastError());
    return std::nullopt;
}

} // namespace

WholeFile readWholeFile(const std::filesystem::path& file)
{
    Handle in{CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr)};
    if (in.h == INVALID_HANDLE_VALUE) {
        DWORD error = GetLastError();
        bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        return {missing ? WholeFile::Status::Missing : WholeFile::Status::Failed, {}, systemReason(error)};
    }
    WholeFile result;
    char buffer[4096];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(in.h, buffer, sizeof buffer, &got, nullptr))
            return {WholeFile::Status::Failed, {}, systemReason(GetLastError())};
        if (got == 0)
            return result;
        result.bytes.append(buffer, got);
    }
}

std::optional<std::string> replaceWholeFile(const std::filesystem::path& target, std::string_view bytes)
{
    // ReplaceFileW is the atomic swap on one volume, but it needs a file to replace; and a
    // folder in the file's place must stay, which ReplaceFileW does not promise everywhere.
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return systemReason(ERROR_ACCESS_DENIED);
    const std::filesystem::path temporary = temporaryFilePath(target);
    if (auto failure = writeDurably(temporary, bytes)) {
        DeleteFileW(temporary.c_str());
        return failure;
    }
    const bool replaced = attributes != INVALID_FILE_ATTRIBUTES
                              ? ReplaceFileW(target.c_str(), temporary.c_str(), nullptr,
                                             REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
                              : MoveFileExW(temporary.c_str(), target.c_str(),
                                            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!replaced) {
        std::string failure = systemReason(GetLastError());
        DeleteFileW(temporary.c_str());
        return failure;
    }
    return std::nullopt;
}
