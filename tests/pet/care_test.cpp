/*
 * Checks what a meal, a play and a study do to a pet, at ordinary values, at and below zero, and
 * at the ends of the 16-bit range. Each case runs one command on its own PetRecord and a fresh
 * RecordingSurface, then reads both. The label map is compared whole, so a command that wrote a
 * second label would fail too.
 */
#include "fakes/recording_surface.h"
#include "pet/care.h"

#include <gtest/gtest.h>

#include <map>

using namespace ponipuramu;

namespace {

using Labels = std::map<Label, std::string>;

struct MealCase {
    std::int16_t hunger;
    std::int16_t expectedHunger, expectedStress;
    const char* message; // what the message line shows afterwards
};

TEST(Meal, FeedsAndPenalisesOverfeeding)
{
    // Hunger 3 is the least that takes a meal without penalty: 3 - 3 = 0 and stress stays 1. At 2
    // the pet objects, hunger becomes 0 and stress 1 + 2 = 3. At -32768 a difference wrapped to 16
    // bits would be 32765, a starving pet, instead of 0.
    const MealCase cases[] = {
        {0, 0, 3, "嫌がってます"},     {2, 0, 3, "嫌がってます"},      {3, 0, 1, "ご飯を食べました"},
        {8, 5, 1, "ご飯を食べました"}, {-32768, 0, 3, "嫌がってます"},
    };
    for (const MealCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "a meal at hunger " << c.hunger);
        PetRecord pet;
        pet.Hunger = c.hunger;
        // Both clocks start away from zero, so that one being cleared and the other left alone can
        // be told apart.
        pet.HungerTicks = 250;
        pet.Stress = 1;
        pet.StressTicks = 700;
        RecordingSurface window;
        feed(pet, window);
        EXPECT_EQ(pet.Hunger, c.expectedHunger);
        EXPECT_EQ(pet.Stress, c.expectedStress);
        EXPECT_EQ(pet.HungerTicks, 0);
        EXPECT_EQ(pet.StressTicks, 700); // a meal never touches the stress clock
        EXPECT_EQ(window.labels, (Labels{{Label::Message, c.message}}));
    }
}

TEST(Meal, OverfeedingSaturatesStress)
{
    PetRecord pet;
    // The penalty of 2 would make 32768, one past the 16-bit maximum; wrapped, it would turn the
    // worst stress into a negative one.
    pet.Stress = 32766;
    RecordingSurface window;
    feed(pet, window);
    EXPECT_EQ(pet.Stress, 32767);
}

struct PlayCase {
    std::int16_t stress, step, culture;
    std::int16_t expectedStress, expectedCulture;
};

TEST(Play, EasesStressCostsCultureAndFloorsBothAtZero)
{
    // The two floors work apart: in the second case stress 1 - 2 is held at 0 while culture still
    // falls from 10 to 8.
    const PlayCase cases[] = {
        {5, 2, 10, 3, 8},          {1, 2, 10, 0, 8}, // stress below the step
        {5, 3, 1, 2, 0},                             // culture 1
        {5, 1, 0, 4, 0},                             // culture 0
        {-7, 1, -9, 0, 0},                           // stored negatives are lifted too
        {-32768, 3, -32768, 0, 0},
    };
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "play at stress " << c.stress << ", stress step " << c.step
                                        << " and culture " << c.culture);
        PetRecord pet;
        pet.Stress = c.stress;
        pet.StressStep = c.step;
        pet.Culture = c.culture;
        pet.StressTicks = 900;
        RecordingSurface window;
        play(pet, window);
        EXPECT_EQ(pet.Stress, c.expectedStress);
        EXPECT_EQ(pet.Culture, c.expectedCulture);
        EXPECT_EQ(pet.StressTicks, 0);
        EXPECT_EQ(window.labels, (Labels{{Label::Message, "遊びました"}}));
    }
}

struct StudyCase {
    const char* what;
    std::int16_t culture, stress, step;
    std::int16_t expectedCulture, expectedStress;
    bool dies;
};

// Study raises culture by two and stress by the step, and keeps its message when it kills.
TEST(Study, RaisesCultureAndStressAndKillsOnlyAStressAtOrBelowZero)
{
    // Death is judged on the stress after the step is added: -1 + 1 = 0 kills, 9 + 3 = 12 does
    // not. Were 32767 + 1 to wrap, it would be negative and kill the pet.
    const StudyCase cases[] = {
        {"both rise", 4, 3, 2, 6, 5, false},
        {"stress past ten: the next tick decides", 0, 9, 3, 2, 12, false},
        {"both saturate at the top", 32767, 32767, 1, 32767, 32767, false},
        {"stress 0 and no step", 0, 0, 0, 2, 0, true},
        {"stress ends at 0", 0, -1, 1, 2, 0, true},
        {"stress stays below 0", 0, -5, 2, 2, -3, true},
    };
    for (const StudyCase& c : cases) {
        SCOPED_TRACE(c.what);
        PetRecord pet;
        pet.Culture = c.culture;
        pet.CultureTicks = 1000;
        pet.Stress = c.stress;
        pet.StressStep = c.step;
        RecordingSurface window;
        study(pet, window);
        EXPECT_EQ(pet.Culture, c.expectedCulture);
        EXPECT_EQ(pet.CultureTicks, 0);
        EXPECT_EQ(pet.Stress, c.expectedStress);
        EXPECT_EQ(window.labels, (Labels{{Label::Message, "嫌々勉強しました"}}));
        EXPECT_EQ(pet.GameOver, c.dies ? 1 : 0);
        EXPECT_EQ(window.timer, !c.dies);
        EXPECT_EQ(window.pictureShown(), c.dies ? "dead" : "none");
    }
}

} // namespace
