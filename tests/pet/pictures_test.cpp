#include "pet/life.h"

#include "fakes/recording_surface.h"

#include <gtest/gtest.h>

using namespace ponipuramu;

namespace {

// The picture carries the pet's name and age as they were when it was shown, for its words.
TEST(Pictures, EachCarriesThePetsNameAndAgeAndAFrameItsLookAndFrame)
{
    PetRecord pet;
    pet.PetName = "もも";
    pet.Age = 4;
    pet.Shape = 2;
    pet.AnimFrame = 1;
    pet.StressStep = 2;
    RecordingSurface window;
    passOneSecond(pet, window);
    EXPECT_EQ(window.picture, (PetPicture{PetPicture::Kind::Frame, "もも", 4, 2, 1}));
    PetDies(pet, window);
    EXPECT_EQ(window.picture, (PetPicture{PetPicture::Kind::Dead, "もも", 4}));
}

} // namespace
