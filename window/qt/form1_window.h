#pragma once

#include "picture_loader.h"
#include "window/commands/form1.h"
#include "window/description/form1_controls.h"
#include "window/description/picture_description.h"

#include <QWidget>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class QLabel;
class QMenuBar;
class QTimer;

namespace ponipuramu {

// Form1 in Qt Widgets: builds the controls and the menu, routes every event to Form1's
// handlers and gives them its surfaces.
class Form1Window : public QWidget, public WindowSurface, public CommandSurface, public DesktopSurface {
    Q_OBJECT

  public:
    // Watching Off looks at the picture files on every tick, as where no watch can be set.
    explicit Form1Window(GameFolders folders, Watching watching = Watching::On);
    ~Form1Window() override;

    // Runs the start-up handler, then shows the window with the first focus.
    void start();

    Form1& form() { return *form_; }
    QMenuBar* menuBar() const { return menuBar_; }
    // The area below the menu bar that holds the panels.
    QWidget* client() const { return client_; }
    // Unloads, once, when the display is gone: messages go to standard error instead of boxes,
    // and so does that of a box left open. It may be called on another thread, and returns only
    // once the unload that a close or a signal began on the window's thread has written its
    // files, so that the program it is about to end has saved.
    void unloadWithoutDisplay();
    // A request from outside to end the program (a signal) closes the window as the user would,
    // and so saves. One that comes while that close waits on a box (its save failed, say) ends the
    // program at once: the box is answered as its close button answers it, and its text and every
    // later message go to standard error.
    void closeOnRequest();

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

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    // The control of the table with the role; the text box is null until it is made.
    QWidget* control(const ControlRole& role) const;
    void makeTextBox();
    void orderTabs();
    void buildMenu();
    void unload();
    // The message of the box that is up, if any, on standard error, as no one will read the box.
    void tellShownMessage();

    std::unique_ptr<Form1> form_;
    QMenuBar* menuBar_ = nullptr;
    QWidget* client_ = nullptr;
    std::array<QWidget*, panelCount> panels_{};
    std::vector<QWidget*> controls_; // one a row of the table
    QLabel* textBoxLabel_ = nullptr; // the label before the text box in the table
    QTimer* timer1_ = nullptr;
    PictureLoader pictures_;
    qint64 shownPicture_ = 0; // the shown pixmap's cache key; 0 for an empty box
    PictureWords words_;
    // No box is shown any more (the display is gone, or the program ends at once): messages go to
    // standard error.
    std::atomic<bool> withoutBoxes_ = false;
    bool closing_ = false; // the close's unload has begun on the window's thread
    std::mutex shownLock_; // for the text below, which a lost display may tell on another thread
    std::string shownMessage_;
    // Held by the unload while it writes, though not while a box of it is up: a box waits on the
    // display, whose loss must still end the program.
    std::recursive_mutex unloading_;
    std::unique_lock<std::recursive_mutex>* unloadHolds_ = nullptr;
};

} // namespace ponipuramu
