#include "support/piped_process.h"
#include "support/temp_folder.h"
#include "save/save_file.h"
#include "window/commands/failure_words.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

using namespace ponipuramu;

namespace {

// The results of one round's three saves, '1' or '0' each; empty when the racer is gone.
std::string roundResults(PipedProcess& racer)
{
    std::string results(3, '\0');
    for (std::size_t got = 0; got < results.size();) {
        const std::size_t more = racer.read(results.data() + got, results.size() - got);
        if (more == 0)
            return {};
        got += more;
    }
    return results;
}

// Two processes save to one save file at the same moments, round after round. Each save that
// succeeds is in the file or was followed by a later successful save; a save that fails has not
// changed the file; and no save fails because of the other, nor leaves a file behind.
TEST(RacingSaves, SavesAtOnceNeverCross)
{
    constexpr int rounds = 300;
    TempFolder folder;
    const std::array<std::string, 2> names = {"racer A", "racer B"};
    std::vector<PipedProcess> racers;
    for (const std::string& name : names) {
        racers.emplace_back(PONIPURAMU_SAVE_RACER, std::vector<std::filesystem::path>{folder.path(), name});
        ASSERT_TRUE(racers.back().started()) << "cannot start " << PONIPURAMU_SAVE_RACER;
    }
    int failures = 0;
    for (int round = 1; round <= rounds; ++round) {
        for (PipedProcess& racer : racers)
            ASSERT_TRUE(racer.write("s"));
        std::array<std::string, 2> results;
        for (std::size_t i = 0; i < racers.size(); ++i) {
            results[i] = roundResults(racers[i]);
            ASSERT_EQ(results[i].size(), 3u) << "round " << round << ": " << names[i] << " ended";
        }
        PetRecord pet;
        const Expected<> loaded = LoadData(pet, folder.path());
        ASSERT_TRUE(loaded.ok()) << "round " << round << ": " << sentence(loaded.error());
        ASSERT_EQ(pet.AgeTicks, round)
            << "round " << round << ": the file holds " << pet.PetName << " of round " << pet.AgeTicks;
        // Of the racer in the file, the last save of the round that succeeded, which must be its
        // last save of all, since a later success would have replaced it.
        const std::size_t owner = pet.PetName == names[0] ? 0 : 1;
        ASSERT_EQ(pet.PetName, names[owner]) << "round " << round;
        const std::string& own = results[owner];
        ASSERT_EQ(own[static_cast<std::size_t>(pet.HungerTicks)], '1')
            << "round " << round << ": the file holds " << pet.PetName << "'s save " << pet.HungerTicks
            << ", which reported a failure";
        ASSERT_EQ(own.find('1', static_cast<std::size_t>(pet.HungerTicks) + 1), std::string::npos)
            << "round " << round << ": " << pet.PetName << "'s later successful save is not in the file";
        for (const std::string& result : results)
            for (char saved : result)
                failures += saved == '0';
    }
    for (PipedProcess& racer : racers)
        EXPECT_TRUE(racer.finish());
    EXPECT_EQ(failures, 0) << "of " << rounds * 6 << " saves";
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left, std::set<std::string>{"data.brizel"});
}

} // namespace
