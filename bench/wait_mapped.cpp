// Starts a program on the X display, prints the milliseconds until its first window is mapped
// and, given --rss-after SECONDS, its resident memory and the shared libraries it has loaded that
// long after start, or given --cpu-over SECONDS, the CPU time all its threads took over that many
// seconds and how often they went to sleep and woke meanwhile (their voluntary context
// switches), from two seconds after its window was mapped; then ends it with SIGTERM.
// Usage: wait_mapped [--rss-after|--cpu-over SECONDS] PROGRAM [ARGUMENT...]
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

long windowPid(Display* display, Window window)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data && count == 1)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Nanoseconds on the CPU, summed over the process's threads, as the scheduler counts them.
long long cpuNanoseconds(pid_t pid)
{
    long long total = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
        long long onCpu = 0;
        if (std::ifstream(task.path() / "schedstat") >> onCpu)
            total += onCpu;
    }
    return total;
}

// The shared libraries mapped into the process, plug-ins included.
std::size_t loadedLibraries(pid_t pid)
{
    std::set<std::string> libraries;
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    for (std::string line; std::getline(maps, line);) {
        const auto path = line.find('/');
        if (path != std::string::npos && line.find(".so", path) != std::string::npos)
            libraries.insert(line.substr(path));
    }
    return libraries.size();
}

// Voluntary context switches of each thread, by thread id and name.
std::vector<std::pair<std::string, long long>> wakeups(pid_t pid)
{
    std::vector<std::pair<std::string, long long>> threads;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
        std::ifstream status(task.path() / "status");
        std::string name;
        long long switches = 0;
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("Name:", 0) == 0)
                name = line.substr(line.find_first_not_of(" \t", 5));
            else if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
                switches = std::atoll(line.c_str() + 24);
        }
        threads.emplace_back(task.path().filename().string() + " " + name, switches);
    }
    return threads;
}

} // namespace

int main(int argc, char** argv)
{
    int first = 1;
    double rssAfter = -1;
    double cpuOver = -1;
    if (argc > 2 && std::strcmp(argv[1], "--rss-after") == 0) {
        rssAfter = std::atof(argv[2]);
        first = 3;
    } else if (argc > 2 && std::strcmp(argv[1], "--cpu-over") == 0) {
        cpuOver = std::atof(argv[2]);
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: wait_mapped [--rss-after|--cpu-over SECONDS] PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "wait_mapped: no X display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[first], argv + first);
        _exit(127);
    }
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && windowPid(display, event.xmap.window) == child)
            break;
    }
    const std::chrono::duration<double, std::milli> mapped = std::chrono::steady_clock::now() - start;
    std::printf("startup_ms %.1f\n", mapped.count());
    if (rssAfter >= 0) {
        std::this_thread::sleep_until(start + std::chrono::duration<double>(rssAfter));
        std::printf("rss_kib %ld\n", residentKiB(child));
        std::printf("libraries %zu\n", loadedLibraries(child));
    }
    if (cpuOver >= 0) {
        // Start-up's own work has settled by now.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const long long cpuBefore = cpuNanoseconds(child);
        const auto before = wakeups(child);
        std::this_thread::sleep_for(std::chrono::duration<double>(cpuOver));
        std::printf("cpu_ms %.1f\n", static_cast<double>(cpuNanoseconds(child) - cpuBefore) / 1e6);
        long long total = 0;
        for (const auto& [thread, switches] : wakeups(child)) {
            long long earlier = 0;
            for (const auto& [then, count] : before)
                if (then == thread)
                    earlier = count;
            total += switches - earlier;
            std::printf("thread_wakeups_per_s %s %.2f\n", thread.c_str(),
                        static_cast<double>(switches - earlier) / cpuOver);
        }
        std::printf("wakeups_per_s %.2f\n", static_cast<double>(total) / cpuOver);
    }
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    XCloseDisplay(display);
    return 0;
}
