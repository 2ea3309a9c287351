/*
 * Checks where the game finds its pictures and keeps its save file. The first tests call
 * findGameFolders on small folder trees in a temporary place; the later ones run a Form1 on a
 * window whose picture and save folders differ. The program folder and the data home can each be
 * handed in as an Error, which comes back to the caller if that folder is needed.
 */
#include "fakes/recording_surface.h"
#include "fakes/save_text.h"
#include "fakes/temp_folder.h"
#include "window/form1.h"
#include "window/game_folders.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace ponipuramu;

namespace {

namespace fs = std::filesystem;

// The two flags after the name describe what lies on disk; the last two are the expected answers
// for the save file and for the pictures.
struct LayoutCase {
    const char* what;
    bool kelo;   // kelo/ beside the program
    bool marker; // the installer's marker beside the program
    bool portable;
    bool picturesBeside;
};

// GoogleTest finds this by argument type and prints the case's name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const LayoutCase& c, std::ostream* out)
{
    *out << c.what;
}

class LayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTest, PicturesAndSaveFileLieWhereTheLayoutSays)
{
    const LayoutCase& c = GetParam();
    TempFolder root;
    // Two levels deep, so that "../share/ponipuramu" leads from usr/games to usr/share/ponipuramu
    // inside the temporary root.
    const fs::path program = root.path() / "usr" / "games";
    fs::create_directories(program);
    if (c.kelo)
        fs::create_directory(program / "kelo");
    if (c.marker)
        root.write("usr/games/installed.txt", "");
    const fs::path home = root.path() / "home" / "data";

    const Expected<GameFolders> found = findGameFolders(program, "../share/ponipuramu", home);
    ASSERT_TRUE(found.ok()) << found.error().message;
    // Paths compare element by element as text, so the result must come without the "..". The
    // share folder is not created here, so its absence must not be an error.
    EXPECT_EQ(found->pictures, c.picturesBeside ? program : root.path() / "usr" / "share" / "ponipuramu");
    EXPECT_EQ(found->save, c.portable ? program : home / "ponipuramu");
}

// The pictures follow kelo/ alone. The save file stays beside the program if kelo/ is there and
// the marker is not; in the other three cases it goes to the data home.
INSTANTIATE_TEST_SUITE_P(Layouts, LayoutTest,
                         testing::Values(LayoutCase{"portable folder", true, false, true, true},
                                         LayoutCase{"installed by a package", false, false, false, false},
                                         LayoutCase{"installed by the setup program", true, true, false,
                                                    true},
                                         LayoutCase{"marker without pictures", false, true, false, false}),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             // GoogleTest does not accept spaces in the names of tests.
                             std::erase(name, ' ');
                             return name;
                         });

TEST(GameFolders, AProgramFolderThatCannotBeFoundIsAnErrorNeverTheCurrentFolder)
{
    const Expected<GameFolders> found = findGameFolders(Error{"no folder"}, "..", fs::path("/home"));
    ASSERT_FALSE(found.ok());
    EXPECT_EQ(found.error().message, "no folder");
}

TEST(GameFolders, TheDataHomeIsNeededOnlyWhenInstalled)
{
    TempFolder portable;
    fs::create_directory(portable.path() / "kelo");
    // A portable game must not fail for want of a data home: the error passed in its place is
    // ignored here, but returned in the installed case below.
    EXPECT_EQ(findGameFolders(portable.path(), "..", Error{"no home"})->save, portable.path());
    TempFolder installed;
    EXPECT_EQ(findGameFolders(installed.path(), "..", Error{"no home"}).error().message, "no home");
}

// An installed game: the pictures in one folder, the save file in the player's data folder.
class InstalledFormTest : public testing::Test {
  protected:
    // The save folder is only named here, not created, so the first save has to make it.
    InstalledFormTest() : window(pictures.path()) { window.saveFolder = data.path() / "ponipuramu"; }

    TempFolder pictures;
    TempFolder data;
    RecordingSurface window;
};

TEST_F(InstalledFormTest, TheFirstSaveMakesTheDataFolderAndTheClockShowsTheInstalledPictures)
{
    Form1 form(window);
    form.Form_Load();
    form.Command8_Click();
    EXPECT_EQ(window.messages, std::vector<std::string>{});
    // The escaped bytes are the default name in the save file's encoding, two bytes a character;
    // the second form below reads them back as ぽにぷら.
    EXPECT_EQ(data.read("ponipuramu/data.brizel"),
              saveText("\x82\xDB\x82\xC9\x82\xD5\x82\xE7", {0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0}));
    // Counts the entries of the picture folder: saving must leave nothing there.
    EXPECT_EQ(std::distance(fs::directory_iterator(pictures.path()), fs::directory_iterator()), 0);
    form.Timer1_Timer();
    EXPECT_EQ(pictureFile(pictureFolder(window.folders()), window.picture),
              pictures.path() / "kelo" / "mf000.kelo");

    Form1 again(window);
    again.Form_Load();
    EXPECT_EQ(again.pet().PetName, "ぽにぷら");
}

TEST_F(InstalledFormTest, ADataFolderBlockedByAFileIsNamedInTheSaveMessageAndTheFileIsKept)
{
    // A plain file takes the name of the save folder, so the folder cannot be made.
    data.write("ponipuramu", "not a folder");
    Form1 form(window);
    form.Form_Load();
    // Drops whatever loading reported, so that the count below covers the save alone.
    window.messages.clear();
    form.Command8_Click();
    ASSERT_EQ(window.messages.size(), 1u);
    const std::string& message = window.messages[0];
    // rfind from position 0 can match only at the very start, which leaves the rest of the
    // message, after the folder's name, open.
    EXPECT_EQ(message.rfind("ペットを保存できませんでした。\nフォルダ「" + window.saveFolder.string() +
                                "」を作れません",
                            0),
              0u)
        << message;
    EXPECT_EQ(data.read("ponipuramu"), "not a folder");
}

} // namespace
