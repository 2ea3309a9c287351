#include "support/temp_folder.h"
#include "save/save_file.h"
#include "window/commands/failure_words.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <array>
#include <set>
#include <string>

using namespace ponipuramu;

namespace {

#ifdef _WIN32
// A racer process with a pipe to its input and one from its output.
struct Racer {
    HANDLE process = nullptr;
    HANDLE commands = nullptr;
    HANDLE results = nullptr;
};

Racer startRacer(const std::filesystem::path& folder, const std::string& name)
{
    // Only the racer's own ends are inherited, so that each racer sees its own end of input.
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE in[2], out[2];
    if (!CreatePipe(&in[0], &in[1], &inherited, 0) || !CreatePipe(&out[0], &out[1], &inherited, 0))
        return {};
    SetHandleInformation(in[1], HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(out[0], HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in[0];
    startup.hStdOutput = out[1];
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    std::wstring command = L"\"" + std::filesystem::path(PONIPURAMU_SAVE_RACER).wstring() + L"\" \"" +
                           folder.wstring() + L"\" \"" + std::filesystem::path(name).wstring() + L"\"";
    PROCESS_INFORMATION started{};
    Racer racer;
    if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                       &started)) {
        CloseHandle(started.hThread);
        racer.process = started.hProcess;
    }
    CloseHandle(in[0]);
    CloseHandle(out[1]);
    racer.commands = in[1];
    racer.results = out[0];
    return racer;
}

bool started(const Racer& racer)
{
    return racer.process != nullptr;
}

bool sendRound(const Racer& racer)
{
    DWORD written = 0;
    return WriteFile(racer.commands, "s", 1, &written, nullptr) && written == 1;
}

std::size_t readSome(const Racer& racer, char* bytes, std::size_t size)
{
    DWORD got = 0;
    return ReadFile(racer.results, bytes, static_cast<DWORD>(size), &got, nullptr) ? got : 0;
}

// Ends its input and returns whether it then ended well.
bool finish(Racer& racer)
{
    CloseHandle(racer.commands);
    DWORD code = 1;
    const bool ended = WaitForSingleObject(racer.process, 60000) == WAIT_OBJECT_0 &&
                       GetExitCodeProcess(racer.process, &code) && code == 0;
    CloseHandle(racer.process);
    CloseHandle(racer.results);
    return ended;
}
#else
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

bool started(const Racer& racer)
{
    return racer.pid > 0;
}

bool sendRound(const Racer& racer)
{
    return ::write(racer.commands, "s", 1) == 1;
}

std::size_t readSome(const Racer& racer, char* bytes, std::size_t size)
{
    const ssize_t got = ::read(racer.results, bytes, size);
    return got > 0 ? static_cast<std::size_t>(got) : 0;
}

// Ends its input and returns whether it then ended well.
bool finish(Racer& racer)
{
    ::close(racer.commands);
    int status = 0;
    const bool ended =
        ::waitpid(racer.pid, &status, 0) == racer.pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    ::close(racer.results);
    return ended;
}
#endif

// The results of one round's three saves, '1' or '0' each; empty when the racer is gone.
std::string roundResults(const Racer& racer)
{
    std::string results(3, '\0');
    for (std::size_t got = 0; got < results.size();) {
        const std::size_t more = readSome(racer, results.data() + got, results.size() - got);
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
    std::array<Racer, 2> racers;
    for (std::size_t i = 0; i < racers.size(); ++i) {
        racers[i] = startRacer(folder.path(), names[i]);
        ASSERT_TRUE(started(racers[i])) << "cannot start " << PONIPURAMU_SAVE_RACER;
    }
    int failures = 0;
    for (int round = 1; round <= rounds; ++round) {
        for (const Racer& racer : racers)
            ASSERT_TRUE(sendRound(racer));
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
    for (Racer& racer : racers)
        EXPECT_TRUE(finish(racer));
    EXPECT_EQ(failures, 0) << "of " << rounds * 6 << " saves";
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left, std::set<std::string>{"data.brizel"});
}

} // namespace
