/*
 * Switches a file between the read-only and normal attributes, replacing its whole attribute set,
 * and tests the read-only bit.
 */
#include "read_only_mark.h"

#include <gtest/gtest.h>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

void markReadOnly(const std::filesystem::path& file, bool readOnly)
{
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), readOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL));
}

bool markedReadOnly(const std::filesystem::path& file)
{
    return GetFileAttributesW(file.c_str()) & FILE_ATTRIBUTE_READONLY;
}
