// A preload library for the tests: every fsync waits half a second first, as on a slow disk, so
// that a test can end the session while a save waits on it. The first fsync makes the file named
// by PONIPURAMU_FSYNC_BEGUN, which tells the test that a save is under way.
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <cstdlib>
#include <unistd.h>

extern "C" int fsync(int fd)
{
    using Fsync = int (*)(int);
    static const Fsync real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    if (const char* begun = getenv("PONIPURAMU_FSYNC_BEGUN")) {
        const int mark = open(begun, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (mark >= 0)
            close(mark);
    }
    const timespec wait{0, 500'000'000};
    nanosleep(&wait, nullptr);
    return real(fd);
}
