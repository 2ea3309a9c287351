/*
 * Checks how the game decides where its pictures and its save file lie, and that a form works when
 * the two are apart. findGameFolders is given the program's folder, a description of the
 * installation and the player's data folder, and is tried on real directory trees. xdgDataHome,
 * which finds that data folder from two environment values, is tested apart from it and outside
 * Windows. The last tests run a Form1 with separate picture and save folders, from the first save
 * to a new start.
 */
#include "fakes/recording_surface.h"
#include "support/save_text.h"
#include "support/temp_folder.h"
#include "window/commands/form1.h"
#include "window/commands/game_folders.h"
#include "window/commands/failure_words.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <ostream>

using namespace ponipuramu;

namespace {

namespace fs = std::filesystem;

// What each platform's installation lays down: the pictures under share/ on Linux, the marker
// beside the program on Windows.
const Installation linuxInstallation{"../share/ponipuramu/kelo", "../share/ponipuramu"};
// The first path is the sign that the game is installed and the second is where its pictures then
// lie, both seen from the program's folder. With "." the pictures stay beside the program even
// when installed.
const Installation windowsInstallation{installedMarker, "."};

// portable and picturesBeside are separate because they can differ: the Windows setup leaves the
// pictures beside the program but moves the save file to the player's data folder.
struct LayoutCase {
    const char* what;
    // The test compares this address with those of the two constants to choose what to lay down,
    // so a case must point at one of them and not at a copy.
    const Installation* installation;
    bool kelo;     // kelo/ beside the program
    bool laidDown; // what the installation lays down is there
    bool portable;
    bool picturesBeside;
};

// GoogleTest finds this overload by the argument's type and prints the case's words in a failure,
// where it would otherwise dump the struct's bytes.
void PrintTo(const LayoutCase& c, std::ostream* out)
{
    *out << c.what;
}

class LayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTest, PicturesAndSaveFileLieWhereTheLayoutSays)
{
    const LayoutCase& c = GetParam();
    TempFolder root;
    const fs::path program = root.path() / "usr" / "games";
    fs::create_directories(program);
    if (c.kelo)
        fs::create_directory(program / "kelo");
    if (c.laidDown && c.installation == &linuxInstallation)
        fs::create_directories(root.path() / "usr" / "share" / "ponipuramu" / "kelo");
    // The marker's name is written out here, so a change to installedMarker makes the installed
    // Windows cases fail.
    if (c.laidDown && c.installation == &windowsInstallation)
        root.write("usr/games/installed.txt", "");
    // This folder is never created: the search only has to return a path inside it, and making it
    // is left to the first save.
    const fs::path home = root.path() / "home" / "data";

    const Expected<GameFolders> found = findGameFolders(program, *c.installation, home);
    ASSERT_TRUE(found.ok()) << sentence(found.error());
    // Paths compare by their parts, not by the folder they reach, so the search has to resolve
    // usr/games/../share/ponipuramu into usr/share/ponipuramu to pass.
    EXPECT_EQ(found->pictures, c.picturesBeside ? program : root.path() / "usr" / "share" / "ponipuramu");
    EXPECT_EQ(found->save, c.portable ? program : home / "ponipuramu");
}

// The sign of an installation outweighs a kelo folder beside the program, and without that sign
// the layout is portable even if the pictures are missing.
INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutTest,
    testing::Values(
        LayoutCase{"portable folder", &linuxInstallation, true, false, true, true},
        LayoutCase{"portable folder without its pictures", &linuxInstallation, false, false, true, true},
        LayoutCase{"installed by a package", &linuxInstallation, false, true, false, false},
        LayoutCase{"portable folder beside an installation", &linuxInstallation, true, true, false, false},
        LayoutCase{"Windows zip", &windowsInstallation, true, false, true, true},
        LayoutCase{"Windows zip without its pictures", &windowsInstallation, false, false, true, true},
        LayoutCase{"installed by the setup program", &windowsInstallation, true, true, false, true},
        LayoutCase{"marker without pictures", &windowsInstallation, false, true, false, true}),
    [](const auto& info) {
        // GoogleTest allows no spaces in test names, so "Windows zip" becomes "Windowszip". The
        // words must stay different between cases once the spaces are gone.
        std::string name = info.param.what;
        std::erase(name, ' ');
        return name;
    });

