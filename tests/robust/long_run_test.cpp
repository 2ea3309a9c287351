#include "support/pet_fields.h"
#include "support/pet_printers.h"
#include "fakes/quiet_surface.h"
#include "support/temp_folder.h"
#include "pet/care.h"
#include "pet/life.h"
#include "pet/rules.h"
#include "save/save_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>

using namespace ponipuramu;
using namespace ponipuramu::rules;

namespace {

constexpr std::int16_t top = 32767;

std::int16_t plusOne(std::int16_t value)
{
    return value == top ? top : static_cast<std::int16_t>(value + 1);
}

// What the rules promise between events. Hunger, Culture and Stress stay at 0 or more once
// they are there; a value loaded negative may stay negative until a rule of its own clamps it.
class Invariants {
  public:
    explicit Invariants(const PetRecord& loaded)
        : hungerSettled_(loaded.Hunger >= 0), cultureSettled_(loaded.Culture >= 0),
          stressSettled_(loaded.Stress >= 0)
    {
    }

    // Returns the first broken promise, or the empty text.
    std::string afterTick(const PetRecord& before, const PetRecord& after)
    {
        if (after.AgeTicks >= ticksPerYear || after.HungerTicks >= ticksPerHunger ||
            after.CultureTicks >= ticksPerCultureLoss)
            return "a tick counter reached its threshold";
        const std::int16_t counted = plusOne(before.StressTicks);
        if (after.StressTicks != counted && !(after.StressTicks == 0 && counted >= ticksPerStressRelief))
            return "StressTicks neither counted on, nor stayed at the top, nor was relieved";
        if (after.Age < before.Age)
            return "Age went backwards";
        if (plusOne(before.CultureTicks) >= ticksPerCultureLoss)
            cultureSettled_ = true; // the culture loss clamps at 0
        if (after.StressTicks == 0 && counted >= ticksPerStressRelief)
            stressSettled_ = true; // the stress relief clamps at 0
        return settled(after);
    }

    std::string afterMeal(const PetRecord& after)
    {
        hungerSettled_ = true;
        return settled(after);
    }

    std::string afterPlay(const PetRecord& after)
    {
        stressSettled_ = cultureSettled_ = true;
        if (after.StressTicks != 0)
            return "play left StressTicks counting";
        return settled(after);
    }

    std::string afterStudy(const PetRecord& before, const PetRecord& after)
    {
        // Only a loaded negative step lowers stress by studying; the study then ends the pet.
        if (before.StressStep < 0 && after.Stress < 0)
            stressSettled_ = false;
        if (after.Stress <= 0 && after.GameOver != 1)
            return "study left a pet without stress alive";
        return settled(after);
    }

  private:
    std::string settled(const PetRecord& pet) const
    {
        if (hungerSettled_ && pet.Hunger < 0)
            return "Hunger fell below 0";
        if (cultureSettled_ && pet.Culture < 0)
            return "Culture fell below 0";
        if (stressSettled_ && pet.Stress < 0)
            return "Stress fell below 0";
        return "";
    }

