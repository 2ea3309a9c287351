#pragma once

#include "base/result.h"
#include "base/held_folder.h"
#include "save_folder_names.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace ponipuramu {

// Copies of the save file kept for the player take numbered names beside it: number 1 is
// <save file><kind>, then <kind>.2, <kind>.3, ... without end, so that none ever replaces an
// earlier one and a save never wants for a name.
std::filesystem::path keptCopyPath(const std::filesystem::path& saveFolder, const char* kind, int number = 1);

// Keeps something under the first of those names where nothing lies (a link to nowhere counts as
// something): put is given the name as the folder reaches it, and answers Taken where it finds one.
// The path kept at, as messages name it, or why nothing could be kept.
Expected<std::filesystem::path>
keepUnderFreeName(const HeldFolder& saveFolder, const char* kind,
                  const std::function<Expected<>(const std::filesystem::path&)>& put);

// The kept copy of that kind that holds these very bytes, if any, so that no version is kept twice.
std::optional<std::filesystem::path> keptCopyHolding(const HeldFolder& saveFolder, const char* kind,
                                                     std::string_view bytes);

} // namespace ponipuramu
