// A save folder that other users may write, as a shared games folder is: what another user lays
// at the save file's name is never followed, read out or written through unless the player may
// trust it, nothing the game keeps gives more access than the file it keeps, and a file the
// player may not read is nobody's to replace.
#include "support/bytes.h"
#include "support/ordinary_player.h"
#include "support/save_printers.h"
#include "support/save_text.h"
#include "support/temp_folder.h"
#include "base/path_text.h"
#include "save/save_file.h"
#include "window/commands/failure_words.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <set>
#include <string>

using namespace ponipuramu;

namespace fs = std::filesystem;

namespace {

const std::string secret = "-----BEGIN PRIVATE KEY-----\nnot a pet\n";

PetRecord pet(const std::string& name)
{
    PetRecord pet;
    pet.PetName = name;
    pet.Age = 4;
    return pet;
}

mode_t modeOf(const fs::path& file)
{
    struct stat info = {};
    EXPECT_EQ(::lstat(file.c_str(), &info), 0) << file;
    return info.st_mode & 07777;
}

uid_t ownerOf(const fs::path& file)
{
    struct stat info = {};
    EXPECT_EQ(::lstat(file.c_str(), &info), 0) << file;
    return info.st_uid;
}

// Whether any regular file in the folder holds the bytes.
bool anyFileHolds(const fs::path& folder, const std::string& bytes)
{
    for (const auto& entry : fs::directory_iterator(folder))
        if (fs::is_regular_file(entry.symlink_status()) &&
            readBytes(entry.path()).find(bytes) != std::string::npos)
            return true;
    return false;
}

struct LinkCase {
    const char* name;
    mode_t folderMode;
    uid_t folderOwner;
    uid_t linkOwner;
    bool followed;
};

void PrintTo(const LinkCase& c, std::ostream* out)
{
    *out << c.name;
}

class LinkInASharedFolder : public testing::TestWithParam<LinkCase> {};

} // namespace

// The kernel's rule for links in sticky folders, made stricter and applied to every folder: a link
// is followed only when the player laid it, or when no one but the player may write the folder it
// lies in (a folder of another user's is theirs to fill with links to the player's files).
// One that is not followed is neither read nor written through: a load refuses it, and a save
// moves the link aside as it stands and saves the pet as a file of its own.
TEST_P(LinkInASharedFolder, IsFollowedOnlyWhereThePlayerOrTheFoldersSoleWriterLaidIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can lay a link as another user";
    const LinkCase& c = GetParam();
    TempFolder root;
    const fs::path folder = root.path() / "shared";
    fs::create_directory(folder);
    const fs::path target = root.path() / "private";
    writeBytes(target, secret);
    ::chmod(target.c_str(), 0600);
    const fs::path link = folder / "data.brizel";
    fs::create_symlink(target, link);
    ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);
    ASSERT_EQ(::chown(folder.c_str(), c.folderOwner, c.folderOwner), 0);
    ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);

    PetRecord loaded = pet("before");
    const Expected<> load = LoadData(loaded, folder);
    ASSERT_FALSE(load.ok());
    if (c.followed) {
        EXPECT_EQ(sentence(load.error()).find("リンク"), std::string::npos) << sentence(load.error());
    } else {
        EXPECT_NE(sentence(load.error()).find("ほかのユーザーが置いたシンボリックリンク"), std::string::npos)
            << sentence(load.error());
        EXPECT_EQ(sentence(load.error()).find("not a pet"), std::string::npos) << sentence(load.error());
    }
    EXPECT_EQ(loaded, pet("before"));

    ASSERT_TRUE(SaveData(pet("mine"), folder).ok());
    if (c.followed) {
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(SaveText(readBytes(target)), saveText(pet("mine")));
        return;
    }
    EXPECT_EQ(readBytes(target), secret);
    EXPECT_EQ(modeOf(target), 0600u);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(link)));
    EXPECT_EQ(SaveText(readBytes(link)), saveText(pet("mine")));
    ASSERT_TRUE(fs::is_symlink(folder / "data.brizel.other"));
    EXPECT_EQ(fs::read_symlink(folder / "data.brizel.other"), target);
    EXPECT_EQ(ownerOf(folder / "data.brizel.other"), c.linkOwner);
    EXPECT_FALSE(anyFileHolds(folder, "not a pet"));
}

