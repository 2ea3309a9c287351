#include "single_instance.h"

#include <bcrypt.h>

#include <array>
#include <cwchar>
#include <system_error>

namespace ponipuramu {

namespace {
// How long a later start looks for the running copy's window, which may not be made yet.
constexpr ULONGLONG windowSearchMilliseconds = 5000;

std::array<unsigned char, 32> sha256(const std::wstring& text)
{
    std::array<unsigned char, 32> digest{};
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    if (BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0) != 0)
        return digest;
    BCRYPT_HASH_HANDLE hash = nullptr;
    if (BCryptCreateHash(algorithm, &hash, nullptr, 0, nullptr, 0, 0) == 0) {
        BCryptHashData(hash, reinterpret_cast<PUCHAR>(const_cast<wchar_t*>(text.data())),
                       static_cast<ULONG>(text.size() * sizeof(wchar_t)), 0);
        BCryptFinishHash(hash, digest.data(), static_cast<ULONG>(digest.size()), 0);
        BCryptDestroyHash(hash);
    }
    BCryptCloseAlgorithmProvider(algorithm, 0);
    return digest;
}

// One name for every spelling of the folder's path (Windows paths ignore case), short enough for
// a mutex and free of backslashes.
std::wstring folderName(const std::filesystem::path& saveFolder)
{
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(saveFolder, error);
    std::wstring path = (error ? saveFolder : canonical).wstring();
    CharUpperBuffW(path.data(), static_cast<DWORD>(path.size()));
    std::wstring name = L"ponipuramu-";
    const std::array<unsigned char, 32> digest = sha256(path);
    for (std::size_t i = 0; i < 16; ++i) {
        wchar_t digits[3];
        std::swprintf(digits, 3, L"%02x", digest[i]);
        name += digits;
    }
    return name;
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

SingleInstance::SingleInstance(const std::filesystem::path& saveFolder) : name_(folderName(saveFolder))
{
    // The mutex dies with its process, so a killed copy holds nothing.
    mutex_ = CreateMutexW(nullptr, FALSE, (L"Local\\" + name_).c_str());
    first_ = !mutex_ || GetLastError() != ERROR_ALREADY_EXISTS;
}

SingleInstance::~SingleInstance()
{
    if (mutex_)
        CloseHandle(mutex_);
}

bool SingleInstance::raiseRunningCopy() const
{
    WindowSearch search{name_.c_str(), nullptr};
    const ULONGLONG deadline = GetTickCount64() + windowSearchMilliseconds;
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