    bool hungerSettled_;
    bool cultureSettled_;
    bool stressSettled_;
};

// Values at the 16-bit edges and at the rules' thresholds.
constexpr std::array<std::int16_t, 19> edges{-32768,
                                             -32767,
                                             -3,
                                             -1,
                                             0,
                                             1,
                                             2,
                                             reliefHungerBelow,
                                             deadlyLevel - 1,
                                             deadlyLevel,
                                             ticksPerHunger - 1,
                                             ticksPerHunger,
                                             ticksPerStressRelief - 1,
                                             ticksPerStressRelief,
                                             ticksPerCultureLoss - 1,
                                             ticksPerYear - 1,
                                             ticksPerYear,
                                             32766,
                                             32767};

// A record whose every number is an edge or, now and then, any 16-bit value.
PetRecord edgeRecord(std::mt19937& random)
{
    std::uniform_int_distribution<std::size_t> pick(0, edges.size() - 1);
    std::uniform_int_distribution<int> any(-32768, 32767);
    std::bernoulli_distribution edge(0.8);
    PetRecord pet;
    pet.PetName = "ぽにぷら";
    for (const PetNumber& number : petNumbers)
        pet.*number.field = static_cast<std::int16_t>(edge(random) ? edges[pick(random)] : any(random));
    return pet;
}

// Brings the record in the way a player's file does: written, then read back.
PetRecord loadedFromFile(const PetRecord& stored, const TempFolder& folder)
{
    EXPECT_TRUE(SaveData(stored, folder.path()).ok());
    PetRecord pet;
    EXPECT_TRUE(LoadData(pet, folder.path()).ok());
    EXPECT_EQ(pet, stored);
    return pet;
}

enum class Care { Meal, Play, Study };
constexpr std::array<Care, 3> cares{Care::Meal, Care::Play, Care::Study};

// One action clicked again and again, as a player may while the clock is stopped.
void click(PetRecord& pet, Care care, int clicks, Invariants& invariants, QuietSurface& window)
{
    for (int click = 0; click < clicks; ++click) {
        const PetRecord before = pet;
        std::string broken;
        switch (care) {
        case Care::Meal:
            feed(pet, window);
            broken = invariants.afterMeal(pet);
            break;
        case Care::Play:
            play(pet, window);
            broken = invariants.afterPlay(pet);
            break;
        case Care::Study:
            study(pet, window);
            broken = invariants.afterStudy(before, pet);
            break;
        }
        ASSERT_EQ(broken, "") << "click " << click << "\nbefore: " << fieldsInALine(before)
                              << "\nafter:  " << fieldsInALine(pet);
    }
}

// Runs the pet through the ticks with now and then a burst of clicks, checking the rules after
// every event.
void live(PetRecord& pet, Invariants& invariants, long ticks, double careRate, std::mt19937& random)
{
    QuietSurface window;
    std::bernoulli_distribution caresNow(careRate);
    std::uniform_int_distribution<std::size_t> which(0, cares.size() - 1);
    std::uniform_int_distribution<int> clicks(1, 30);
    for (long tick = 0; tick < ticks; ++tick) {
        const PetRecord before = pet;
        passOneSecond(pet, window);
        ASSERT_EQ(invariants.afterTick(before, pet), "")
            << "tick " << tick << "\nbefore: " << fieldsInALine(before) << "\nafter:  " << fieldsInALine(pet);
        if (caresNow(random)) {
            SCOPED_TRACE("after tick " + std::to_string(tick));
            click(pet, cares[which(random)], clicks(random), invariants, window);
            if (testing::Test::HasFatalFailure())
                return;
        }
    }
}

// A million ticks in stretches. Each stretch loads from a save file a record of edge values with
// one field at an end of the 16-bit range, clicks one care action on it a number of times, and
// lets the clock run with care at one of three rates; every field, end and action takes a turn.
TEST(LongRun, AMillionTicksFromEdgeValuesKeepTheRules)
{
    constexpr std::array<std::int16_t, 4> ends{-32768, -32767, 32766, 32767};
    constexpr std::array<double, 3> careRates{0.0, 0.001, 0.05};
    constexpr long ticksEach = 1000000 / (petNumbers.size() * ends.size() * cares.size()) + 1;
    std::mt19937 random(20261220);
    std::uniform_int_distribution<int> clicks(1, 30);
    TempFolder folder;
    QuietSurface window;
    int stretch = 0;
    for (const PetNumber& number : petNumbers)
        for (std::int16_t end : ends)
            for (Care care : cares) {
                PetRecord stored = edgeRecord(random);
                stored.*number.field = end;
                PetRecord pet = loadedFromFile(stored, folder);
                SCOPED_TRACE("stretch " + std::to_string(stretch) + " loaded " + fieldsInALine(pet));
                Invariants invariants(pet);
                click(pet, care, clicks(random), invariants, window);
                live(pet, invariants, ticksEach,
                     careRates[static_cast<std::size_t>(stretch) % careRates.size()], random);
                if (HasFatalFailure())
                    return;
                ++stretch;
            }
}

// Eleven hours of a pet fed only when very hungry and never played with: StressTicks stops at
// the top instead of wrapping to a negative count, and the first meal that takes hunger below the
// level of relief lets the next tick relieve at once.
TEST(LongRun, StressTicksOfAHungryPetStopAtTheTop)
{
    PetRecord stored;
    stored.PetName = "ぽにぷら";
    stored.Hunger = reliefHungerBelow;
    stored.Stress = 8;
    stored.StressStep = 2;
    TempFolder folder;
    PetRecord pet = loadedFromFile(stored, folder);
    QuietSurface window;
    std::int16_t highest = 0;
    for (long tick = 0; tick < 40000; ++tick) {
        passOneSecond(pet, window);
        ASSERT_GE(pet.StressTicks, highest) << "tick " << tick;
        highest = pet.StressTicks;
        if (pet.Hunger >= reliefHungerBelow + mealHunger)
            feed(pet, window); // back to the level of relief: never below, so never relieved
    }
    EXPECT_EQ(pet.StressTicks, top);
    EXPECT_EQ(pet.Stress, 8);

    feed(pet, window);
    passOneSecond(pet, window);
    EXPECT_EQ(pet.StressTicks, 0);
    EXPECT_EQ(pet.Stress, 7);
}

} // namespace
