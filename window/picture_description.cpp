#include "picture_description.h"

#include "pet/number.h"
#include "pet/pictures.h"

namespace ponipuramu {

std::string pictureDescription(const std::filesystem::path& picture, const PetRecord& pet)
{
    // The file's name tells which picture it is, wherever its folder lies.
    const std::filesystem::path name = picture.filename();
    if (name == deadPicture({}).filename())
        return pet.PetName + "は死んでしまいました";
    if (name == endingPicture({}).filename())
        return pet.PetName + "は卒業しました";
    return pet.PetName + "、" + numberText(pet.Age) + "才";
}

} // namespace ponipuramu
