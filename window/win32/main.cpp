#include "main_window.h"
#include "single_instance.h"
#include "wide_text.h"
#include "window/already_running.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <commctrl.h>
#include <filesystem>
#include <objbase.h>
#include <wincodec.h>

namespace {
// The folder of the program file, which holds the save file and the pictures.
std::filesystem::path programFileFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return std::filesystem::path(path).parent_path();
        }
        path.resize(path.size() * 2);
    }
}
} // namespace

// The program's entry: one running copy for the save folder, the window, the picture decoder and
// the message loop.
int WINAPI wWinMain(HINSTANCE module, HINSTANCE, PWSTR, int show)
{
    INITCOMMONCONTROLSEX common{sizeof(common), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&common);
    const std::filesystem::path folder = programFileFolder();
    // Before the window: a second copy must not read the save file, let alone write it.
    const SingleInstance instance(folder);
    if (!instance.isFirst()) {
        if (!instance.raiseRunningCopy())
            MessageBoxW(nullptr, wideText(alreadyRunningMessage(folder)).c_str(),
                        wideText(productName).c_str(), MB_OK);
        return 0;
    }
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IWICImagingFactory* pictures = nullptr;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, reinterpret_cast<void**>(&pictures))))
        pictures = nullptr;

    int exitCode = 1;
    {
        MainWindow window(module, pictures, folder);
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
