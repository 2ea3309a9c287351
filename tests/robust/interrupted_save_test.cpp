#include "support/pet_printers.h"
#include "support/temp_folder.h"
#include "save/save_file.h"
#include "two_pets.h"
#include "window/commands/failure_words.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace ponipuramu;

namespace {

// Starts the looper saving into the folder and returns once it has begun.
pid_t startSaving(const std::filesystem::path& folder)
{
    int started[2];
    if (::pipe(started) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, started[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, started[0]);
    std::string looper = PONIPURAMU_SAVE_LOOPER;
    std::string where = folder.string();
    char* argv[] = {looper.data(), where.data(), nullptr};
    pid_t child = -1;
    if (posix_spawn(&child, looper.c_str(), &actions, nullptr, argv, environ) != 0)
        child = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(started[1]);
    char signal;
    if (child > 0 && ::read(started[0], &signal, 1) != 1)
        child = -1;
    ::close(started[0]);
    return child;
}

// A save killed at any moment leaves the save file whole, holding the pet before the save or
// the pet after it; a temporary file it leaves is not read at start-up and the next save
// replaces it.
TEST(InterruptedSave, AKilledSaveLeavesTheOldPetOrTheNewAndNoClutter)
{
    constexpr int kills = 300;
    TempFolder folder;
    ASSERT_TRUE(SaveData(twoPets[0], folder.path()).ok());
    std::mt19937 random(6);
    std::uniform_int_distribution<int> microseconds(0, 5000);
    int seen[2] = {0, 0};
    int leftOver = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const pid_t child = startSaving(folder.path());
        ASSERT_GT(child, 0) << "cannot start " << PONIPURAMU_SAVE_LOOPER;
        // Where in a save the kill lands is what the random wait chooses; the checks below do
        // not depend on it.
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the looper stopped by itself with " << WEXITSTATUS(status);

        const std::set<std::string> names = namesIn(folder.path());
        ASSERT_TRUE(names.count("data.brizel")) << "kill " << kill << ": the save file is gone";
        PetRecord pet;
        const Expected<> loaded = LoadData(pet, folder.path());
        ASSERT_TRUE(loaded.ok()) << "kill " << kill << ": " << sentence(loaded.error());
        ASSERT_TRUE(pet == twoPets[0] || pet == twoPets[1])
            << "kill " << kill << ": a torn pet " << pet.PetName;
        ++seen[pet == twoPets[0] ? 0 : 1];
        if (names.size() > 1) {
            ++leftOver;
            ASSERT_EQ(names.size(), 2u) << "kill " << kill << ": more than one stray file";
        }
    }
    std::printf("%d kills: old pet %d, new pet %d, a stray temporary file after %d\n", kills, seen[0],
                seen[1], leftOver);

    ASSERT_TRUE(SaveData(twoPets[1], folder.path()).ok());
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"data.brizel"});
    PetRecord pet;
    ASSERT_TRUE(LoadData(pet, folder.path()).ok());
    EXPECT_EQ(pet, twoPets[1]);
}

} // namespace
