#include "window/description/form1_controls.h"

#include "support/window_printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

using namespace ponipuramu;

namespace {

Twips placeOf(std::string_view name)
{
    const auto controls = form1Controls();
    return std::ranges::find(controls, name, &ControlSpec::name)->place;
}

// Worked out by hand: 15 twips a pixel at 96 dpi, 10 at 144 dpi, halves rounded up.
TEST(PixelRect, PlacesOfTheTableInPixelsAt96And144Dpi)
{
    struct Case {
        const char* name;
        int dpi;
        PixelRect pixels;
    };
    const Case cases[] = {
        {"Image1", 96, {8, 32, 100, 100}},    {"Image1", 144, {12, 48, 150, 150}},
        {"Command6", 96, {112, 112, 57, 17}}, {"Command6", 144, {168, 168, 86, 26}},
        {"Label9", 96, {8, 136, 161, 17}},    {"Label9", 144, {12, 204, 242, 26}},
        {"Text1", 144, {24, 84, 218, 38}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pixelRect(placeOf(c.name), c.dpi), c.pixels) << c.name << " at " << c.dpi << " dpi";
}

// A width rounded on its own would leave a gap or an overlap of a pixel between some of them.
TEST(PixelRect, ButtonsSideBySideInTwipsMeetInPixelsAtEveryDpi)
{
    const Twips button = placeOf("Command1");
    for (const int dpi : {96, 120, 144, 168, 192, 240}) {
        for (int step = 0; step < 12; ++step) {
            const int left = button.left + step * button.width;
            const PixelRect one = pixelRect({left, button.top, button.width, button.height}, dpi);
            const PixelRect next =
                pixelRect({left + button.width, button.top, button.width, button.height}, dpi);
            EXPECT_EQ(one.left + one.width, next.left) << "at " << dpi << " dpi, step " << step;
        }
        // Stacked: the same with the top and the height.
        const PixelRect upper = pixelRect({0, 7, 7, 7}, dpi);
        const PixelRect lower = pixelRect({0, 14, 7, 7}, dpi);
        EXPECT_EQ(upper.top + upper.height, lower.top) << "at " << dpi << " dpi";
    }
}

} // namespace
