// Save files that are no plain file of this program's: a FIFO, a device, a huge file, a link.
#include "support/bytes.h"
#include "support/read_only_mark.h"
#include "support/save_printers.h"
#include "support/temp_folder.h"
#include "base/path_text.h"
#include "save/save_file.h"
#include "save/whole_file.h"
#include "window/commands/failure_words.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

using namespace ponipuramu;

namespace fs = std::filesystem;

namespace {

constexpr std::size_t largest = std::size_t{256} * 1024;

PetRecord somePet()
{
    PetRecord pet;
    pet.PetName = "momo";
    pet.Age = 4;
    return pet;
}

} // namespace

// A valid pet padded to the bound still loads; one byte more, and the file is refused unread,
// however much more there is.
TEST(LoadData, RefusesAFileLargerThanAnyThisProgramWrites)
{
    TempFolder folder;
    ASSERT_TRUE(SaveData(somePet(), folder.path()).ok());
    const fs::path file = saveFilePath(folder.path());
    for (std::uintmax_t size :
         {std::uintmax_t{largest}, std::uintmax_t{largest + 1}, std::uintmax_t{1} << 30}) {
        fs::resize_file(file, size); // NUL bytes after the twelfth line, which no rule reads
        PetRecord pet;
        const Expected<> outcome = LoadData(pet, folder.path());
        if (size == largest) {
            ASSERT_TRUE(outcome.ok()) << sentence(outcome.error());
            EXPECT_EQ(pet, somePet());
            continue;
        }
        EXPECT_TRUE(outcome.failedAs(Error::Kind::TooLarge)) << size;
        EXPECT_NE(sentence(outcome.error()).find(pathText(file) + "」が読めません: 256 KiB より大きく"),
                  std::string::npos)
            << sentence(outcome.error());
        EXPECT_EQ(pet, PetRecord{});
    }
}

// A device is refused before anything is read: a read of /dev/zero would never end, and one of
// a console or a serial port could wait for ever.
TEST(ReadWholeFile, RefusesADevice)
{
#ifdef _WIN32
    const fs::path device = L"\\\\.\\NUL";
#else
    const fs::path device = "/dev/zero";
#endif
    EXPECT_TRUE(readWholeFile(device, largest).failedAs(Error::Kind::NotAFile));
}

// A read-only save file is not replaced and keeps its mark, on every platform alike (under Wine
// too, whose rename would replace it, and as root, whom no permission stops), with the reason
// the system gives for a file it may not write.
TEST(SaveData, FailsOnAReadOnlySaveFileAndLeavesIt)
{
    TempFolder folder;
    const fs::path file = saveFilePath(folder.path());
    writeBytes(file, "old");
    markReadOnly(file, true);
    const Expected<> saved = SaveData(somePet(), folder.path());
    const bool stillReadOnly = markedReadOnly(file);
    markReadOnly(file, false); // so that the folder can go
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(readBytes(file), "old");
    EXPECT_TRUE(stillReadOnly);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
#ifdef _WIN32
    const std::string denied; // Windows' own words, in its language
#else
    const std::string denied = std::strerror(EACCES);
#endif
    EXPECT_EQ(sentence(saved.error())
                  .rfind("セーブファイル「" + pathText(file) + "」に保存できません: " + denied, 0),
              0u)
        << sentence(saved.error());
}

#ifndef _WIN32
namespace {

// A file's permissions as chmod writes them, e.g. 644.
std::string octal(fs::perms perms)
{
    char text[8];
    std::snprintf(text, sizeof text, "%o", static_cast<unsigned>(perms));
    return text;
}

} // namespace

// A FIFO would block the start until something writes to it; a link to /dev/zero would read
// without end. Both are refused at once, as unreadable files with that reason.
TEST(LoadData, RefusesWhatIsNoRegularFileWithoutWaiting)
{
    for (const std::string kind : {"fifo", "/dev/zero"}) {
        TempFolder folder;
        const fs::path file = saveFilePath(folder.path());
        if (kind == "fifo")
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        else
            fs::create_symlink(kind, file);
        PetRecord pet;
        const Expected<> outcome = LoadData(pet, folder.path());
        EXPECT_TRUE(outcome.failedAs(Error::Kind::NotAFile)) << kind;
        EXPECT_NE(
            sentence(outcome.error()).find(pathText(file) + "」が読めません: 普通のファイルではありません"),
            std::string::npos)
            << sentence(outcome.error());
        EXPECT_EQ(pet, PetRecord{});
    }
}

// A link to a regular file is read through, and saving replaces the file it points to, beside
// which the temporary file goes, and keeps the link; also a link to a file not yet there.
TEST(SaveData, ReplacesTheFileALinkPointsToAndKeepsTheLink)
{
    for (const bool targetExists : {true, false}) {
        TempFolder folder;
        const fs::path synced = folder.path() / "synced";
        fs::create_directory(synced);
        if (targetExists)
            writeBytes(synced / "pet.brizel", "old");
        fs::create_symlink("synced/pet.brizel", saveFilePath(folder.path()));

        ASSERT_TRUE(SaveData(somePet(), folder.path()).ok());
        EXPECT_TRUE(fs::is_symlink(saveFilePath(folder.path())));
        EXPECT_EQ(fs::read_symlink(saveFilePath(folder.path())), "synced/pet.brizel");
        PetRecord pet;
        ASSERT_TRUE(LoadData(pet, folder.path()).ok());
        EXPECT_EQ(pet, somePet());
        EXPECT_EQ(readBytes(synced / "pet.brizel").substr(0, 6), "momo\r\n");
        EXPECT_EQ(namesIn(synced), std::set<std::string>{"pet.brizel"});
        EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"data.brizel", "synced"}));
    }
}

// A save never replaces a FIFO or a device by following a link to it: the link itself is
// replaced by the save file.
TEST(SaveData, ReplacesALinkToWhatIsNoRegularFileRatherThanWhatItPointsTo)
{
    TempFolder folder;
    const fs::path fifo = folder.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink("fifo", saveFilePath(folder.path()));

    ASSERT_TRUE(SaveData(somePet(), folder.path()).ok());
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(saveFilePath(folder.path()))));
    PetRecord pet;
    ASSERT_TRUE(LoadData(pet, folder.path()).ok());
    EXPECT_EQ(pet, somePet());
    EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"data.brizel", "fifo"}));
}

// The player's choice of who may read the file outlives every save, through a link as well.
TEST(SaveData, KeepsThePermissionsOfTheFileItReplaces)
{
    for (const bool linked : {false, true}) {
        TempFolder folder;
        const fs::path file = linked ? folder.path() / "real.brizel" : saveFilePath(folder.path());
        writeBytes(file, "old");
        if (linked)
            fs::create_symlink(file, saveFilePath(folder.path()));
        for (const fs::perms perms :
             {fs::perms::owner_read | fs::perms::owner_write,
              fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read}) {
            fs::permissions(file, perms);
            ASSERT_TRUE(SaveData(somePet(), folder.path()).ok());
            EXPECT_EQ(octal(fs::status(file).permissions()), octal(perms)) << (linked ? "linked" : "plain");
        }
    }
}
#endif
