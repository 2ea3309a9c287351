/*
 * Puts the shown picture into Japanese words and remembers what was last said, so that a repeated
 * picture yields nothing.
 */
#include "picture_description.h"

#include "pet/number.h"

#include <utility>

namespace ponipuramu {

std::string pictureDescription(const PetPicture& picture)
{
    switch (picture.kind) {
    case PetPicture::Kind::Dead:
        return picture.petName + "は死んでしまいました";
    case PetPicture::Kind::Ending:
        return picture.petName + "は卒業しました";
    case PetPicture::Kind::Frame:
        break;
    }
    return picture.petName + "、" + numberText(picture.age) + "才";
}

std::optional<std::string> PictureWords::changed(const PetPicture& picture)
{
    // The words name neither the shape nor the frame.
    PetPicture said = picture;
    // Cleared in the copy so that the comparison below ignores them.
    said.shape = 0;
    said.frame = 0;
    // An empty said_ equals no picture, so the first call gives words.
    if (said_ == said)
        return std::nullopt;
    said_ = std::move(said);
    return pictureDescription(picture);
}

} // namespace ponipuramu
