/*
 * Runs a pet's start, its death and the one-second tick against a recording window, and checks
 * both the record and what was shown. Where a rule takes minutes or an hour, the counter is set
 * just below its limit, so that a tick or two makes it fire. Order inside the tick matters: the
 * picture shows the age, shape and frame from before the tick, while the labels show the age after
 * it. A death replaces the picture and stops the clock, yet the labels are still written.
 */
#include "fakes/recording_surface.h"
#include "pet/life.h"
#include "pet/rules.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <vector>

using namespace ponipuramu;

namespace {

using Labels = std::map<Label, std::string>;

// A named pet with the stress step that NewPet gives; its age, levels and counters stay at the
// record's defaults of zero. Each test then sets only what its rule needs.
PetRecord livingPet()
{
    PetRecord pet;
    pet.PetName = "ぽにぷら";
    pet.StressStep = 2;
    return pet;
}

TEST(NewPet, ZeroesThePetOpensNamingAndStopsTheClock)
{
    // No number here is zero, so a field that NewPet failed to clear would show up in the
    // comparison of whole records.
    PetRecord pet{"もも", 7, 12, 2, 5, 100, 40, 33, 6, 700, 1, 1, 1};
    RecordingSurface window;
    NewPet(pet, window);

    PetRecord expected;
    expected.PetName = "もも"; // the name stays until the naming command
    expected.StressStep = 2;
    expected.AnimFrame = 1;
    EXPECT_EQ(pet, expected);
    EXPECT_EQ(window.panels, (std::map<Panel, bool>{{Panel::Main, false}, {Panel::Naming, true}}));
    // The recording window starts with its clock on, so this holds only if NewPet stopped it.
    // Otherwise time would pass for the pet while the player is still typing its name.
    EXPECT_FALSE(window.timer);
}

TEST(PetDies, ShowsTheDeadPictureStopsTheClockAndEndsThePet)
{
    PetRecord pet = livingPet();
    RecordingSurface window;
    PetDies(pet, window);

    EXPECT_FALSE(window.timer);
    EXPECT_EQ(window.pictureShown(), "dead");
    EXPECT_EQ(pet.GameOver, 1);
}

TEST(Tick, ShowsTheFrameAndTheLabelsAndCountsTheTicks)
{
    PetRecord pet = livingPet();
    pet.Age = 4;
    pet.Shape = 2;
    RecordingSurface window;
    passOneSecond(pet, window);

    // The last number is the frame before the tick flips it: 0 is drawn, and only then does
    // AnimFrame become 1.
    EXPECT_EQ(window.pictureShown(), "frame 4 2 0");
    EXPECT_EQ(window.labels, (Labels{{Label::Message, ""}, {Label::Age, "4才"}, {Label::Name, "ぽにぷら"}}));
    EXPECT_TRUE(window.timer);
    EXPECT_EQ(pet.AnimFrame, 1);
    EXPECT_EQ(pet.AgeTicks, 1);
    EXPECT_EQ(pet.HungerTicks, 1);
    EXPECT_EQ(pet.CultureTicks, 1);
    EXPECT_EQ(pet.StressTicks, 1);
}

TEST(Tick, FramesAlternate)
{
    PetRecord pet = livingPet();
    RecordingSurface window;
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        passOneSecond(pet, window);
        shown.push_back(window.pictureShown());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"frame 0 0 0", "frame 0 0 1", "frame 0 0 0"}));
}

TEST(Tick, BirthdayShowsThePreviousAgesFrameAndTheNewAge)
{
    PetRecord pet = livingPet();
    pet.Age = 2;
    pet.AgeTicks = 3599;
    // Taken from the table so that a changed bound does not break this test, which is about order.
    // It relies on the table's first row being the one for age 3.
    pet.Culture = rules::growthTable.front().shape2From; // the third birthday's culture for shape 2
    RecordingSurface window;
    passOneSecond(pet, window);

    EXPECT_EQ(window.pictureShown(), "frame 2 0 0");
    EXPECT_EQ(window.labels[Label::Age], "3才");
    EXPECT_EQ(pet.Age, 3);
    EXPECT_EQ(pet.AgeTicks, 0);
    EXPECT_EQ(pet.Shape, 2); // the growth rule ran with the new age

    // The new look waits for the next tick: age 3 and shape 2 are drawn now, with frame 1 because
    // the birthday tick flipped it.
    passOneSecond(pet, window);
    EXPECT_EQ(window.pictureShown(), "frame 3 2 1");
}

TEST(Tick, HungerGrowsEveryThreeHundredTicks)
{
    PetRecord pet = livingPet();
    // The first tick makes 299 and changes nothing; the second makes 300, which adds the point and
    // restarts the count.
    pet.HungerTicks = 298;
    RecordingSurface window;
    passOneSecond(pet, window);
    EXPECT_EQ(pet.Hunger, 0);
    passOneSecond(pet, window);
    EXPECT_EQ(pet.Hunger, 1);
    EXPECT_EQ(pet.HungerTicks, 0);
}

struct CultureCase {
    std::int16_t culture, cultureTicks;
    std::int16_t expectedCulture, expectedTicks;
};

