#include "game_folder_lookup.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <objbase.h>
#include <shlobj.h>

namespace ponipuramu {

namespace {

// The folder of the program file, however it is named: the wide path, never a code page's.
FoundFolder programFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return programFolderNotFound(lastSystemError("GetModuleFileNameW"));
        if (length < path.size()) {
            path.resize(length);
            return std::filesystem::path(path).parent_path();
        }
        path.resize(path.size() * 2);
    }
}

FoundFolder dataHome()
{
    wchar_t* path = nullptr;
    const HRESULT found = SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &path);
    FoundFolder home = SUCCEEDED(found)
                           ? FoundFolder(path)
                           : dataHomeNotFound(systemError("SHGetKnownFolderPath",
                                                          windowsCode(static_cast<unsigned long>(found))));
    CoTaskMemFree(path);
    return home;
}

} // namespace

Expected<GameFolders> lookUpGameFolders()
{
    // The pictures lie beside the program in either layout.
    return findGameFolders(programFolder(), {installedMarker, "."}, dataHome());
}

} // namespace ponipuramu
