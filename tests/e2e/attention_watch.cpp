// Holds the keyboard focus in a window of its own and waits for another window to ask for the
// user's attention: the _NET_WM_STATE message that adds _NET_WM_STATE_DEMANDS_ATTENTION, which a
// window sends to the root window for the window manager. Prints "ready" once it holds the focus,
// then the asking window's id.
// Usage: attention_watch SECONDS, on the display of $DISPLAY.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <sys/select.h>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: attention_watch SECONDS\n");
        return 2;
    }
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> opened(XOpenDisplay(nullptr), XCloseDisplay);
    if (!opened) {
        std::fprintf(stderr, "attention_watch: cannot open the display\n");
        return 2;
    }
    Display* display = opened.get();
    const Window root = DefaultRootWindow(display);
    const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    const Atom demandsAttention = XInternAtom(display, "_NET_WM_STATE_DEMANDS_ATTENTION", False);
    // Qt sends it for StructureNotify, other toolkits for SubstructureNotify.
    XSelectInput(display, root, StructureNotifyMask | SubstructureNotifyMask);

    const Window own = XCreateSimpleWindow(display, root, 0, 0, 40, 40, 0, 0, 0);
    XSelectInput(display, own, StructureNotifyMask);
    XMapWindow(display, own);
    for (XEvent event; XWindowEvent(display, own, StructureNotifyMask, &event), event.type != MapNotify;) {
    }
    XSetInputFocus(display, own, RevertToParent, CurrentTime);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);

    const std::time_t deadline = std::time(nullptr) + std::atoi(argv[1]);
    while (std::time(nullptr) < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            const XClientMessageEvent& message = event.xclient;
            if (event.type == ClientMessage && message.message_type == state && message.data.l[0] == 1 &&
                (static_cast<Atom>(message.data.l[1]) == demandsAttention ||
                 static_cast<Atom>(message.data.l[2]) == demandsAttention)) {
                std::printf("%lu\n", message.window);
                return 0;
            }
        }
        fd_set connection;
        FD_ZERO(&connection);
        FD_SET(ConnectionNumber(display), &connection);
        timeval tenth{0, 100000};
        select(ConnectionNumber(display) + 1, &connection, nullptr, nullptr, &tenth);
    }
    std::fprintf(stderr, "attention_watch: no window asked for attention\n");
    return 1;
}
