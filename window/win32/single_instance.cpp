#include "single_instance.h"

#include "save/path_text.h"
#include "save/save_file.h"
#include "save/whole_file.h"

#include <string_view>

namespace ponipuramu {

namespace {

std::string failure(const std::filesystem::path& folder, std::string_view call, DWORD error)
{
    return pathText(folder) + ": " + std::string(call) + ": error " + std::to_string(error);
}

// Opens a file or a folder (after any links) to read its identity, sharing it with everyone.
OwnedHandle openForIdentity(const std::filesystem::path& path)
{
    return OwnedHandle{CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)};
}

struct WindowSearch {
    const wchar_t* mark;
    HWND found;
};

BOOL CALLBACK matchMarked(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<WindowSearch*>(data);
    if (!GetPropW(window, search->mark))
        return TRUE;
    search->found = window;
    return FALSE;
}

} // namespace

SingleInstance::SingleInstance(const std::filesystem::path& saveFolder)
{
    // A save file that links to a file is saved through the link, so the folder that holds the
    // target is the one two starts must meet on: the save's own rule says which.
    const std::filesystem::path folder = linkedFile(saveFilePath(saveFolder)).parent_path();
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
    const std::string name = runningCopyName(
        {identity.dwVolumeSerialNumber,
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

bool SingleInstance::askToRaise(std::chrono::milliseconds wait)
{
    WindowSearch search{name_.c_str(), nullptr};
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(wait.count());
    // The running copy's window may not be made yet.
    for (EnumWindows(matchMarked, reinterpret_cast<LPARAM>(&search)); !search.found;
         EnumWindows(matchMarked, reinterpret_cast<LPARAM>(&search))) {
        if (GetTickCount64() > deadline)
            return false;
        Sleep(100);
    }
    // Without waiting on the running copy's thread: a copy that hangs must not hang this one.
    if (IsIconic(search.found))
        ShowWindowAsync(search.found, SW_RESTORE);
    // A question open in the running copy stays in front of its window. This start may set the
    // foreground, being the one the user just started.
    return SetForegroundWindow(GetLastActivePopup(search.found)) != FALSE;
}

void SingleInstance::markWindow(HWND window) const
{
    SetPropW(window, name_.c_str(), window);
}

} // namespace ponipuramu
