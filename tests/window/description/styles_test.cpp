/*
 * Checks that chooseGothic picks a font face by asking a callback which faces are installed. A
 * table of pretend machines covers the choice by list order, and a separate test covers a machine
 * with none of the faces, where the result is null and one line goes to stderr.
 */
#include "window/description/styles.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

using namespace ponipuramu;

namespace {

struct GothicCase {
    const char* machine;
    std::set<std::string> installed;
    const char* chosen;
};

// The Windows face wins wherever it is; otherwise the order of the list decides.
const GothicCase gothicCases[] = {
    {"Japanese Windows", {"ＭＳ Ｐゴシック", "Meiryo UI", "Yu Gothic UI"}, "ＭＳ Ｐゴシック"},
    {"Windows 10 without the old gothics", {"Meiryo UI", "Yu Gothic UI"}, "Yu Gothic UI"},
    {"Debian with the IPA fonts", {"IPAGothic", "IPAPGothic", "DejaVu Sans"}, "IPAPGothic"},
    {"Ubuntu with the VL fonts", {"VL Gothic", "VL PGothic"}, "VL PGothic"},
    {"Takao and VL", {"VL PGothic", "TakaoPGothic"}, "TakaoPGothic"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GothicCase; without it a failure would show the parameter as raw bytes.
void PrintTo(const GothicCase& machine, std::ostream* out)
{
    *out << machine.machine;
}

class ChooseGothic : public testing::TestWithParam<GothicCase> {};

TEST_P(ChooseGothic, TakesTheFirstInstalledOfTheList)
{
    const GothicCase& machine = GetParam();
    testing::internal::CaptureStderr();
    const char* chosen = chooseGothic([&](const char* face) { return machine.installed.contains(face); });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_NE(chosen, nullptr);
    EXPECT_STREQ(chosen, machine.chosen);
}

INSTANTIATE_TEST_SUITE_P(Machines, ChooseGothic, testing::ValuesIn(gothicCases));

TEST(ChooseGothicWithNone, SaysSoInOneLineAndLetsTheSystemChoose)
{
    int asked = 0;
    testing::internal::CaptureStderr();
    const char* chosen = chooseGothic([&](const char*) {
        ++asked;
        return false;
    });
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(chosen, nullptr);
    // Giving up is right only after as many questions as the list has faces.
    EXPECT_EQ(asked, static_cast<int>(gothicFaces.size()));
    // Needed before the next check: for an empty string, find gives npos and size() - 1 wraps to
    // the same value, so silence would pass as one line.
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    EXPECT_NE(said.find("ＭＳ Ｐゴシック"), std::string::npos) << said;
}

} // namespace
