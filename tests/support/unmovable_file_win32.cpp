/*
 * Holds the file open sharing only reads, so others cannot write, rename or delete it until
 * release closes the handle, at most once.
 */
#include "unmovable_file.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

struct UnmovableFile::Hold {
    HANDLE file;
};

UnmovableFile::UnmovableFile(const std::filesystem::path& file)
    : hold_(std::make_unique<Hold>(
          Hold{CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)}))
{
}

UnmovableFile::~UnmovableFile()
{
    release();
}

void UnmovableFile::release()
{
    if (hold_->file != INVALID_HANDLE_VALUE)
        CloseHandle(hold_->file);
    hold_->file = INVALID_HANDLE_VALUE;
}