TEST(Tick, CultureLossFloorsAtZeroOnlyWhenItFires)
{
    // The tick counts first and compares afterwards, so 1799 becomes 1800 and fires within the
    // same tick. The last case stops at 11, which shows that the floor belongs to the loss and is
    // not applied on every tick.
    const CultureCase cases[] = {
        {5, 1799, 4, 0},  // loses a point
        {0, 1799, 0, 0},  // cannot go below 0
        {-4, 1799, 0, 0}, // a negative stored value is lifted when the rule fires
        {-4, 10, -4, 11}, // and left alone otherwise
    };
    for (const CultureCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "culture " << c.culture << " at CultureTicks " << c.cultureTicks);
        PetRecord pet = livingPet();
        pet.Culture = c.culture;
        pet.CultureTicks = c.cultureTicks;
        RecordingSurface window;
        passOneSecond(pet, window);
        EXPECT_EQ(pet.Culture, c.expectedCulture);
        EXPECT_EQ(pet.CultureTicks, c.expectedTicks);
    }
}

TEST(Tick, StressReliefWaitsPastSixHundredWhileHungry)
{
    PetRecord pet = livingPet();
    pet.Stress = 5;
    pet.Hunger = 3;
    // Already past 600, but hunger 3 is not below the bound of 3, so the count runs on to 651. The
    // rule therefore has to accept any count from 600 up: a test for exactly 600 would miss the
    // next tick's 652 and the relief would not come.
    pet.StressTicks = 650;
    RecordingSurface window;
    passOneSecond(pet, window);
    EXPECT_EQ(pet.Stress, 5);
    EXPECT_EQ(pet.StressTicks, 651);

    pet.Hunger = 2; // a meal brings hunger below 3: relief comes on the very next tick
    passOneSecond(pet, window);
    EXPECT_EQ(pet.Stress, 4);
    EXPECT_EQ(pet.StressTicks, 0);
}

TEST(Tick, StressReliefFloorsAtZeroOnlyWhenItFires)
{
    PetRecord pet = livingPet();
    pet.Stress = -3;
    RecordingSurface window;
    passOneSecond(pet, window);
    EXPECT_EQ(pet.Stress, -3);
    pet.StressTicks = 599;
    passOneSecond(pet, window);
    EXPECT_EQ(pet.Stress, 0);
}

TEST(Tick, StressTicksSaturateWhileStressCannotBeRelieved)
{
    PetRecord pet = livingPet();
    // Hunger exactly at the bound blocks relief, so nothing resets the counter. It goes from 32766
    // to 32767 and stays there; wrapped to -32768, it would put relief off for more than nine
    // hours of ticks after the pet was fed.
    pet.Hunger = rules::reliefHungerBelow;
    pet.StressTicks = 32766;
    RecordingSurface window;
    passOneSecond(pet, window);
    passOneSecond(pet, window);
    EXPECT_EQ(pet.StressTicks, 32767);
    EXPECT_EQ(pet.Stress, 0);
}

TEST(Tick, BothDeathsInOneTickEndThePetAndTheTickGoesOn)
{
    PetRecord pet = livingPet();
    // Hunger reaches 10 during this tick, when its counter goes from 299 to 300, and stress is at
    // 10 already. Both causes hold at once, and the message is the one for hunger.
    pet.Hunger = 9;
    pet.HungerTicks = rules::ticksPerHunger - 1;
    pet.Stress = 10;
    pet.StressTicks = 0;
    RecordingSurface window;
    passOneSecond(pet, window);

    EXPECT_EQ(window.pictureShown(), "dead");
    EXPECT_FALSE(window.timer);
    EXPECT_EQ(pet.GameOver, 1);
    EXPECT_EQ(pet.Hunger, 10);
    EXPECT_EQ(window.labels, (Labels{{Label::Message, "おなかがすいているようです"},
                                     {Label::Age, "0才"},
                                     {Label::Name, "ぽにぷら"}}));
}

TEST(Tick, DeathByStressWritesTheStressMessage)
{
    PetRecord pet = livingPet();
    // Hunger stays at 0, so stress alone can be the cause of this death and of the message.
    pet.Stress = 12;
    RecordingSurface window;
    passOneSecond(pet, window);
    EXPECT_EQ(window.pictureShown(), "dead");
    EXPECT_EQ(window.labels[Label::Message], "ストレスがたまっています");
}

struct MessageCase {
    std::int16_t hunger, stress;
    const char* message;
};

TEST(Tick, MessageLineHungerWinsOverStress)
{
    // Hunger speaks from 6 and stress from 7, with the cases on both sides of each bound. All
    // levels stay under 10, so no death mixes into the check.
    const MessageCase cases[] = {
        {0, 0, ""},
        {5, 6, ""},
        {5, 7, "ストレスがたまっています"},
        {6, 0, "おなかがすいているようです"},
        {6, 9, "おなかがすいているようです"},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "hunger " << c.hunger << " and stress " << c.stress);
        PetRecord pet = livingPet();
        pet.Hunger = c.hunger;
        pet.Stress = c.stress;
        RecordingSurface window;
        passOneSecond(pet, window);
        EXPECT_EQ(window.labels[Label::Message], c.message);
    }
}

