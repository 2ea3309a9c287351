/*
 * Turns the record into a picture value; dead and ending pictures leave shape and frame at 0, so
 * neither affects equality.
 */
#include "pictures.h"

namespace ponipuramu {

PetPicture framePicture(const PetRecord& pet)
{
    return {PetPicture::Kind::Frame, pet.PetName, pet.Age, pet.Shape, pet.AnimFrame};
}

PetPicture deadPicture(const PetRecord& pet)
{
    return {PetPicture::Kind::Dead, pet.PetName, pet.Age};
}

PetPicture endingPicture(const PetRecord& pet)
{
    return {PetPicture::Kind::Ending, pet.PetName, pet.Age};
}

} // namespace ponipuramu
