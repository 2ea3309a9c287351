/*
 * An open handle with share mode 0 makes other attempts to open the file fail until the destructor
 * closes it.
 */
#include "save_blocked.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

struct SaveBlocked::Block {
    HANDLE held;
};

SaveBlocked::SaveBlocked(const std::filesystem::path& file)
    : block_(std::make_unique<Block>(
          Block{CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)}))
{
}

SaveBlocked::~SaveBlocked()
{
    CloseHandle(block_->held);
}
