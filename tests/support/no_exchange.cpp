// A preload library for the tests: renameat2 knows no flag, as on a file system that can neither
// exchange two names nor refuse to replace one (NFS, FAT, many FUSE file systems).
#include <cerrno>
#include <stdio.h>

// glibc names its parameters with reserved names, which a program may not take.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int renameat2(int oldFolder, const char* oldPath, int newFolder, const char* newPath,
                         unsigned flags)
{
    if (flags != 0) {
        errno = EINVAL;
        return -1;
    }
    return renameat(oldFolder, oldPath, newFolder, newPath);
}
