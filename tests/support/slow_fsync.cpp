// A preload library for the tests: every fsync waits first, as on a slow disk, so that a test can
// act while a save waits on it. The first fsync makes the file named by PONIPURAMU_FSYNC_BEGUN,
// which tells the test that a save is under way. Each waits half a second, or, where
// PONIPURAMU_FSYNC_HOLD names a file, until the test makes that file.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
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
    const char* hold = getenv("PONIPURAMU_FSYNC_HOLD");
    if (!hold) {
        nanosleep(&wait, nullptr);
        return real(fd);
    }
    // At most a minute, so that a test gone wrong still ends.
    const timespec poll{0, 10'000'000};
    struct stat released = {};
    for (int tries = 0; tries < 6000 && stat(hold, &released) != 0; ++tries)
        nanosleep(&poll, nullptr);
    return real(fd);
}
