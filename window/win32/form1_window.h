#pragma once

#include "controls.h"
#include "focus_ring.h"
#include "base/owned_win32.h"
#include "picture.h"
#include "window_layout.h"
#include "window/commands/form1.h"
#include "window/description/picture_description.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

struct IWICImagingFactory;

namespace ponipuramu {

// Form1 as a Win32 window: the form with the controls that WindowLayout builds on it, its focus
// ring and Timer1. Each message has its own handler; the window procedure finds this object from
// the pointer kept at WM_NCCREATE. Events go to the one Form1, which acts back through the surfaces.
class Form1Window final : public WindowSurface, public CommandSurface, public DesktopSurface {
  public:
    // Without a picture decoder the image box stays empty. Watching Off looks at the picture files
    // on every tick, as where no watch can be set.
    Form1Window(HINSTANCE instance, IWICImagingFactory* pictures, GameFolders folders,
                Watching watching = Watching::On);
    Form1Window(const Form1Window&) = delete;
    Form1Window& operator=(const Form1Window&) = delete;
    ~Form1Window() override;

    // Creates the window, which loads the form, and shows it.
    bool open(int show);
    HWND handle() const { return window_; }
    Form1& form() { return form_; }
    // Tab and the menu's shortcuts; true when the message was taken.
    bool preTranslate(MSG& message);

    // What the rules drive.
    void showPicture(const PetPicture& picture) override;
    void setLabel(Label label, const std::string& text) override;
    void setPanelVisible(Panel panel, bool visible) override;
    void setTimerEnabled(bool enabled) override;
    // What the commands ask of the platform.
    std::string typedName() const override;
    void setCaption(const std::string& text) override;
    bool askYesNo(const std::string& question) override;
    void showMessage(const std::string& message) override;
    void endNow() override;
    // What the desktop offers.
    void callForAttention() override;
    std::optional<WindowPlace> windowPlace() const override;
    void moveWindow(WindowPlace place) override;

  private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    bool onCreate();
    void onCommand(int id, int code, HWND control);
    void onTimer();
    void onClose();
    void onEndSession(bool ending);
    void onDestroy();
    void onDrawItem(const DRAWITEMSTRUCT& item);
    HBRUSH onCtlColorStatic(HDC dc, HWND control);
    HBRUSH onCtlColorButton(HWND button) const;
    void onErasePanel(HDC dc, HWND panel) const;
    void onEraseBackground(HDC dc) const;

    void drawPinkButton(const DRAWITEMSTRUCT& item) const;
    void drawImage(const DRAWITEMSTRUCT& item) const;

    HINSTANCE instance_;
    HWND window_ = nullptr;
    Brushes brushes_;
    WindowLayout layout_;
    FocusRing focus_{layout_};
    OwnedAccelerators shortcuts_;
    Pictures pictures_;
    const Picture* shown_ = nullptr; // held by pictures_ until its next load
    PictureWords words_;
    bool timerEnabled_ = false;
    Form1 form_;
};

} // namespace ponipuramu
