/*
 * Runs placeOnScreens over a table of window frames and screen lists and compares the corner it
 * returns with the expected one. One parameterised body serves each row, so a new situation needs
 * only a new row.
 */
#include "window/window_place.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace ponipuramu;

void PrintTo(const WindowPlace& place, std::ostream* out)
{
    *out << "(" << place.left << ", " << place.top << ")";
}

namespace {

struct Case {
    const char* what;
    DesktopRect frame;
    std::vector<DesktopRect> screens;
    WindowPlace expected;
};

constexpr DesktopRect left{0, 0, 1920, 1040};        // the main screen without its task bar
constexpr DesktopRect right{1920, -200, 1280, 1024}; // a second screen set higher

class PlaceOnScreens : public testing::TestWithParam<Case> {};

TEST_P(PlaceOnScreens, KeepsTheWindowWhollyOnAScreen)
{
    const Case& c = GetParam();
    EXPECT_EQ(placeOnScreens(c.frame, c.screens), c.expected) << c.what;
}

// A frame is left, top, width, height. Past the right edge, 1800 + 180 exceeds 1920, so left
// becomes 1920 - 180 = 1740. Across two screens, 40 columns lie on the first and 140 on the
// second, so left becomes 1920.
const Case cases[] = {
    {"wholly on a screen stays", {100, 80, 180, 200}, {left, right}, {100, 80}},
    {"on the second screen stays", {2000, -150, 180, 200}, {left, right}, {2000, -150}},
    {"past the right edge comes back", {1800, 80, 180, 200}, {left}, {1740, 80}},
    {"above the top comes down", {100, -30, 180, 200}, {left}, {100, 0}},
    {"on an unplugged screen comes to the nearest", {2500, 300, 180, 200}, {left}, {1740, 300}},
    {"far off every screen comes to the nearest", {-5000, 5000, 180, 200}, {left, right}, {0, 840}},
    {"across two screens goes onto the one it covers most",
     {1880, 100, 180, 200},
     {left, right},
     {1920, 100}},
    {"larger than the screen sits at its corner", {50, 50, 900, 700}, {{0, 0, 800, 600}}, {0, 0}},
    {"with no screen known stays", {-300, -300, 180, 200}, {}, {-300, -300}},
};

// Tests are named by index because GoogleTest allows no spaces in a name.
INSTANTIATE_TEST_SUITE_P(Cases, PlaceOnScreens, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) { return std::to_string(info.index); });

} // namespace
