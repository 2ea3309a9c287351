/*
 * Sets a file's mode to 0444 or 0644; a file counts as read-only when no write bit remains.
 */
#include "read_only_mark.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

void markReadOnly(const std::filesystem::path& file, bool readOnly)
{
    ASSERT_EQ(::chmod(file.c_str(), readOnly ? 0444 : 0644), 0);
}

bool markedReadOnly(const std::filesystem::path& file)
{
    struct stat seen {};
    return ::stat(file.c_str(), &seen) == 0 && (seen.st_mode & 0222) == 0;
}
