// A save waits long on a slow disk between writing its file and putting it in place. Another
// copy's save made meanwhile must not be replaced unseen.
#include "support/bytes.h"
#include "support/save_text.h"
#include "support/temp_folder.h"
#include "save/save_file.h"
#include "window/commands/failure_words.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace ponipuramu;

namespace {

// The held saver on the folder, its every fsync held until the release file is made.
struct HeldSaver {
    HeldSaver(const std::filesystem::path& folder, const std::filesystem::path& marks)
    {
        int in[2], out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0)
            return;
        std::vector<std::string> environment = {"LD_PRELOAD=" PONIPURAMU_SLOW_FSYNC,
                                                "PONIPURAMU_FSYNC_BEGUN=" + (marks / "begun").string(),
                                                "PONIPURAMU_FSYNC_HOLD=" + (marks / "release").string()};
        std::vector<char*> envp;
        for (std::string& entry : environment)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::string program = PONIPURAMU_HELD_SAVER, where = folder.string(), name = "slow";
        char* argv[] = {program.data(), where.data(), name.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data()) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        commands = in[1];
        said = out[0];
    }

    // Its line, once it has ended with status 0.
    std::string finish()
    {
        ::close(commands);
        std::string line;
        char bytes[512];
        for (ssize_t got; (got = ::read(said, bytes, sizeof bytes)) > 0;)
            line.append(bytes, static_cast<std::size_t>(got));
        ::close(said);
        int status = 0;
        EXPECT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << line;
        return line;
    }

    pid_t pid = -1;
    int commands = -1;
    int said = -1;
};

bool waitForFile(const std::filesystem::path& file)
{
    for (int tries = 0; tries < 3000; ++tries) {
        if (std::filesystem::exists(file))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

} // namespace

// Ten rounds: the slow copy begins its save and waits on the disk; meanwhile the quick copy, which
// loaded the same version, saves. The slow copy's pet ends in the file, and the quick copy's
// version beside it, never lost, with the slow copy's player told.
TEST(SlowDisk, AVersionSavedWhileAnotherSaveWaitsOnTheDiskIsKept)
{
    for (int round = 1; round <= 10; ++round) {
        TempFolder folder, marks;
        folder.write("data.brizel", petFile("start"));
        HeldSaver slow(folder.path(), marks.path());
        ASSERT_GT(slow.pid, 0) << "cannot start " << PONIPURAMU_HELD_SAVER;
        PetRecord quick;
        SeenSave seen;
        ASSERT_TRUE(LoadData(quick, folder.path(), seen).ok());
        ASSERT_EQ(::write(slow.commands, "s", 1), 1);
        ASSERT_TRUE(waitForFile(marks.path() / "begun"))
            << "round " << round << ": the slow save did not begin";

        quick.PetName = "quick";
        const Expected<KeptBeside> saved = SaveData(quick, folder.path(), seen);
        ASSERT_TRUE(saved.ok()) << sentence(saved.error());
        const std::string quickVersion = folder.read("data.brizel");
        marks.write("release", "");
        const std::string line = slow.finish();

        EXPECT_EQ(folder.read("data.brizel").substr(0, 6), "slow\r\n") << "round " << round;
        ASSERT_TRUE(folder.exists("data.brizel.other"))
            << "round " << round << ": the quick copy's save is lost";
        EXPECT_EQ(folder.read("data.brizel.other"), quickVersion) << "round " << round;
        EXPECT_NE(line.find("data.brizel.other」に残しました"), std::string::npos) << line;
    }
}
