// The floor for a Win32 program: one window that shows one picture, given by its path, read
// from its file by the Windows Imaging Component again on a 1 s timer and painted, as a program
// must that shows the file of the current name every second without a cache.
// Usage: minimal_window_win32 PICTURE
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <objbase.h>
#include <shellapi.h>
#include <wincodec.h>

#include <vector>

namespace {

IWICImagingFactory* factory = nullptr;
// Points into the argument array of wWinMain, so that array is freed only after the message loop
// has ended.
const wchar_t* file = nullptr;
UINT width = 0;
UINT height = 0;
std::vector<BYTE> pixels; // 32-bit BGRA rows, top-down

// Each step runs only if the one before it succeeded. If the file can't be opened or decoded, the
// last good pixels stay on show; if the final copy fails, they are cleared and nothing is painted.
void readPicture()
{
    IWICBitmapDecoder* decoder = nullptr;
    IWICBitmapFrameDecode* frame = nullptr;
    IWICBitmapSource* converted = nullptr;
    if (SUCCEEDED(factory->CreateDecoderFromFilename(file, nullptr, GENERIC_READ,
                                                     WICDecodeMetadataCacheOnDemand, &decoder)) &&
        SUCCEEDED(decoder->GetFrame(0, &frame)) &&
        SUCCEEDED(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, frame, &converted)) &&
        SUCCEEDED(converted->GetSize(&width, &height))) {
        // The size is widened before multiplying. A row takes width * 4 bytes, so a 100 by 50
        // picture needs 400 * 50 = 20000.
        pixels.resize(std::size_t{width} * height * 4);
        if (FAILED(
                converted->CopyPixels(nullptr, width * 4, static_cast<UINT>(pixels.size()), pixels.data())))
            pixels.clear();
    }
    // Runs on success and failure alike; steps that were not reached left their pointer null.
    for (IUnknown* object :
         {static_cast<IUnknown*>(converted), static_cast<IUnknown*>(frame), static_cast<IUnknown*>(decoder)})
        if (object)
            object->Release();
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
        readPicture();
        // FALSE leaves the background unerased, which avoids a flicker before WM_PAINT draws the
        // new pixels.
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // BeginPaint also marks the window as up to date; without it Windows would keep sending
        // WM_PAINT.
        HDC dc = BeginPaint(window, &paint);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = static_cast<LONG>(width);
        // A negative height means the first row is the top one, as in pixels; a positive one would
        // show the picture upside down.
        info.bmiHeader.biHeight = -static_cast<LONG>(height);
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        if (!pixels.empty())
            StretchDIBits(dc, 0, 0, 100, 100, 0, 0, static_cast<int>(width), static_cast<int>(height),
                          pixels.data(), &info, DIB_RGB_COLORS, SRCCOPY);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (count < 2)
        return 2;
    file = arguments[1];
    // COM has to be started on this thread before the factory can be created.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, reinterpret_cast<void**>(&factory))))
        return 1;
    // Read once before the window exists, so the first paint need not wait a second for the timer.
    readPicture();
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    // Windows expects a system colour given as a brush to be raised by one, so that colour 0
    // differs from a null brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"minimal_window_win32";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowW(windowClass.lpszClassName, L"minimal", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                CW_USEDEFAULT, 200, 200, nullptr, nullptr, instance, nullptr);
    ShowWindow(window, show);
    SetTimer(window, 1, 1000, nullptr);
    MSG message;
    // GetMessageW returns 0 on WM_QUIT and -1 on an error; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // The factory is a COM object, so it goes before COM is shut down.
    factory->Release();
    CoUninitialize();
    LocalFree(arguments);
    return 0;
}
