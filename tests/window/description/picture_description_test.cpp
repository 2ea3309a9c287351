/*
 * Checks how a PetPicture becomes a file name and a Japanese sentence. File names are tested on
 * hand-made pictures, sentences on the picture a form shows after loading a save and taking one
 * clock tick. PictureWords is fed a run of pictures through one object, so the order of those
 * calls matters.
 */
#include "fakes/recording_surface.h"
#include "support/save_text.h"
#include "support/temp_folder.h"
#include "window/commands/form1.h"
#include "window/commands/game_folders.h"
#include "window/description/picture_description.h"

#include <gtest/gtest.h>

using namespace ponipuramu;

namespace {

// The numbers are written in plain decimal without padding: 4, 2, 1 gives mf421 and 10, 1, 0 gives
// mf1010, while -1 keeps its sign. Dead and Ending have one fixed file each, whatever their age.
TEST(PictureFiles, FramesJoinTheNumbersWithoutSeparatorAndLieInThePictureFolder)
{
    struct Case {
        PetPicture picture;
        const char* name;
    };
    const Case cases[] = {
        {{PetPicture::Kind::Frame, "", 0, 0, 0}, "mf000.kelo"},
        {{PetPicture::Kind::Frame, "", 4, 2, 1}, "mf421.kelo"},
        {{PetPicture::Kind::Frame, "", 10, 1, 0}, "mf1010.kelo"},
        {{PetPicture::Kind::Frame, "", 9, 2, 1}, "mf921.kelo"},
        {{PetPicture::Kind::Frame, "", -1, 0, 1}, "mf-101.kelo"},
        {{PetPicture::Kind::Dead, "", 4}, "dead.kelo"},
        {{PetPicture::Kind::Ending, "", 10}, "end.kelo"},
    };
    const std::filesystem::path folder = pictureFolder(portableFolders("/game"));
    EXPECT_EQ(folder, std::filesystem::path("/game") / "kelo");
    for (const Case& c : cases)
        EXPECT_EQ(pictureFile(folder, c.picture), folder / c.name) << c.name;
}

// The words follow the picture that one tick of the clock shows, whatever the tick did.
TEST(PictureDescription, SaysThePetAndItsAgeOrThatItDiedOrGraduated)
{
    struct Case {
        const char* what;
        PetRecord pet;
        const char* words;
    };
    const PetRecord living = startPet("pochi");
    const Case cases[] = {
        {"living", living, "pochi、4才"},
        {"starves on this tick", aboutToStarve(living), "pochiは死んでしまいました"},
        {"reaches its end on this tick", aboutToGraduate(living), "pochiは卒業しました"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh folder, and the save must lie in it before Form_Load. The single
        // tick then carries the last two pets over their limit.
        TempFolder folder;
        folder.write("data.brizel", saveText(c.pet));
        RecordingSurface window(folder.path());
        Form1 form(window, window, window, window.folders());
        form.Form_Load();
        form.Timer1_Timer();
        EXPECT_EQ(pictureDescription(*window.picture), c.words) << c.what;
    }
}

TEST(PictureWords, AreMadeAgainOnlyWhenWhatThePictureShowsChangesThem)
{
    // One object serves the whole test because each answer depends on the picture before it:
    // nullopt means the sentence would be the same again.
    PictureWords words;
    EXPECT_EQ(words.changed({PetPicture::Kind::Frame, "もも", 4, 1, 0}), "もも、4才");
    EXPECT_EQ(words.changed({PetPicture::Kind::Frame, "もも", 4, 1, 1}), std::nullopt); // the next frame
    EXPECT_EQ(words.changed({PetPicture::Kind::Frame, "もも", 4, 2, 0}), std::nullopt); // grown into a shape
    EXPECT_EQ(words.changed({PetPicture::Kind::Frame, "もも", 5, 2, 0}), "もも、5才");
    EXPECT_EQ(words.changed({PetPicture::Kind::Frame, "ぽち", 5, 2, 0}), "ぽち、5才");
    EXPECT_EQ(words.changed({PetPicture::Kind::Dead, "ぽち", 5}), "ぽちは死んでしまいました");
}

} // namespace
