#include "window/commands/copy_guard.h"

#include "support/temp_folder.h"
#include "support/window_printers.h"
#include "window/commands/already_running.h"
#include "window/commands/failure_words.h"
#include "window/commands/game_folders.h"
#include "window/commands/start_up.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <limits>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace ponipuramu;

namespace {

using Lock = CopyGuard::Lock;

// A backend whose lock came to a given end and whose running copy answers or not.
class FakeGuard : public CopyGuard {
  public:
    FakeGuard(Lock lock, bool answers) : lock_(lock), answers_(answers) {}

    Lock lock() const override { return lock_; }
    Error whyUnavailable() const override
    {
        return systemError("stat", posixCode(ENOSYS), "/games/ponipuramu");
    }
    bool askToRaise(std::chrono::milliseconds wait) override
    {
        waits.push_back(wait);
        return answers_;
    }

    std::vector<std::chrono::milliseconds> waits;

  private:
    Lock lock_;
    bool answers_;
};

struct StartCase {
    const char* name;
    Lock lock;
    bool answers;
    StartOnFolder start;
    bool asks;
    bool warns;
};

void PrintTo(const StartCase& c, std::ostream* out)
{
    *out << c.name;
}

class StartOnFolderTest : public testing::TestWithParam<StartCase> {};

} // namespace

// Only a start that finds the lock held asks the running copy, for five seconds; one that can take
// no lock plays and says why on standard error.
TEST_P(StartOnFolderTest, PlaysOrAsksTheRunningCopy)
{
    const StartCase& c = GetParam();
    FakeGuard guard(c.lock, c.answers);
    testing::internal::CaptureStderr();
    EXPECT_EQ(startOnFolder(guard), c.start);
    const std::string said = testing::internal::GetCapturedStderr();
    using Waits = std::vector<std::chrono::milliseconds>;
    EXPECT_EQ(guard.waits, c.asks ? Waits{std::chrono::seconds(5)} : Waits{});
    if (c.warns)
        EXPECT_EQ(said, "ponipuramu: playing without the guard against a second copy: "
                        "/games/ponipuramu: stat: Function not implemented\n");
    else
        EXPECT_EQ(said, "");
}

