#include "window_copy_guard.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include <xcb/xcb.h>

namespace ponipuramu {

namespace {

// An X11 server's reply, freed as xcb wants.
template <class Reply> std::unique_ptr<Reply, decltype(&std::free)> owned(Reply* reply)
{
    return {reply, &std::free};
}

// The atom of the name, none when no client has named it yet.
xcb_atom_t existingAtom(xcb_connection_t* connection, const char* name)
{
    const auto reply = owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The first number of a window's property of 32-bit values, if it is set.
std::optional<std::uint32_t> firstNumber(xcb_connection_t* connection, xcb_window_t window,
                                         xcb_atom_t property, xcb_atom_t type)
{
    if (property == XCB_ATOM_NONE || type == XCB_ATOM_NONE)
        return std::nullopt;
    const auto reply = owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return std::nullopt;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
}

// What another client may do on X11 that Qt does not see as hiding the window, and so never
// undoes: a window on another virtual desktop is moved to the current one (asked of the window
// manager, as the Extended Window Manager Hints have it), and one that another client unmapped
// (withdrawn, as a window manager then takes it) is mapped again.
void showOnCurrentDesktop(QWidget& widget)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t* connection = x11->connection();
    const auto window = static_cast<xcb_window_t>(widget.winId());
    const auto geometry =
        owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!geometry)
        return;
    const xcb_atom_t desktopAtom = existingAtom(connection, "_NET_WM_DESKTOP");
    const auto current = firstNumber(connection, geometry->root,
                                     existingAtom(connection, "_NET_CURRENT_DESKTOP"), XCB_ATOM_CARDINAL);
    const auto desktop = firstNumber(connection, window, desktopAtom, XCB_ATOM_CARDINAL);
    constexpr std::uint32_t everyDesktop = 0xFFFFFFFF;
    if (current && desktop && *desktop != *current && *desktop != everyDesktop) {
        xcb_client_message_event_t move{};
        move.response_type = XCB_CLIENT_MESSAGE;
        move.format = 32;
        move.window = window;
        move.type = desktopAtom;
        move.data.data32[0] = *current;
        move.data.data32[1] = 1; // asked by an application
        xcb_send_event(connection, 0, geometry->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&move));
    }
    // Iconic is the window manager's own hiding (minimised, or on another desktop), undone above.
    constexpr std::uint32_t iconicState = 3;
    const xcb_atom_t stateAtom = existingAtom(connection, "WM_STATE");
    const auto state = firstNumber(connection, window, stateAtom, stateAtom);
    const auto attributes = owned(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    if (attributes && attributes->map_state == XCB_MAP_STATE_UNMAPPED && state != iconicState)
        xcb_map_window(connection, window);
    xcb_flush(connection);
}

// Shown, on the current desktop and in front.
void bringWindowToFront(QWidget& window)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    showOnCurrentDesktop(window);
    window.raise();
    window.activateWindow();
}

// True when something of the game is in front now: a copy whose window is gone or hidden (its
// close under way) cannot show it, and the later start must say that the game is running.
bool bringToFront(QWidget& window)
{
    // Start-up shows the window only after it has read the save file, whose message may be up.
    if (window.isVisible())
        bringWindowToFront(window);
    // An open question or message stays in front of its window.
    QWidget* box = QApplication::activeModalWidget();
    if (box)
        bringWindowToFront(*box);
    return window.isVisible() || box;
}

} // namespace

// Made and ended here, where the notifier is a whole type.
WindowCopyGuard::WindowCopyGuard(const std::filesystem::path& saveFolder) : CopyGuardPosix(saveFolder) {}
WindowCopyGuard::~WindowCopyGuard() = default;

void WindowCopyGuard::raiseOnRequest(QWidget& window)
{
    answerRequests(window);
    if (markChanges() < 0)
        return;
    // Heard from the event loop, so that an idle tick looks at no file.
    markChanges_ = std::make_unique<QSocketNotifier>(markChanges(), QSocketNotifier::Read);
    QObject::connect(markChanges_.get(), &QSocketNotifier::activated, &window, [this, &window] {
        if (mendMarks())
            answerRequests(window);
    });
}

void WindowCopyGuard::answerRequests(QWidget& window)
{
    // The old socket's notifier goes first: a descriptor has one notifier.
    requests_.reset();
    if (requests() < 0)
        return;
    requests_ = std::make_unique<QSocketNotifier>(requests(), QSocketNotifier::Read);
    QObject::connect(requests_.get(), &QSocketNotifier::activated, &window,
                     [this, &window] { answerLaterStarts([&window] { return bringToFront(window); }); });
}

} // namespace ponipuramu
