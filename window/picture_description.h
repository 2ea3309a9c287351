#pragma once

#include "pet/pet_record.h"

#include <filesystem>
#include <string>

namespace ponipuramu {

// What Image1 shows, in words for a screen reader: the pet with its age, or that it died or
// graduated. The picture is the one the clock or a care action has just shown.
std::string pictureDescription(const std::filesystem::path& picture, const PetRecord& pet);

// Image1's words before the first tick shows a picture.
constexpr const char* noPictureDescription = "ペットの絵";

} // namespace ponipuramu
