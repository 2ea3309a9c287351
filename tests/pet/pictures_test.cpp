#include "pet/pictures.h"

#include <gtest/gtest.h>

using namespace ponipuramu;

namespace {

struct FrameName {
    std::int16_t age, shape, frame;
    const char* name;
};

TEST(PicturePaths, FrameNamesJoinTheNumbersWithoutSeparator)
{
    const FrameName cases[] = {
        {0, 0, 0, "mf000.kelo"}, {4, 2, 1, "mf421.kelo"},   {10, 1, 0, "mf1010.kelo"},
        {9, 2, 1, "mf921.kelo"}, {-1, 0, 1, "mf-101.kelo"},
    };
    for (const FrameName& c : cases) {
        PetRecord pet;
        pet.Age = c.age;
        pet.Shape = c.shape;
        pet.AnimFrame = c.frame;
        EXPECT_EQ(framePicture("/game", pet), std::filesystem::path("/game") / "kelo" / c.name) << c.name;
    }
}

TEST(PicturePaths, DeadAndEndingPicturesLieInThePictureFolder)
{
    EXPECT_EQ(deadPicture("/game"), std::filesystem::path("/game") / "kelo" / "dead.kelo");
    EXPECT_EQ(endingPicture("/game"), std::filesystem::path("/game") / "kelo" / "end.kelo");
}

} // namespace
