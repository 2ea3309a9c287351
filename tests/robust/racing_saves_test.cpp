#include "fakes/temp_folder.h"
#include "save/save_file.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fcntl.h>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A racer process with a pipe to its input and one from its output.
struct Racer {
    pid_t pid = -1;
    int commands = -1;
    int results = -1;
};

Racer startRacer(const std::filesystem::path& folder, const std::string& name)
{
    // Close-on-exec, so that the other racer holds no end of them and each sees its own end.
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    std::string racer = PONIPURAMU_SAVE_RACER;
    std::string where = folder.string();
    std::string called = name;
    char* argv[] = {racer.data(), where.data(), called.data(), nullptr};
    Racer started;
    if (posix_spawn(&started.pid, racer.c_str(), &actions, nullptr, argv, environ) != 0)
        started.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    started.commands = in[1];
    started.results = out[0];
    return started;
}

// The results of one round's three saves, '1' or '0' each; empty when the racer is gone.
std::string roundResults(const Racer& racer)
{
    std::string results(3, '\0');
    std::size_t got = 0;
    while (got < results.size()) {
        const ssize_t n = ::read(racer.results, results.data() + got, results.size() - got);
        if (n <= 0)
            return {};
        got += static_cast<std::size_t>(n);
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
    std::array<Racer, 2> racers;
    for (std::size_t i = 0; i < racers.size(); ++i) {
        racers[i] = startRacer(folder.path(), names[i]);
        ASSERT_GT(racers[i].pid, 0) << "cannot start " << PONIPURAMU_SAVE_RACER;
    }
    int failures = 0;
    for (int round = 1; round <= rounds; ++round) {
        for (const Racer& racer : racers)
            ASSERT_EQ(::write(racer.commands, "s", 1), 1);
        std::array<std::string, 2> results;
        for (std::size_t i = 0; i < racers.size(); ++i) {
            results[i] = roundResults(racers[i]);
            ASSERT_EQ(results[i].size(), 3u) << "round " << round << ": " << names[i] << " ended";
        }
        PetRecord pet;
        const FileOutcome loaded = LoadData(pet, folder.path());
        ASSERT_TRUE(loaded.ok()) << "round " << round << ": " << loaded.message;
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
    for (Racer& racer : racers) {
        ::close(racer.commands);
        int status = 0;
        ASSERT_EQ(::waitpid(racer.pid, &status, 0), racer.pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ::close(racer.results);
    }
    EXPECT_EQ(failures, 0) << "of " << rounds * 6 << " saves";
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left, std::set<std::string>{"data.brizel"});
}

} // namespace