INSTANTIATE_TEST_SUITE_P(
    SharedFolder, LinkInASharedFolder,
    testing::Values(LinkCase{"ThePlayersOwnInAFolderOpenToAll", 0777, 0, 0, true},
                    LinkCase{"AnotherUsersInAFolderOpenToAll", 0777, 0, otherUser, false},
                    LinkCase{"AnotherUsersInAStickyFolder", 01777, 0, otherUser, false},
                    LinkCase{"AnotherUsersInAFolderOfTheirsAlone", 0755, otherUser, otherUser, false},
                    LinkCase{"AnotherUsersInAFolderThePlayersGroupMayWrite", 0775, 0, otherUser, false},
                    LinkCase{"AnyInAFolderOfThePlayersAlone", 0755, 0, otherUser, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The case of a shared games folder: after the player's load, another user puts a link to a
// private file of the player's where the save file was. The save neither copies that file's bytes
// nor writes through the link: the link is kept as it stands, and the player told why.
TEST(SharedFolder, ALinkLaidAfterTheLoadIsKeptAsItStandsAndTheBoxSaysWhy)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can lay a link as another user";
    TempFolder root, home;
    openToEveryone(root.path());
    const fs::path target = home.path() / "id_ed25519";
    writeBytes(target, secret);
    ::chmod(target.c_str(), 0600);
    root.write("data.brizel", saveText(pet("mine")));
    SeenSave seen;
    PetRecord mine;
    ASSERT_TRUE(LoadData(mine, root.path(), seen).ok());

    fs::remove(root.path() / "data.brizel");
    fs::create_symlink(target, root.path() / "data.brizel");
    ASSERT_EQ(::lchown((root.path() / "data.brizel").c_str(), otherUser, otherUser), 0);
    mine.Age = 5;
    const Expected<KeptBeside> saved = SaveData(mine, root.path(), seen);

    ASSERT_TRUE(saved.ok()) << sentence(saved.error());
    EXPECT_EQ(readBytes(target), secret);
    EXPECT_EQ(modeOf(target), 0600u);
    EXPECT_EQ(SaveText(root.read("data.brizel")), saveText(mine));
    EXPECT_TRUE(fs::is_symlink(root.path() / "data.brizel.other"));
    EXPECT_FALSE(anyFileHolds(root.path(), "not a pet"));
    EXPECT_EQ(saved->what, KeptBeside::What::ForeignLink);
    EXPECT_EQ(keptBesideLine(*saved, root.path() / "data.brizel"),
              "セーブファイル「" + pathText(root.path() / "data.brizel") +
                  "」は、ほかのユーザーが置いたシンボリックリンクになっていました。リンクの先は読まず、"
                  "書きこみもせずに、リンクのまま「" +
                  pathText(root.path() / "data.brizel.other") +
                  "」に移し、ペットはファイルとして保存しました。");
}

namespace {

class AnotherWritersMode : public testing::TestWithParam<mode_t> {};

} // namespace

// The version another writer left is kept with no more access than it had: no one who could not
// read it reads the kept copy.
TEST_P(AnotherWritersMode, IsTheMostTheKeptCopyGives)
{
    const mode_t theirs = GetParam();
    TempFolder folder;
    folder.write("data.brizel", saveText(pet("mine")));
    SeenSave seen;
    PetRecord mine;
    ASSERT_TRUE(LoadData(mine, folder.path(), seen).ok());
    fs::remove(folder.path() / "data.brizel");
    folder.write("data.brizel", saveText(pet("theirs")));
    ::chmod((folder.path() / "data.brizel").c_str(), theirs);

    const Expected<KeptBeside> saved = SaveData(mine, folder.path(), seen);
    ASSERT_TRUE(saved.ok()) << sentence(saved.error());
    EXPECT_EQ(saved->what, KeptBeside::What::OtherVersion);
    EXPECT_EQ(SaveText(folder.read("data.brizel.other")), saveText(pet("theirs")));
    EXPECT_EQ(modeOf(folder.path() / "data.brizel.other") & ~theirs, 0u)
        << std::oct << modeOf(folder.path() / "data.brizel.other") << " from " << theirs;
}

INSTANTIATE_TEST_SUITE_P(SharedFolder, AnotherWritersMode, testing::Values(0600, 0640, 0604, 0644),
                         [](const auto& info) {
                             return "Mode" + std::to_string(info.param >> 6) +
                                    std::to_string((info.param >> 3) & 7) + std::to_string(info.param & 7);
                         });

// A save file the player may not read, another player's in a shared folder, is not the player's
// to replace: a save, whatever it has seen, writes nothing.
TEST(SharedFolder, AFileThePlayerMayNotReadIsNeverReplaced)
{
    TempFolder folder;
    openToEveryone(folder.path());
    const std::string theirs = saveText(pet("theirs"));
    folder.write("data.brizel", theirs);
    makeUnreadableToThePlayer(folder.path() / "data.brizel");
    const mode_t mode = modeOf(folder.path() / "data.brizel");

    asOrdinaryPlayer([&] {
        const fs::path file = folder.path() / "data.brizel";
        PetRecord loaded;
        SeenSave seen, nothingSeen;
        // Set aside: what matters is what the load left seen, which is nothing.
        LoadData(loaded, folder.path(), seen).ignore();
        for (SeenSave* seenNow : {&seen, &nothingSeen}) {
            const Expected<KeptBeside> saved = SaveData(pet("mine"), folder.path(), *seenNow);
            EXPECT_TRUE(saved.failedAs(Error::Kind::Denied));
            EXPECT_EQ(sentence(saved.error()),
                      "セーブファイル「" + pathText(file) +
                          "」に保存できません: このファイルを読む権限がありません（" + std::strerror(EACCES) +
                          "）。ほかのユーザーのペットかもしれないので、上書きしません。");
        }
    });
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"data.brizel"});
    EXPECT_EQ(modeOf(folder.path() / "data.brizel"), mode);
    ::chmod((folder.path() / "data.brizel").c_str(), 0600);
    EXPECT_EQ(folder.read("data.brizel"), theirs);
}

// A save the system refuses for another reason is said with that reason, never as another
// player's unreadable pet: here a sticky folder keeps another user's file, which the player may
// read, from being replaced.
TEST(SharedFolder, ASaveTheStickyFolderRefusesSaysTheSystemsReason)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to lay another user's file";
    TempFolder folder;
    ASSERT_EQ(::chmod(folder.path().c_str(), 01777), 0);
    const std::string theirs = saveText(pet("theirs"));
    folder.write("data.brizel", theirs);

    asOrdinaryPlayer([&] {
        const Expected<> saved = SaveData(pet("mine"), folder.path());
        ASSERT_FALSE(saved.ok());
        EXPECT_FALSE(saved.failedAs(Error::Kind::Denied)) << sentence(saved.error());
        EXPECT_EQ(sentence(saved.error()), "セーブファイル「" + pathText(folder.path() / "data.brizel") +
                                               "」に保存できません: " + std::strerror(EPERM));
    });
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"data.brizel"});
    EXPECT_EQ(folder.read("data.brizel"), theirs);
}