TEST(Tick, ADeathInTheTickOfTheTenthBirthdayLeavesTheDeadPictureShown)
{
    PetRecord pet = livingPet();
    pet.Age = 9;
    pet.AgeTicks = rules::ticksPerYear - 1;
    pet.Shape = 1;
    // Deadly hunger meets the birthday that would bring the ending. Death must win the picture,
    // although the age still advances and its label reads 10.
    pet.Hunger = 10;
    RecordingSurface window;
    passOneSecond(pet, window);

    EXPECT_EQ(window.pictureShown(), "dead");
    EXPECT_FALSE(window.timer);
    EXPECT_EQ(pet.GameOver, 1);
    EXPECT_EQ(pet.Shape, 1);
    EXPECT_EQ(window.labels, (Labels{{Label::Message, "おなかがすいているようです"},
                                     {Label::Age, "10才"},
                                     {Label::Name, "ぽにぷら"}}));
}

TEST(Tick, TenthBirthdayAloneShowsTheEnding)
{
    PetRecord pet = livingPet();
    pet.Age = 9;
    pet.AgeTicks = rules::ticksPerYear - 1;
    RecordingSurface window;
    passOneSecond(pet, window);
    EXPECT_EQ(window.pictureShown(), "ending");
    EXPECT_FALSE(window.timer);
    // GameOver marks a graduation as well as a death, so it cannot be used to tell the two apart;
    // here only the picture does.
    EXPECT_EQ(pet.GameOver, 1);
}

struct GrowthCase {
    // The age is the one reached by the birthday, not the one the pet starts from.
    std::int16_t age, culture;
    std::int16_t shape, stressStep;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GrowthCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const GrowthCase& c, std::ostream* out)
{
    *out << "age " << c.age << ", culture " << c.culture << ": shape " << c.shape << ", stress step "
         << c.stressStep;
}

class GrowUp : public testing::TestWithParam<GrowthCase> {};

TEST_P(GrowUp, BirthdayCultureDecidesShapeAndStressStep)
{
    const GrowthCase c = GetParam();
    PetRecord pet = livingPet();
    // One year short and one tick before the birthday, so a single tick reaches the age of the
    // case. For age 3 and culture 10 the pet starts at 2, turns 3 and gets shape 2 with step 1;
    // culture 9 gives shape 1 with step 2.
    pet.Age = static_cast<std::int16_t>(c.age - 1);
    pet.AgeTicks = rules::ticksPerYear - 1;
    pet.Culture = c.culture;
    pet.Shape = 7; // sentinels show whether the rule touched them
    pet.StressStep = 7;
    RecordingSurface window;
    passOneSecond(pet, window);
    EXPECT_EQ(pet.Shape, c.shape);
    EXPECT_EQ(pet.StressStep, c.stressStep);
}

// Each age at both sides of both bounds; ages without a rule keep what they had.
INSTANTIATE_TEST_SUITE_P(
    Table, GrowUp,
    testing::Values(
        GrowthCase{3, 4, 0, 3}, GrowthCase{3, 5, 1, 2}, GrowthCase{3, 9, 1, 2}, GrowthCase{3, 10, 2, 1},
        GrowthCase{4, 5, 0, 3}, GrowthCase{4, 6, 1, 2}, GrowthCase{4, 12, 1, 2}, GrowthCase{4, 13, 2, 1},
        GrowthCase{5, 6, 0, 3}, GrowthCase{5, 7, 1, 2}, GrowthCase{5, 19, 1, 2}, GrowthCase{5, 20, 2, 1},
        GrowthCase{6, 7, 0, 3}, GrowthCase{6, 8, 1, 2}, GrowthCase{6, 29, 1, 2}, GrowthCase{6, 30, 2, 1},
        GrowthCase{7, 9, 0, 3}, GrowthCase{7, 10, 1, 2}, GrowthCase{7, 39, 1, 2}, GrowthCase{7, 40, 2, 1},
        GrowthCase{8, 11, 0, 3}, GrowthCase{8, 12, 1, 2}, GrowthCase{8, 44, 1, 2}, GrowthCase{8, 45, 2, 1},
        GrowthCase{9, 14, 0, 3}, GrowthCase{9, 15, 1, 2}, GrowthCase{9, 54, 1, 2}, GrowthCase{9, 55, 2, 1},
        GrowthCase{3, -5, 0, 3}, GrowthCase{1, 50, 7, 7}, GrowthCase{2, 0, 7, 7}, GrowthCase{11, 50, 7, 7}),
    [](const testing::TestParamInfo<GrowthCase>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so a minus sign
        // is spelled out: age 3 with culture -5 becomes Age3CultureMinus5. Names must also be
        // unique, so no two cases may share both age and culture.
        const int culture = info.param.culture;
        return "Age" + std::to_string(info.param.age) + "Culture" + (culture < 0 ? "Minus" : "") +
               std::to_string(culture < 0 ? -culture : culture);
    });

} // namespace
