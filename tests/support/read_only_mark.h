#pragma once

#include <filesystem>

// The player's read-only mark on a file: the file attribute on Windows, no write permission for
// anyone on other systems.
void markReadOnly(const std::filesystem::path& file, bool readOnly);
bool markedReadOnly(const std::filesystem::path& file);