INSTANTIATE_TEST_SUITE_P(
    Locks, StartOnFolderTest,
    testing::Values(StartCase{"Taken", Lock::Taken, true, StartOnFolder::Play, false, false},
                    StartCase{"HeldAndAnswered", Lock::HeldByRunningCopy, true,
                              StartOnFolder::RunningCopyRaised, true, false},
                    StartCase{"HeldAndSilent", Lock::HeldByRunningCopy, false,
                              StartOnFolder::RunningCopySilent, true, false},
                    StartCase{"Unavailable", Lock::Unavailable, true, StartOnFolder::Play, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A start ends before its window with the box its case needs: none when the running copy raised
// its window, the already-running box when that copy was silent.
TEST(StartUp, ALaterStartEndsBeforeItsWindowAndSaysSoOnlyWhenTheRunningCopyIsSilent)
{
    const std::filesystem::path folder = "/games/ponipuramu";
    FakeGuard taken(Lock::Taken, true), unavailable(Lock::Unavailable, true);
    FakeGuard raised(Lock::HeldByRunningCopy, true), silent(Lock::HeldByRunningCopy, false);
    testing::internal::CaptureStderr();
    EXPECT_EQ(keepOutSecondCopy(taken, folder), std::nullopt);
    EXPECT_EQ(keepOutSecondCopy(unavailable, folder), std::nullopt);
    static_cast<void>(testing::internal::GetCapturedStderr());
    EXPECT_EQ(keepOutSecondCopy(raised, folder), (EndBeforeWindow{"", 0}));
    EXPECT_EQ(keepOutSecondCopy(silent, folder), (EndBeforeWindow{alreadyRunningMessage(folder), 0}));
}

// Folders not found end the start with their reason and status 1; found, the save folder is made
// before the guard takes its lock on it.
TEST(StartUp, FoldersNotFoundEndTheStartAndFoundOnesHaveTheirSaveFolderMade)
{
    const Error notFound =
        programFolderNotFound(systemError("readlink", posixCode(ENOENT), "/proc/self/exe"));
    EXPECT_EQ(prepareFolders(notFound), (EndBeforeWindow{sentence(notFound), 1}));
    EXPECT_EQ(sentence(notFound), "プログラムのフォルダが見つかりません（/proc/self/exe: " +
                                      systemText(posixCode(ENOENT)) + "）。");
    TempFolder root;
    const std::filesystem::path save = root.path() / "data" / "ponipuramu";
    EXPECT_EQ(prepareFolders(GameFolders{root.path(), save}), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(save));
}

namespace {

// A platform that records the start's steps, whose folders, guard and window come to given ends.
class FakePlatform : public StartingPlatform {
  public:
    FakePlatform(Expected<GameFolders> found, FakeGuard guard, WindowEnd end)
        : found_(std::move(found)), guard_(std::move(guard)), end_(end)
    {
    }

    Expected<GameFolders> lookUpFolders() override
    {
        steps.push_back("folders");
        return found_;
    }
    CopyGuard& guardFolder(const std::filesystem::path& saveFolder) override
    {
        // The lock is taken on the folder, which the start has made by then.
        const bool made = std::filesystem::is_directory(saveFolder);
        steps.push_back((made ? "guard " : "guard before its folder is made: ") +
                        saveFolder.filename().string());
        return guard_;
    }
    void showStartMessage(const std::string& message) override { steps.push_back("box " + message); }
    WindowEnd playInWindow(const GameFolders& folders) override
    {
        steps.push_back("window " + folders.save.filename().string());
        return end_;
    }

    std::vector<std::string> steps;

  private:
    Expected<GameFolders> found_;
    FakeGuard guard_;
    WindowEnd end_;
};

struct GameStart {
    const char* name;
    bool found;
    Lock lock;
    bool answers;
    WindowEnd end;
    std::vector<std::string> steps; // with SAVE for the already-running box of the save folder
    int status;
};

void PrintTo(const GameStart& c, std::ostream* out)
{
    *out << c.name;
}

class StartGameTest : public testing::TestWithParam<GameStart> {};

} // namespace

// Every platform's start takes its steps in one order and ends with one status: a start that
// finds no folders or meets a running copy opens no window, and a failed save at closing ends the
// program with 1 whatever the toolkit said.
TEST_P(StartGameTest, TakesTheStepsInOrderAndEndsWithTheStatus)
{
    const GameStart& c = GetParam();
    TempFolder root;
    const GameFolders folders{root.path(), root.path() / "saves"};
    FakePlatform platform(
        c.found ? Expected<GameFolders>(folders)
                : Expected<GameFolders>(dataHomeNotFound({.kind = Error::Kind::Unset, .detail = "HOME"})),
        FakeGuard(c.lock, c.answers), c.end);
    testing::internal::CaptureStderr();
    EXPECT_EQ(startGame(platform), c.status);
    static_cast<void>(testing::internal::GetCapturedStderr());
    std::vector<std::string> steps = c.steps;
    for (std::string& step : steps)
        if (step == "box SAVE")
            step = "box " + alreadyRunningMessage(folders.save);
    EXPECT_EQ(platform.steps, steps);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, StartGameTest,
    testing::Values(
        GameStart{"NoFolders",
                  false,
                  Lock::Taken,
                  true,
                  {},
                  {"folders", "box データの保存先が見つかりません（HOME もありません）。"},
                  1},
        GameStart{
            "RunningCopyRaised", true, Lock::HeldByRunningCopy, true, {}, {"folders", "guard saves"}, 0},
        GameStart{"RunningCopySilent",
                  true,
                  Lock::HeldByRunningCopy,
                  false,
                  {},
                  {"folders", "guard saves", "box SAVE"},
                  0},
        GameStart{
            "Plays", true, Lock::Taken, true, {0, false}, {"folders", "guard saves", "window saves"}, 0},
        GameStart{"PlaysWithoutAGuard",
                  true,
                  Lock::Unavailable,
                  true,
                  {0, false},
                  {"folders", "guard saves", "window saves"},
                  0},
        GameStart{"ToolkitFailed",
                  true,
                  Lock::Taken,
                  true,
                  {2, false},
                  {"folders", "guard saves", "window saves"},
                  2},
        GameStart{"FinalSaveFailed",
                  true,
                  Lock::Taken,
                  true,
                  {0, true},
                  {"folders", "guard saves", "window saves"},
                  1}),
    [](const auto& info) { return std::string(info.param.name); });

// One name for one folder of one user, another for any other, and each fits a socket's address
// (107 bytes) and a mutex's name (no backslash).
TEST(CopyGuardName, TellsFoldersAndUsersApartAndFitsEveryTransport)
{
    constexpr std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
    const std::set<std::string> names{
        copyGuardName({1, 2}, 3),  copyGuardName({2, 1}, 3),  copyGuardName({1, 2}, 4),
        copyGuardName({12, 3}, 4), copyGuardName({1, 23}, 4), copyGuardName({most, most}, most),
    };
    EXPECT_EQ(names.size(), 6u);
    EXPECT_EQ(copyGuardName({1, 2}, 3), copyGuardName({1, 2}, 3));
    for (const std::string& name : names) {
        EXPECT_LE(name.size(), 107u) << name;
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-"), std::string::npos) << name;
    }
}
