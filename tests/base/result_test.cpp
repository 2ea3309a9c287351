#include "base/result.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <cerrno>
#include <cstring>
#endif

using namespace ponipuramu;

namespace {

#ifdef _WIN32
// Windows' own numbers for the errors told apart (winerror.h), so that no Windows header is needed.
constexpr unsigned long fileNotFound = 2, pathNotFound = 3, accessDenied = 5, fileExists = 80, diskFull = 112,
                        alreadyExists = 183;
#endif

struct CodeCase {
    SystemCode code;
    Error::Kind kind;
};

// What the save and the start tell apart, read from the system's code whatever call gave it. A
// refusal is no more than a failure here: only the save's floor knows when it means Denied.
TEST(SystemError, TakesItsKindFromTheCode)
{
#ifdef _WIN32
    const CodeCase cases[] = {
        {windowsCode(fileNotFound), Error::Kind::Missing}, {windowsCode(pathNotFound), Error::Kind::Missing},
        {windowsCode(accessDenied), Error::Kind::Failed},  {windowsCode(alreadyExists), Error::Kind::Taken},
        {windowsCode(fileExists), Error::Kind::Taken},     {windowsCode(diskFull), Error::Kind::Failed},
    };
#else
    const CodeCase cases[] = {
        {posixCode(ENOENT), Error::Kind::Missing}, {posixCode(ENOTDIR), Error::Kind::Missing},
        {posixCode(EACCES), Error::Kind::Failed},  {posixCode(EPERM), Error::Kind::Failed},
        {posixCode(EEXIST), Error::Kind::Taken},   {posixCode(ENOSPC), Error::Kind::Failed},
    };
#endif
    for (const CodeCase& c : cases) {
        const Error error = systemError("open", c.code, "data.brizel");
        EXPECT_EQ(error.kind, c.kind) << systemText(c.code);
        EXPECT_EQ(error.code, c.code);
        EXPECT_STREQ(error.call, "open");
        EXPECT_EQ(error.path, "data.brizel");
    }
}

TEST(Error, IsOfEveryKindOnItsChainOfCauses)
{
    const Error error = Error{.kind = Error::Kind::SaveFailed}.because(
        Error{.kind = Error::Kind::TemporaryFileFailed}.because({.kind = Error::Kind::Missing}));
    for (const Error::Kind kind :
         {Error::Kind::SaveFailed, Error::Kind::TemporaryFileFailed, Error::Kind::Missing})
        EXPECT_TRUE(error.isOrCausedBy(kind));
    EXPECT_FALSE(error.isOrCausedBy(Error::Kind::Denied));
    EXPECT_TRUE(Expected<>(error).failedAs(Error::Kind::Missing));
    EXPECT_FALSE(success().failedAs(Error::Kind::Missing));
}

TEST(SystemText, IsTheSystemsOwnWords)
{
#ifdef _WIN32
    // Words from FormatMessage come without the line's end that it gives them.
    const std::string words = systemText(windowsCode(accessDenied));
    ASSERT_FALSE(words.empty());
    EXPECT_NE(words.back(), '\n');
    EXPECT_EQ(words.find("Windows error"), std::string::npos) << words;
    // A code the system has no words for is written as its number, one way for every code.
    EXPECT_EQ(systemText(windowsCode(0x2000abcdUL)), "Windows error 0x2000abcd");
#else
    EXPECT_EQ(systemText(posixCode(ENOSPC)), std::strerror(ENOSPC));
#endif
}

#ifdef PONIPURAMU_CHECKED_RESULTS
// Where results are checked, one dropped unread ends the program and says so, whether it held a
// failure or a success; one read, passed on or set aside ends quietly.
TEST(CheckedResultDeathTest, ADroppedResultEndsTheProgram)
{
    EXPECT_DEATH({ (void)Expected<>(Error{}); }, "a result \\(a failure\\) was never looked at");
    EXPECT_DEATH({ (void)Expected<int>(7); }, "a result \\(a success\\) was never looked at");
    EXPECT_DEATH(
        {
            Expected<int> unread(1);
            unread = Expected<int>(2);
            (void)unread.ok();
        },
        "a result \\(a success\\) was never looked at");
}

TEST(CheckedResultDeathTest, AResultReadPassedOnOrSetAsideEndsQuietly)
{
    EXPECT_EXIT(
        {
            EXPECT_TRUE(Expected<int>(1).ok());
            Expected<int> passedOn = Expected<int>(2);
            const Expected<int> taken = std::move(passedOn);
            EXPECT_EQ(*taken, 2);
            Expected<>(Error{}).ignore();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}
#endif

} // namespace