TEST(GameFolders, AProgramFolderThatCannotBeFoundIsAnErrorNeverTheCurrentFolder)
{
    const Error noFolder =
        programFolderNotFound(systemError("readlink", posixCode(ENOENT), "/proc/self/exe"));
    // Both folder arguments can carry an error in place of a path. A missing program folder must
    // come back with its own words, even though the data folder is fine.
    const Expected<GameFolders> found = findGameFolders(noFolder, linuxInstallation, fs::path("/home"));
    ASSERT_FALSE(found.ok());
    EXPECT_EQ(sentence(found.error()), sentence(noFolder));
}

TEST(GameFolders, TheDataHomeIsNeededOnlyWhenInstalled)
{
    TempFolder portable;
    const Error noHome = dataHomeNotFound({.kind = Error::Kind::Unset, .detail = "HOME"});
    // The data folder's error is passed in both times. Here there is no marker, so it is never
    // needed and the search succeeds; with the marker below, the same error becomes the result.
    EXPECT_EQ(findGameFolders(portable.path(), windowsInstallation, noHome)->save, portable.path());
    TempFolder installed;
    installed.write("installed.txt", "");
    EXPECT_EQ(sentence(findGameFolders(installed.path(), windowsInstallation, noHome).error()),
              sentence(noHome));
}

#ifndef _WIN32
// Each case fills just one of found and why. For the two variables a null pointer means unset,
// which is kept apart from an empty string.
struct DataHomeCase {
    const char* what;
    const char* xdg;   // XDG_DATA_HOME, under the test's folder when it starts with "/"
    const char* home;  // HOME, likewise
    const char* found; // the data home under the test's folder, or else
    const char* why;   // the words of the message, with the test's folder as "@"
};

void PrintTo(const DataHomeCase& c, std::ostream* out)
{
    *out << c.what;
}

class DataHomeTest : public testing::TestWithParam<DataHomeCase> {};

// A file in the test's folder is named "file", a folder "folder", a link to nothing "dangling" and
// a link to itself "loop".
TEST_P(DataHomeTest, IsTheXdgFolderOrTheHomesOrNamesWhatIsWrong)
{
    const DataHomeCase& c = GetParam();
    TempFolder root;
    root.write("file", "");
    fs::create_directory(root.path() / "folder");
    fs::create_symlink(root.path() / "nowhere", root.path() / "dangling");
    fs::create_symlink(root.path() / "loop", root.path() / "loop");
    // "/folder" becomes that name under the test's folder, while "data" stays as it is and so
    // remains relative. Null turns into an empty string.
    const auto inRoot = [&root](const char* value) -> std::string {
        return value && *value == '/' ? root.path().string() + value : value ? value : "";
    };
    const std::string xdg = inRoot(c.xdg), home = inRoot(c.home);
    // inRoot has lost the difference between unset and empty, so the case's own pointers decide
    // whether null is passed. The strings are named variables because the pointers must stay valid
    // during the call.
    const FoundFolder found = xdgDataHome(c.xdg ? xdg.c_str() : nullptr, c.home ? home.c_str() : nullptr);
    if (c.found) {
        ASSERT_TRUE(found.ok()) << sentence(found.error());
        EXPECT_EQ(*found, fs::path(inRoot(c.found)));
        return;
    }
    ASSERT_FALSE(found.ok());
    std::string why = c.why;
    for (auto at = why.find('@'); at != std::string::npos; at = why.find('@'))
        why.replace(at, 1, root.path().string());
    EXPECT_EQ(sentence(found.error()), "データの保存先が見つかりません（" + why + "）。");
}

