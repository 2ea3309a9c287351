#include "pictures.h"

#include "number.h"

namespace ponipuramu {

namespace {
std::filesystem::path pictureFolder(const std::filesystem::path& programFolder)
{
    return programFolder / "kelo";
}
} // namespace

std::filesystem::path framePicture(const std::filesystem::path& programFolder, const PetRecord& pet)
{
    return pictureFolder(programFolder) /
           ("mf" + numberText(pet.Age) + numberText(pet.Shape) + numberText(pet.AnimFrame) + ".kelo");
}

std::filesystem::path deadPicture(const std::filesystem::path& programFolder)
{
    return pictureFolder(programFolder) / "dead.kelo";
}

std::filesystem::path endingPicture(const std::filesystem::path& programFolder)
{
    return pictureFolder(programFolder) / "end.kelo";
}

} // namespace ponipuramu
