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
    const MealCase cases[] = {
        {0, 0, 3, "嫌がってます"},     {2, 0, 3, "嫌がってます"},      {3, 0, 1, "ご飯を食べました"},
        {8, 5, 1, "ご飯を食べました"}, {-32768, 0, 3, "嫌がってます"},
    };
    for (const MealCase& c : cases) {
        PetRecord pet;
        pet.Hunger = c.hunger;
        pet.HungerTicks = 250;
        pet.Stress = 1;
        pet.StressTicks = 700;
        RecordingSurface window;
        feed(pet, window);
        EXPECT_EQ(pet.Hunger, c.expectedHunger) << c.hunger;
        EXPECT_EQ(pet.Stress, c.expectedStress) << c.hunger;
        EXPECT_EQ(pet.HungerTicks, 0);
        EXPECT_EQ(pet.StressTicks, 700); // a meal never touches the stress clock
        EXPECT_EQ(window.labels, (Labels{{Label::Message, c.message}})) << c.hunger;
    }
}

TEST(Meal, OverfeedingSaturatesStress)
{
    PetRecord pet;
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
    const PlayCase cases[] = {
        {5, 2, 10, 3, 8},          {1, 2, 10, 0, 8}, // stress below the step
        {5, 3, 1, 2, 0},                             // culture 1
        {5, 1, 0, 4, 0},                             // culture 0
        {-7, 1, -9, 0, 0},                           // stored negatives are lifted too
        {-32768, 3, -32768, 0, 0},
    };
    for (const PlayCase& c : cases) {
        PetRecord pet;
        pet.Stress = c.stress;
        pet.StressStep = c.step;
        pet.Culture = c.culture;
        pet.StressTicks = 900;
        RecordingSurface window;
        play(pet, window);
        EXPECT_EQ(pet.Stress, c.expectedStress) << c.stress << "/" << c.step << "/" << c.culture;
        EXPECT_EQ(pet.Culture, c.expectedCulture) << c.stress << "/" << c.step << "/" << c.culture;
        EXPECT_EQ(pet.StressTicks, 0);
        EXPECT_EQ(window.labels, (Labels{{Label::Message, "遊びました"}}));
    }
}

TEST(Study, RaisesCultureAndStress)
{
    PetRecord pet;
    pet.Culture = 4;
    pet.CultureTicks = 1000;
    pet.Stress = 3;
    pet.StressStep = 2;
    RecordingSurface window;
    study(pet, window);
    EXPECT_EQ(pet.Culture, 6);
    EXPECT_EQ(pet.CultureTicks, 0);
    EXPECT_EQ(pet.Stress, 5);
    EXPECT_EQ(pet.GameOver, 0);
    EXPECT_EQ(window.labels, (Labels{{Label::Message, "嫌々勉強しました"}}));
}

TEST(Study, CanLiftStressToTenWithoutKilling)
{
    PetRecord pet;
    pet.Stress = 9;
    pet.StressStep = 3;
    RecordingSurface window;
    study(pet, window);
    EXPECT_EQ(pet.Stress, 12);
    EXPECT_EQ(pet.GameOver, 0); // the next tick decides
}

struct StudyDeathCase {
    std::int16_t stress, step;
};

TEST(Study, KillsWhenStressEndsAtZeroOrLessAndKeepsItsMessage)
{
    const StudyDeathCase cases[] = {{0, 0}, {-5, 2}, {-1, 1}};
    for (const StudyDeathCase& c : cases) {
        PetRecord pet;
        pet.Stress = c.stress;
        pet.StressStep = c.step;
        RecordingSurface window;
        study(pet, window);
        EXPECT_EQ(window.labels, (Labels{{Label::Message, "嫌々勉強しました"}})) << c.stress << "/" << c.step;
        EXPECT_EQ(window.pictureShown(), "dead");
        EXPECT_FALSE(window.timer);
        EXPECT_EQ(pet.GameOver, 1);
    }
}

TEST(Study, CultureSaturatesAtTheTop)
{
    PetRecord pet;
    pet.Culture = 32767;
    pet.Stress = 32767;
    pet.StressStep = 1;
    RecordingSurface window;
    study(pet, window);
    EXPECT_EQ(pet.Culture, 32767);
    EXPECT_EQ(pet.Stress, 32767);
}

} // namespace
