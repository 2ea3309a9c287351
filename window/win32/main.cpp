#include "form1_window.h"
#include "base/owned_win32.h"
#include "base/wide_text_win32.h"
#include "window_copy_guard.h"
#include "window/commands/start_up.h"
#include "window/commands/captions.h"
#include "window/system/game_folder_lookup.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <commctrl.h>
#include <filesystem>
#include <objbase.h>
#include <optional>
#include <string>
#include <wincodec.h>

using namespace ponipuramu;

namespace {

// The game's start in a Win32 window, with the Windows guard.
class Win32Start final : public StartingPlatform {
  public:
    Win32Start(HINSTANCE module, int show) : module_(module), show_(show) {}

    Expected<GameFolders> lookUpFolders() override { return lookUpGameFolders(); }
    CopyGuard& guardFolder(const std::filesystem::path& saveFolder) override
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
        WindowEnd end{1};
        {
            // Released before COM ends. COM leaves it empty where it has no decoder, and the window
            // then shows no pictures.
            ComRef<IWICImagingFactory> pictures;
            CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                             reinterpret_cast<void**>(pictures.out()));
            Form1Window window(module_, pictures.get(), folders);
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
        if (SUCCEEDED(com))
            CoUninitialize();
        return end;
    }

  private:
    HINSTANCE module_;
    int show_;
    std::optional<WindowCopyGuard> guard_;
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
