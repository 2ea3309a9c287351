#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#ifdef _WIN32
// Windows knows no root that every file lets in.
inline void asOrdinaryPlayer(const std::function<void()>& body)
{
    body();
}
#else
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

// The user "nobody", whom the tests run as root make the other players of a shared folder.
inline constexpr uid_t otherUser = 65534;

// Root may read and replace every file whatever its mode, so a test of what a player may not do
// runs its body as an ordinary user: as nobody in a child process when the tests run as root,
// and in the test's own process otherwise. The body's failures fail the test.
inline void asOrdinaryPlayer(const std::function<void()>& body)
{
    if (::geteuid() != 0) {
        body();
        return;
    }
    EXPECT_EXIT(
        {
            if (::setgroups(0, nullptr) != 0 || ::setgid(otherUser) != 0 || ::setuid(otherUser) != 0)
                std::_Exit(2);
            body();
            std::_Exit(testing::Test::HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}

// A file that the player may not read: another user's, of mode 0600, where the tests run as root
// (and so will play as nobody); the player's own of mode 0000 otherwise.
inline void makeUnreadableToThePlayer(const std::filesystem::path& file)
{
    if (::geteuid() == 0) {
        ::chmod(file.c_str(), 0600);
        return;
    }
    ::chmod(file.c_str(), 0);
}

// A folder that every user may write, as a shared games folder is.
inline void openToEveryone(const std::filesystem::path& folder)
{
    ::chmod(folder.c_str(), 0777);
}

// A folder of the player's own: nobody's where the tests run as root.
inline void ownedByThePlayer(const std::filesystem::path& folder)
{
    if (::geteuid() == 0 && ::chown(folder.c_str(), otherUser, otherUser) != 0)
        ADD_FAILURE() << "cannot give " << folder << " to nobody";
}
#endif
