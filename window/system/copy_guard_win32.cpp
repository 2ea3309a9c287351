#include "copy_guard_win32.h"

#include "save/save_file.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdint>

namespace ponipuramu {

namespace {

Error failure(const std::filesystem::path& folder, const char* call, DWORD error)
{
    return systemError(call, windowsCode(error), folder);
}

// Opens a file or a folder (after any links) to read its identity, sharing it with everyone.
OwnedHandle openForIdentity(const std::filesystem::path& path)
{
    return OwnedHandle{CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)};
}

// A save file that links to a file is saved through the link, so the folder that holds the
// target is the one two starts must meet on. Asked of the opened file rather than by the save's
// own rule (linkedFile), which sees only Windows' own links: Wine also follows the system's
// symbolic links, which that rule takes for plain files.
std::filesystem::path folderHoldingTheSave(const std::filesystem::path& saveFolder)
{
    const OwnedHandle file = openForIdentity(saveFilePath(saveFolder));
    BY_HANDLE_FILE_INFORMATION seen{};
    if (!file || !GetFileInformationByHandle(file.get(), &seen) ||
        (seen.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return saveFolder;
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetFinalPathNameByHandleW(file.get(), path.data(), static_cast<DWORD>(path.size()), 0);
        if (length == 0)
            return saveFolder;
        if (length < path.size()) {
            path.resize(length);
            return std::filesystem::path(path).parent_path();
        }
        path.resize(length);
    }
}

} // namespace

CopyGuardWin32::CopyGuardWin32(const std::filesystem::path& saveFolder)
{
    const std::filesystem::path folder = folderHoldingTheSave(saveFolder);
    BY_HANDLE_FILE_INFORMATION identity{};
    {
        const OwnedHandle opened = openForIdentity(folder);
        if (!opened || !GetFileInformationByHandle(opened.get(), &identity)) {
            why_ = failure(folder, !opened ? "CreateFileW" : "GetFileInformationByHandle", GetLastError());
            return;
        }
    }
    // Kernel objects named under Local\ are the session's own, as windows are.
    DWORD session = 0;
    ProcessIdToSessionId(GetCurrentProcessId(), &session);
    const std::string name =
        copyGuardName({identity.dwVolumeSerialNumber,
                       (static_cast<std::uint64_t>(identity.nFileIndexHigh) << 32) | identity.nFileIndexLow},
                      session);
    name_.assign(name.begin(), name.end());
    // The mutex goes with the last process that holds it, so a killed copy holds nothing.
    mutex_ = OwnedHandle{CreateMutexW(nullptr, FALSE, (L"Local\\" + name_).c_str())};
    if (!mutex_)
        why_ = failure(folder, "CreateMutexW", GetLastError());
    else
        lock_ = GetLastError() == ERROR_ALREADY_EXISTS ? Lock::HeldByRunningCopy : Lock::Taken;
}

} // namespace ponipuramu
