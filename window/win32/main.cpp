#include "form1_window.h"
#include "base/wide_text_win32.h"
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

// The game's start in a Win32 window, with the Windows guard.
class Win32Start final : public StartingPlatform {
  public:
    Win32Start(HINSTANCE module, int show) : module_(module), show_(show) {}

    // The pictures lie beside the program in either layout.
    Expected<GameFolders> lookUpFolders() override
    {
        return findGameFolders(programFolder(), {installedMarker, "."}, dataHome());
    }
    RunningCopyGuard& guardFolder(const std::filesystem::path& saveFolder) override
    {
        return guard_.emplace(saveFolder);
    }
    void showStartMessage(const std::string& message) override
    {
        MessageBoxW(nullptr, wideText(message).c_str(), wideText(productName).c_str(), MB_OK);
    }
    // The picture decoder and the message loop.
    WindowEnd playInWindow(const GameFolders& folders) override
    {
        const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        IWICImagingFactory* pictures = nullptr;
        if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IWICImagingFactory, reinterpret_cast<void**>(&pictures))))
            pictures = nullptr;

        WindowEnd end{1};
        {
            Form1Window window(module_, pictures, folders);
            if (window.open(show_)) {
                guard_->markWindow(window.handle());
                MSG message{};
                while (GetMessageW(&message, nullptr, 0, 0) > 0) {
                    if (window.preTranslate(message))
                        continue;
                    TranslateMessage(&message);
                    DispatchMessageW(&message);
                }
                end = {static_cast<int>(message.wParam), window.form().finalSaveFailed()};
            }
        }
        if (pictures)
            pictures->Release();
        if (SUCCEEDED(com))
            CoUninitialize();
        return end;
    }

  private:
    HINSTANCE module_;
    int show_;
    std::optional<SingleInstance> guard_;
};
} // namespace

// The program's entry: the common controls, then the game's start.
int WINAPI wWinMain(HINSTANCE module, HINSTANCE, PWSTR, int show)
{
    INITCOMMONCONTROLSEX common{sizeof(common), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&common);
    Win32Start start(module, show);
    return startGame(start);
}
