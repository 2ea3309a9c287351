/*
 * Checks where a window is placed on the desktop's screens, and how that place is kept in
 * window.place. The first suite is plain arithmetic: each row gives a frame and the screens, and
 * placeOnScreens must return the expected corner. The second, left out on Windows because it needs
 * mkfifo, lays something at window.place in a fresh folder, saves a place over it, then examines
 * the whole folder for what was replaced, touched or left behind.
 */
#include "support/temp_folder.h"
#include "support/window_printers.h"
#include "window/commands/window_place.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

using namespace ponipuramu;

namespace {

struct Case {
    const char* what;
    // Left, top, width and height; only the corner may change, so expected has no size.
    DesktopRect frame;
    std::vector<DesktopRect> screens;
    WindowPlace expected;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.what;
}

constexpr DesktopRect left{0, 0, 1920, 1040};        // the main screen without its task bar
// Spans x from 1920 up to 3200 and y from -200 up to 824, so a negative top is a valid place here.
constexpr DesktopRect right{1920, -200, 1280, 1024}; // a second screen set higher

class PlaceOnScreens : public testing::TestWithParam<Case> {};

TEST_P(PlaceOnScreens, KeepsTheWindowWhollyOnAScreen)
{
    const Case& c = GetParam();
    EXPECT_EQ(placeOnScreens(c.frame, c.screens), c.expected) << c.what;
}

// The far limit is the screen's edge less the window's size: 1920 - 180 = 1740 across, 1040 - 200
// = 840 down. The frame across two screens has 40 pixels of its width on the left one and 140 on
// the right, so it moves to 1920 and keeps its top.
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

// Named by index, since GoogleTest does not accept the spaces of the descriptions in a test name.
INSTANTIATE_TEST_SUITE_P(Cases, PlaceOnScreens, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) { return std::to_string(info.index); });

} // namespace

#ifndef _WIN32
namespace {

namespace fs = std::filesystem;

struct AtThePlaceFile {
    const char* what;
    std::function<void(const TempFolder&)> lay; // lays it at window.place
    bool replaced;                              // window.place becomes the place's own file
};

std::string kind(const fs::path& path)
{
    // Looks at the entry itself: following links would report one to the save file as "file", and
    // a link left in place would pass for a replaced one.
    const fs::file_status status = fs::symlink_status(path);
    return fs::is_symlink(status)        ? "link"
           : fs::is_fifo(status)         ? "fifo"
           : fs::is_directory(status)    ? "folder"
           : fs::is_regular_file(status) ? "file"
           : fs::exists(status)          ? "other"
                                         : "none";
}

void PrintTo(const AtThePlaceFile& c, std::ostream* out)
{
    *out << c.what;
}

class WhatLiesAtThePlaceFile : public testing::TestWithParam<AtThePlaceFile> {};

// Closing keeps the place in a file of its own: whatever a link there points to, the save file
// above all, is never written through, and no FIFO or device is replaced by following a link.
TEST_P(WhatLiesAtThePlaceFile, IsNeverWrittenThrough)
{
    const AtThePlaceFile& c = GetParam();
    TempFolder folder;
    folder.write("data.brizel", "the pet");
    fs::create_directory(folder.path() / "elsewhere");
    ASSERT_EQ(::mkfifo((folder.path() / "elsewhere" / "fifo").c_str(), 0600), 0);
    c.lay(folder);

    saveWindowPlace(folder.path(), {10, 20});

    EXPECT_EQ(folder.read("data.brizel"), "the pet");
    EXPECT_EQ(kind(folder.path() / "elsewhere" / "fifo"), "fifo");
    // Writing through the dangling link would have created this file.
    EXPECT_EQ(kind(folder.path() / "elsewhere" / "nothing"), "none");
    if (c.replaced) {
        EXPECT_EQ(kind(folder.path() / "window.place"), "file");
        EXPECT_EQ(folder.read("window.place"), "10 20\n");
        EXPECT_EQ(loadWindowPlace(folder.path()), (WindowPlace{10, 20}));
    } else {
        EXPECT_EQ(kind(folder.path() / "window.place"), "folder");
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no set order. The exact list also shows that the save leaves no
    // extra file behind.
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"data.brizel", "elsewhere", "window.place"}));
}

void linkTo(const TempFolder& folder, const char* target)
{
    // A relative target is resolved from the link's own folder, so "data.brizel" means the save
    // file in the temporary folder, whatever the working directory.
    fs::create_symlink(target, folder.path() / "window.place");
}

const AtThePlaceFile placeFiles[] = {
    {"a link to the save file", [](const TempFolder& f) { linkTo(f, "data.brizel"); }, true},
    {"a link to a FIFO", [](const TempFolder& f) { linkTo(f, "elsewhere/fifo"); }, true},
    {"a link to a device", [](const TempFolder& f) { linkTo(f, "/dev/null"); }, true},
    {"a link to nothing", [](const TempFolder& f) { linkTo(f, "elsewhere/nothing"); }, true},
    {"a FIFO", [](const TempFolder& f) { ASSERT_EQ(::mkfifo((f.path() / "window.place").c_str(), 0600), 0); },
     true},
    {"a folder", [](const TempFolder& f) { fs::create_directory(f.path() / "window.place"); }, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, WhatLiesAtThePlaceFile, testing::ValuesIn(placeFiles),
                         [](const testing::TestParamInfo<AtThePlaceFile>& info) {
                             // "a link to a FIFO" becomes "alinktoaFIFO"; descriptions must hold
                             // only letters and spaces, and stay distinct once the spaces are
                             // gone.
                             std::string name = info.param.what;
                             std::erase(name, ' ');
                             return name;
                         });

} // namespace
#endif
