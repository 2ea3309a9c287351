#include "fakes/recording_surface.h"
#include "support/save_text.h"
#include "support/temp_folder.h"
#include "window/form1.h"
#include "window/picture_description.h"

#include <gtest/gtest.h>

using namespace ponipuramu;

namespace {

// The words follow the picture that one tick of the clock shows, whatever the tick did.
TEST(PictureDescription, SaysThePetAndItsAgeOrThatItDiedOrGraduated)
{
    struct Case {
        const char* what;
        std::vector<int> numbers; // Age, AgeTicks, Shape, Hunger, HungerTicks, Culture, CultureTicks,
                                  // Stress, StressTicks, StressStep, GameOver
        const char* words;
    };
    const Case cases[] = {
        {"living", {4, 10, 1, 2, 20, 7, 30, 3, 40, 2, 0}, "pochi、4才"},
        {"starves on this tick", {4, 10, 1, 9, 299, 7, 30, 3, 40, 2, 0}, "pochiは死んでしまいました"},
        {"reaches its end on this tick", {9, 3599, 1, 2, 20, 7, 30, 3, 40, 2, 0}, "pochiは卒業しました"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        folder.write("data.brizel", saveText("pochi", c.numbers));
        RecordingSurface window(folder.path());
        Form1 form(window);
        form.Form_Load();
        form.Timer1_Timer();
        EXPECT_EQ(pictureDescription(window.picture, form.pet()), c.words) << c.what;
    }
}

} // namespace