// An unset, empty or relative XDG folder gives way to the home's, but an absolute one that is a
// file or a dead link is an error even beside a good home. A folder that does not exist yet is
// accepted. The tests are named by index, as these words contain characters that test names may
// not.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataHomeTest,
    testing::Values(
        DataHomeCase{"the XDG folder", "/folder", "/file", "/folder", nullptr},
        DataHomeCase{"a missing XDG folder, made later", "/new", nullptr, "/new", nullptr},
        DataHomeCase{"the home's without XDG", nullptr, "/folder", "/folder/.local/share", nullptr},
        DataHomeCase{"the home's for an empty XDG", "", "/folder", "/folder/.local/share", nullptr},
        DataHomeCase{"the home's for a relative XDG", "data", "/folder", "/folder/.local/share", nullptr},
        DataHomeCase{"an XDG file", "/file", "/folder", nullptr,
                     "XDG_DATA_HOME「@/file」はフォルダではありません"},
        DataHomeCase{"a home file", nullptr, "/file", nullptr, "HOME「@/file」はフォルダではありません"},
        DataHomeCase{"an XDG link to nothing", "/dangling", "/folder", nullptr,
                     "XDG_DATA_HOME「@/dangling」は行き先のないリンクです"},
        DataHomeCase{"an XDG link to itself", "/loop", "/folder", nullptr,
                     "XDG_DATA_HOME「@/loop」は行き先のないリンクです"},
        DataHomeCase{"a home link to nothing", nullptr, "/dangling", nullptr,
                     "HOME「@/dangling」は行き先のないリンクです"},
        DataHomeCase{"a relative home", nullptr, "home", nullptr, "HOME「home」は絶対パスではありません"},
        DataHomeCase{"both relative", "data", "home", nullptr,
                     "XDG_DATA_HOME「data」は絶対パスではありません。HOME「home」は絶対パスではありません"},
        DataHomeCase{"a relative XDG and no home", "data", nullptr, nullptr,
                     "XDG_DATA_HOME「data」は絶対パスではありません。HOME もありません"},
        DataHomeCase{"neither", nullptr, "", nullptr, "XDG_DATA_HOME も HOME もありません"}),
    [](const testing::TestParamInfo<DataHomeCase>& info) { return std::to_string(info.index); });
#endif

// An installed game: the pictures in one folder, the save file in the player's data folder.
class InstalledFormTest : public testing::Test {
  protected:
    // saveFolder is set before a test asks for window.folders(), so the form sees two different
    // folders. The ponipuramu folder inside data does not exist at this point.
    InstalledFormTest() : window(pictures.path()) { window.saveFolder = data.path() / "ponipuramu"; }

    TempFolder pictures;
    TempFolder data;
    RecordingSurface window;
};

TEST_F(InstalledFormTest, TheFirstSaveMakesTheDataFolderAndTheClockShowsTheInstalledPictures)
{
    Form1 form(window, window, window, window.folders());
    form.Form_Load();
    // No text was typed, so the pet gets the default name, and the save that follows has to create
    // the folder first.
    form.Command8_Click();
    EXPECT_EQ(window.messages, std::vector<std::string>{});
    EXPECT_EQ(SaveText(data.read("ponipuramu/data.brizel")),
              saveText(newPet("\x82\xDB\x82\xC9\x82\xD5\x82\xE7"))); // ぽにぷら
    // Counts the entries of the pictures folder: none, so neither the save nor the naming wrote
    // anything beside the pictures.
    EXPECT_EQ(std::distance(fs::directory_iterator(pictures.path()), fs::directory_iterator()), 0);
    form.Timer1_Timer();
    EXPECT_EQ(pictureFile(pictureFolder(window.folders()), *window.picture),
              pictures.path() / "kelo" / "mf000.kelo");

    // A second form reads the file just written and gives the name back as UTF-8, though the file
    // holds it in Shift_JIS.
    Form1 again(window, window, window, window.folders());
    again.Form_Load();
    EXPECT_EQ(again.pet().PetName, "ぽにぷら");
}

// No save file can lie in a folder that is a file: the start says nothing of one to move aside.
TEST_F(InstalledFormTest, ADataFolderBlockedByAFileIsNamedInTheSaveMessageAndTheFileIsKept)
{
    // A plain file now has the name the save folder needs, so the folder can neither be opened nor
    // made.
    data.write("ponipuramu", "not a folder");
    Form1 form(window, window, window, window.folders());
    form.Form_Load();
    EXPECT_EQ(window.messages, std::vector<std::string>{});
    form.Command8_Click();
    ASSERT_EQ(window.messages.size(), 1u);
    const std::string& message = window.messages[0];
    // Only the beginning is compared, up to the folder that could not be made, since the reason
    // after it comes from the system.
    EXPECT_EQ(message.rfind("ペットを保存できませんでした。\nフォルダ「" + window.saveFolder.string() +
                                "」を作れません",
                            0),
              0u)
        << message;
    EXPECT_EQ(data.read("ponipuramu"), "not a folder");
}

} // namespace
