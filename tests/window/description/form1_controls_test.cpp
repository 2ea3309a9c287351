#include "window/description/form1_controls.h"

#include "support/window_printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using namespace ponipuramu;

namespace {

TwipsRect rectOf(std::string_view name)
{
    const auto controls = form1Controls();
    return std::ranges::find(controls, name, &ControlRow::name)->rect;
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
        EXPECT_EQ(pixelRect(rectOf(c.name), c.dpi), c.pixels) << c.name << " at " << c.dpi << " dpi";
}

// A width rounded on its own would leave a gap or an overlap of a pixel between some of them.
TEST(PixelRect, ButtonsSideBySideInTwipsMeetInPixelsAtEveryDpi)
{
    const TwipsRect button = rectOf("Command1");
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

// The backends find the controls that the rules drive by these roles alone: a role without its
// control, or with two, leaves the rules writing to nothing or to one of two at random.
TEST(Form1Controls, EachLabelOfTheSurfaceThePictureAndTheTextBoxIsOneControlOfItsKind)
{
    struct Role {
        std::string what;
        ControlRole role;
        ControlKind kind;
    };
    std::vector<Role> roles{{"the picture box", PictureBox{}, ControlKind::Image},
                            {"the name's text box", NameTextBox{}, ControlKind::TextBox}};
    for (std::size_t label = 0; label < labelCount; ++label)
        roles.push_back(
            {"the surface's Label " + std::to_string(label), static_cast<Label>(label), ControlKind::Label});
    for (const Role& want : roles) {
        std::vector<const ControlRow*> found;
        for (const ControlRow& control : form1Controls())
            if (control.role == want.role)
                found.push_back(&control);
        ASSERT_EQ(found.size(), 1u) << want.what;
        EXPECT_EQ(found[0]->kind, want.kind) << want.what << " is " << found[0]->name;
        EXPECT_EQ(&form1Control(want.role), found[0]) << want.what;
    }
    for (std::size_t panel = 0; panel < panelCount; ++panel)
        EXPECT_EQ(std::ranges::count(form1Panels(), static_cast<Panel>(panel), &PanelRow::panel), 1) << panel;
}

// Each event of a click has its handler, run by one control or menu item of the tables and only
// by it; a button runs one, and nothing else does.
TEST(Form1Controls, EveryClickHandlerOfForm1IsRunByExactlyOneButtonOrMenuItem)
{
    const std::pair<const char*, Handler> handlers[] = {
        {"Command1_Click", &Form1::Command1_Click}, {"Command2_Click", &Form1::Command2_Click},
        {"Command3_Click", &Form1::Command3_Click}, {"Command4_Click", &Form1::Command4_Click},
        {"Command5_Click", &Form1::Command5_Click}, {"Command6_Click", &Form1::Command6_Click},
        {"Command7_Click", &Form1::Command7_Click}, {"Command8_Click", &Form1::Command8_Click},
        {"IDsave_Click", &Form1::IDsave_Click},     {"IDload_Click", &Form1::IDload_Click},
        {"IDreset_Click", &Form1::IDreset_Click},   {"idsta_Click", &Form1::idsta_Click},
        {"IDend_Click", &Form1::IDend_Click},       {"IDhelp_Click", &Form1::IDhelp_Click},
    };
    for (const auto& [name, handler] : handlers) {
        std::vector<std::string> runners;
        for (const ControlRow& control : form1Controls())
            if (control.role == ControlRole(handler))
                runners.push_back(control.name);
        for (const MenuItem& item : form1Menu())
            if (item.click == handler)
                runners.push_back(item.name);
        EXPECT_EQ(runners.size(), 1u) << name << " is run by " << testing::PrintToString(runners);
        // Each handler is named after what runs it.
        if (runners.size() == 1) {
            EXPECT_EQ(runners[0] + "_Click", name);
        }
    }
    for (const ControlRow& control : form1Controls())
        EXPECT_EQ(std::holds_alternative<Handler>(control.role), control.kind == ControlKind::Button)
            << control.name;
    for (const MenuItem& item : form1Menu()) {
        if (item.click == nullptr && item.caption) {
            EXPECT_EQ(item.level, MenuLevel::Bar) << item.name << " does nothing when clicked";
        }
    }
}

// A control that takes the focus but is missing from the order could never be reached by the
// keyboard; one listed twice would trap the Tab key.
TEST(Form1Controls, TheTabKeyReachesEveryButtonAndTheTextBoxOnce)
{
    const auto order = form1TabOrder();
    for (const ControlRow& control : form1Controls()) {
        const bool focusable = control.kind == ControlKind::Button || control.kind == ControlKind::TextBox;
        EXPECT_EQ(std::ranges::count(order, control.role), focusable ? 1 : 0) << control.name;
    }
}

} // namespace
