#include "main_window.h"
#include "save/wide_text.h"
#include "single_instance.h"
#include "window/commands/start_up.h"
#include "window/commands/captions.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <commctrl.h>
#include <filesystem>
#include <objbase.h>
#include <optional>
#include <shlobj.h>
#include <string>
#include <wincodec.h>

using namespace ponipuramu;

namespace {
std::string failure(const char* call, unsigned long error)
{
    return std::string(call) + ": エラー " + std::to_string(error);
}

// The folder of the program file, however it is named: the wide path, never a code page's.
FoundFolder programFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return programFolderNotFound(failure("GetModuleFileNameW", GetLastError()));
        if (length < path.size()) {
            path.resize(length);
            return std::filesystem::path(path).parent_path();
        }
        path.resize(path.size() * 2);
    }
}

// The player's roaming application data, %APPDATA%.
FoundFolder dataHome()
{
    wchar_t* path = nullptr;
    const HRESULT found = SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &path);
    FoundFolder home =
        SUCCEEDED(found)
            ? FoundFolder(path)
            : dataHomeNotFound(failure("SHGetKnownFolderPath", static_cast<unsigned long>(found)));
    CoTaskMemFree(path);
    return home;
}

int endBeforeWindow(const EndBeforeWindow& end)
{
    if (!end.message.empty())
        MessageBoxW(nullptr, wideText(end.message).c_str(), wideText(productName).c_str(), MB_OK);
    return end.status;
}
} // namespace

// The program's entry: one running copy for the save folder, the window, the picture decoder and
// the message loop.
int WINAPI wWinMain(HINSTANCE module, HINSTANCE, PWSTR, int show)
{
    INITCOMMONCONTROLSEX common{sizeof(common), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&common);
    // The pictures lie beside the program in either layout.
    const Expected<GameFolders> found = findGameFolders(programFolder(), {installedMarker, "."}, dataHome());
    if (const std::optional<EndBeforeWindow> end = prepareFolders(found))
        return endBeforeWindow(*end);
    const GameFolders& folders = *found;
    SingleInstance instance(folders.save);
    if (const std::optional<EndBeforeWindow> end = keepOutSecondCopy(instance, folders.save))
        return endBeforeWindow(*end);
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IWICImagingFactory* pictures = nullptr;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, reinterpret_cast<void**>(&pictures))))
        pictures = nullptr;

    int exitCode = 1;
    {
        MainWindow window(module, pictures, folders);
        if (window.open(show)) {
            instance.markWindow(window.handle());
            MSG message{};
            while (GetMessageW(&message, nullptr, 0, 0) > 0) {
                if (window.preTranslate(message))
                    continue;
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            exitCode = static_cast<int>(message.wParam);
        }
    }
    if (pictures)
        pictures->Release();
    if (SUCCEEDED(com))
        CoUninitialize();
    return exitCode;
}
