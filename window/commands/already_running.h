#pragma once

#include <filesystem>
#include <string>

namespace ponipuramu {

// What a second start on a save folder tells when it cannot bring the running copy's window to
// the front.
std::string alreadyRunningMessage(const std::filesystem::path& saveFolder);

} // namespace ponipuramu
