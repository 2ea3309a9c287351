#include "close_on_signals.h"

#include "form1_window.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace ponipuramu {

namespace {

// A signal handler may only write to a pipe; the event loop reads it and closes the window.
std::array<int, 2> signalPipe{-1, -1};

void onSignal(int)
{
    // The interrupted code may be about to read errno, which a failed write would change.
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

void closeOnSignals(Form1Window& window)
{
    if (signalPipe[0] < 0 && ::pipe2(signalPipe.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &window);
    // One signal at a time: the next one, left in the pipe, is read inside the box that the close
    // of this one may show, and so ends the program at once.
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
        char byte = 0;
        if (::read(signalPipe[0], &byte, 1) == 1)
            window.closeOnRequest();
    });

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

} // namespace ponipuramu
