#pragma once

#include "pet/pictures.h"

#include <optional>
#include <string>

namespace ponipuramu {

// What Image1 shows, in words for a screen reader: the pet with its age, or that it died or
// graduated.
std::string pictureDescription(const PetPicture& picture);

// Image1's words before the first tick shows a picture.
constexpr const char* noPictureDescription = "ペットの絵";

// Image1's words, made anew only when what it shows changes them: a tick that only turns the
// animation's frame leaves them as they are.
class PictureWords {
  public:
    // The words for the picture when they differ from the last call's; none when they are the same.
    std::optional<std::string> changed(const PetPicture& picture);

  private:
    std::optional<PetPicture> said_;
};

} // namespace ponipuramu
