/*
 * Drives a Form1 by calling its event methods directly, with a RecordingSurface standing in for
 * the window, the message boxes and the clock, and a temporary folder for the files. A test
 * usually writes data.brizel, calls Form_Load, then a click, a tick or Form_Unload, and compares
 * what the surface recorded and what the folder now holds. Several tests end one form and start
 * another on the same folder, because the files are what carries a pet and a window position from
 * one run to the next. Answers to yes/no questions are queued in window.answers before the click
 * that asks.
 */
#include "fakes/recording_surface.h"
#include "support/ordinary_player.h"
#include "support/save_text.h"
#include "support/temp_folder.h"
#include "support/unmovable_file.h"
#include "base/path_text.h"
#include "pet/rules.h"
#include "window/commands/form1.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <functional>
#include <map>
#include <cstdint>
#include <vector>

using namespace ponipuramu;

namespace {

using Panels = std::map<Panel, bool>;
// The three maps give a value for each of the three panels, so comparing window.panels with one of
// them also checks that the other two panels are hidden.
const Panels mainPanel{{Panel::Main, true}, {Panel::Status, false}, {Panel::Naming, false}};
const Panels statusPanel{{Panel::Main, false}, {Panel::Status, true}, {Panel::Naming, false}};
const Panels namingPanel{{Panel::Main, false}, {Panel::Status, false}, {Panel::Naming, true}};

class Form1Test : public testing::Test {
  protected:
    // The form takes its surroundings through separate parameters, and the one recording window
    // fills them, so a single object holds the traces of boxes, clock and panels.
    Form1Test() : window(folder.path()), form(window, window, window, window.folders()) {}

    // Starts the program on the given save file and forgets the start-up's boxes.
    void startWith(const std::string& bytes)
    {
        // The file must exist before Form_Load, which reads it. Only messages and clockAtBoxes are
        // emptied afterwards; panels, caption and timer keep what the start-up set, and tests rely
        // on that.
        folder.write("data.brizel", bytes);
        form.Form_Load();
        window.messages.clear();
        window.clockAtBoxes.clear();
    }

    // Members are built in this order and destroyed in reverse: the window needs the folder's
    // path, and the form needs the window. Moving a line would hand an unbuilt object to the next
    // one.
    TempFolder folder;
    RecordingSurface window;
    Form1 form;
};

TEST_F(Form1Test, StartUpWithALivingPetShowsTheMainPanelAndKeepsTheClock)
{
    folder.write("data.brizel", petFile());
    form.Form_Load();
    EXPECT_EQ(window.panels, mainPanel);
    EXPECT_EQ(window.caption, "momo - ぽにぷらむ");
    EXPECT_TRUE(window.timer);
    EXPECT_EQ(form.pet().Age, 4);
}

// The second argument of petFile marks the pet as finished. Start-up then swaps it for a new pet:
// the age drops to 0 while the name momo stays, in the record and in the caption, until the player
// gives another.
TEST_F(Form1Test, StartUpWithAFinishedPetAsksForANameUnderTheOldCaption)
{
    folder.write("data.brizel", petFile("momo", 1));
    form.Form_Load();
    EXPECT_EQ(window.panels, namingPanel);
    EXPECT_EQ(window.caption, "momo - ぽにぷらむ");
    EXPECT_FALSE(window.timer);
    EXPECT_EQ(form.pet().Age, 0);
    EXPECT_EQ(form.pet().PetName, "momo");
}

// A missing file is no error: no box appears, and nothing is written before the pet has a name.
// The caption begins with a space because the empty name is put before " - ぽにぷらむ".
TEST_F(Form1Test, FirstStartWithoutASaveFileAsksForAName)
{
    form.Form_Load();
    EXPECT_EQ(window.panels, namingPanel);
    EXPECT_EQ(window.caption, " - ぽにぷらむ");
    EXPECT_FALSE(window.timer);
    EXPECT_TRUE(window.messages.empty());
    EXPECT_FALSE(folder.exists("data.brizel"));
}

// An earlier rescue is kept as well: each broken file gets a name of its own.
TEST_F(Form1Test, StartUpWithABrokenSaveFileKeepsItAsideAndStopsTheClockBeforeSayingWhere)
{
    // The first two lines are well formed and the third is not a number, so reading fails part of
    // the way through. The pet must still come out as newPet(""), with nothing left of the momo
    // and 4 already read.
    const std::string broken = "momo\r\n 4 \r\n not a number \r\n";
    folder.write("data.brizel.broken", "an older broken file");
    folder.write("data.brizel", broken);
    form.Form_Load();

    EXPECT_FALSE(folder.exists("data.brizel"));
    EXPECT_EQ(folder.read("data.brizel.broken"), "an older broken file");
    EXPECT_EQ(folder.read("data.brizel.broken.2"), broken);
    ASSERT_EQ(window.messages.size(), 1u);
    // The text searched for runs on past the closing bracket, so a message naming only
    // data.brizel.broken, which holds the older file, would not match.
    EXPECT_NE(window.messages[0].find("data.brizel.broken.2」に移しました"), std::string::npos)
        << window.messages[0];
    EXPECT_FALSE(window.timer);
    // The clock stops before the message box, so that no tick runs on the empty pet behind it.
    EXPECT_EQ(window.clockAtBoxes, std::vector<bool>{false});
    EXPECT_TRUE(window.panels[Panel::Naming]);
    EXPECT_EQ(window.caption, " - ぽにぷらむ");
    EXPECT_EQ(form.pet(), newPet(""));
}

// A save file that no save of this program's can be, here a huge one (and elsewhere a FIFO and a
// link to a device), is told of at once and kept aside like any unreadable file.
TEST(Form1StartUp, AFileNoSaveCanBeIsToldOfAndKeptAside)
{
    std::vector<std::string> kinds = {"huge"};
#ifndef _WIN32
    // Opening a FIFO that has no writer normally blocks, and /dev/zero never comes to an end, so a
    // start that simply read the file through would hang here and not fail.
    kinds.insert(kinds.end(), {"fifo", "/dev/zero"});
#endif
    for (const std::string& kind : kinds) {
        TempFolder folder;
        const std::filesystem::path file = folder.path() / "data.brizel";
        if (kind == "huge") {
            folder.write("data.brizel", petFile());
            // The file begins with a valid save and is extended with zero bytes to 1 << 30, that
            // is 1073741824 bytes, so its opening lines alone would pass for a good pet.
            std::filesystem::resize_file(file, std::uintmax_t{1} << 30);
        }
#ifndef _WIN32
        else if (kind == "fifo")
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        else
            std::filesystem::create_symlink(kind, file);
#endif
        RecordingSurface window(folder.path());
        Form1 form(window, window, window, window.folders());
        form.Form_Load();
        ASSERT_EQ(window.messages.size(), 1u) << kind;
        // rfind with position 0 can match only at index 0, so comparing its result with 0 means
        // "starts with". The same form is used for the other messages below.
        EXPECT_EQ(window.messages[0].rfind("セーブファイルを読み込めませんでした。\n", 0), 0u)
            << window.messages[0];
        EXPECT_NE(window.messages[0].find("data.brizel.broken」に移しました"), std::string::npos)
            << window.messages[0];
        // symlink_status looks at the directory entry itself and does not follow it, so this asks
        // whether the link was moved, not whether its target exists.
        EXPECT_TRUE(
            std::filesystem::exists(std::filesystem::symlink_status(folder.path() / "data.brizel.broken")));
        EXPECT_TRUE(window.panels[Panel::Naming]) << kind;
    }
}

TEST_F(Form1Test, TwoBrokenStartsKeepBothFiles)
{
    folder.write("data.brizel", "first broken\r\n");
    form.Form_Load();
    // The first form is closed before the second broken text is written, so nothing its unload
    // does to data.brizel can disturb what the second start finds.
    form.Form_Unload();
    folder.write("data.brizel", "second broken\r\n");
    RecordingSurface secondWindow(folder.path());
    Form1 second(secondWindow, secondWindow, secondWindow, secondWindow.folders());
    second.Form_Load();

    EXPECT_EQ(folder.read("data.brizel.broken"), "first broken\r\n");
    EXPECT_EQ(folder.read("data.brizel.broken.2"), "second broken\r\n");
    EXPECT_FALSE(folder.exists("data.brizel"));
}

// Where no rescue copy can be made (here the player may not write the folder, or another program
// holds the file), the unreadable file stays as it is through naming, saving and closing, each of
// which says so; once the player has made room, saving works again.
TEST(Form1Rescue, ABlockedRescueKeepsEverySaveOffTheUnreadableFile)
{
    TempFolder folder;
    const std::string broken = "momo\r\n 4 \r\n not a number \r\n";
    folder.write("data.brizel", broken);
    UnmovableFile unmovable(folder.path() / "data.brizel");
    // The steps run inside a lambda, so a failing ASSERT leaves only the lambda; the code that
    // follows the call in the test would still run.
    asOrdinaryPlayer([&] {
        RecordingSurface window(folder.path());
        Form1 form(window, window, window, window.folders());
        form.Form_Load();
        ASSERT_EQ(window.messages.size(), 1u);
        EXPECT_NE(window.messages[0].find("移せませんでした"), std::string::npos) << window.messages[0];
        EXPECT_NE(window.messages[0].find("保存されません"), std::string::npos) << window.messages[0];

        window.messages.clear();
        window.typed = "ぽち";
        // Naming saves as its last step, so this click, the save after it and the unload make
        // three failed saves and three messages. The name itself is taken although saving fails,
        // which the check of PetName near the end relies on.
        form.Command8_Click();
        form.IDsave_Click();
        form.Form_Unload();
        EXPECT_EQ(folder.read("data.brizel"), broken);
        ASSERT_EQ(window.messages.size(), 3u);
        for (const std::string& message : window.messages) {
            EXPECT_EQ(message.rfind("ペットを保存できませんでした。\n", 0), 0u) << message;
            EXPECT_NE(message.find(pathText(folder.path() / "data.brizel")), std::string::npos) << message;
            EXPECT_NE(message.find("移してください"), std::string::npos) << message;
        }
        EXPECT_TRUE(form.finalSaveFailed());

        unmovable.release();
        // Two things must change before a save can work: the file becomes movable, and then it
        // leaves the name data.brizel. The save below is tried on the same form, so the block on
        // saving must lift without a new start.
        std::filesystem::rename(folder.path() / "data.brizel", folder.path() / "moved by the player");
        window.messages.clear();
        form.Command5_Click();
        EXPECT_TRUE(window.messages.empty());
        EXPECT_EQ(form.pet().PetName, "ぽち");
        // The save file holds Shift_JIS text with two bytes to a kana, so the four bytes are the
        // whole name ぽち, which is the first thing in the file.
        EXPECT_EQ(folder.read("data.brizel").substr(0, 4), "\x82\xdb\x82\xbf");
    });
}

struct NamingCase {
    std::string typed;
    std::string name;
};

TEST_F(Form1Test, NamingTakesTheTextAsTypedOrTheDefaultAndSaves)
{
    // Only a completely empty text gives the default name. Two spaces count as a name, and the
    // space behind ぽち is kept, so nothing is trimmed.
    const NamingCase cases[] = {{"", "ぽにぷら"}, {"  ", "  "}, {"ぽち ", "ぽち "}};
    for (const NamingCase& c : cases) {
        // Without this, the file left by the previous case could satisfy the check of the bytes
        // even if this case saved nothing. Removing a file that is not there, as in the first
        // case, is no error.
        std::filesystem::remove(folder.path() / "data.brizel");
        window.typed = c.typed;
        form.Command8_Click();
        EXPECT_EQ(form.pet().PetName, c.name);
        // Naming sets the caption to the bare name, unlike start-up, which adds " - ぽにぷらむ".
        EXPECT_EQ(window.caption, c.name);
        EXPECT_TRUE(window.panels[Panel::Main]);
        EXPECT_FALSE(window.panels[Panel::Naming]);
        EXPECT_TRUE(window.timer);
        // Three bytes are compared. For two spaces they are the name and the carriage return
        // ending its line; for the other two names they are ぽ (82 DB) and the lead byte 82 of the
        // next kana.
        EXPECT_EQ(folder.read("data.brizel").substr(0, 3), c.name == "  " ? "  \r" : "\x82\xdb\x82");
    }
}

TEST_F(Form1Test, NamingRefusesACharacterTheSaveFileCannotHold)
{
    startWith(petFile("momo", 1, 0));
    const std::string before = folder.read("data.brizel");
    // The two kana could be saved and the emoji has no Shift_JIS code, so the message must name
    // just the emoji. Refusal comes before any change: panel, clock, caption, pet and file stay as
    // start-up left them.
    window.typed = "ぽに😀";
    form.Command8_Click();

    EXPECT_EQ(window.messages, std::vector<std::string>{"「😀」は名前に使えません。"});
    EXPECT_EQ(window.panels, namingPanel);
    EXPECT_FALSE(window.timer);
    EXPECT_EQ(window.caption, "momo - ぽにぷらむ");
    EXPECT_EQ(form.pet().PetName, "momo");
    EXPECT_EQ(folder.read("data.brizel"), before);
}

TEST_F(Form1Test, StatusShowsTheValuesOnItsPanelAndStopsTheClockUntilOk)
{
    startWith(petFile());
    form.idsta_Click();
    // The whole map is compared, so a label written by mistake, or one left out, fails the test as
    // surely as a wrong value.
    EXPECT_EQ(window.labels, (std::map<Label, std::string>{{Label::StatusName, "momo"},
                                                           {Label::StatusAge, "4"},
                                                           {Label::StatusHunger, "5"},
                                                           {Label::StatusStress, "3"},
                                                           {Label::StatusCulture, "7"}}));
    EXPECT_EQ(window.panels, statusPanel);
    EXPECT_FALSE(window.timer);
    form.Command7_Click();
    EXPECT_EQ(window.panels, mainPanel);
    EXPECT_TRUE(window.timer);
}

TEST_F(Form1Test, LoadAnsweredYesReadsTheFileAndStartsTheClock)
{
    startWith(petFile());
    // The file is changed behind the running game, so the new values can only come from reading it
    // again. This pet is marked finished, yet a load keeps its age of 6 and starts the clock,
    // where start-up would have replaced it with a new pet.
    folder.write("data.brizel", petFile("kuro", 1, 6));
    window.answers = {true};
    form.IDload_Click();
    EXPECT_EQ(window.questions, std::vector<std::string>{"ロードしますか？"});
    // clockAtBoxes notes, for each box, whether the clock was running when it opened. The single
    // false means one box, shown with the clock stopped, so no tick could change the pet while the
    // question stood.
    EXPECT_EQ(window.clockAtBoxes, std::vector<bool>{false});
    EXPECT_TRUE(window.timer);
    EXPECT_EQ(form.pet().Age, 6);
    EXPECT_EQ(form.pet().PetName, "kuro");
    EXPECT_EQ(window.caption, "momo - ぽにぷらむ"); // loading keeps the caption
}

TEST_F(Form1Test, LoadAnsweredNoChangesNothingButStartsTheClock)
{
    startWith(petFile());
    // The file says age 6 and the running pet is 4, so the age at the end shows whether the file
    // was read in spite of the answer.
    folder.write("data.brizel", petFile("momo", 0, 6));
    window.answers = {false};
    form.Command6_Click();
    EXPECT_EQ(window.questions, std::vector<std::string>{"ロードしますか？"});
    EXPECT_EQ(window.clockAtBoxes, std::vector<bool>{false});
    EXPECT_TRUE(window.timer);
    EXPECT_EQ(form.pet().Age, 4);
}

TEST_F(Form1Test, LoadOfABrokenFileSaysWhyAndLeavesThePet)
{
    startWith(petFile());
    // A copy is taken, because the click works on the form's own record and a reference to it
    // would compare equal to itself.
    const PetRecord before = form.pet();
    // The text ends after the name and the age, so the load fails for want of lines and must not
    // leave the 5 it has read in the pet.
    folder.write("data.brizel", "momo\r\n 5 \r\n");
    window.answers = {true};
    form.Command6_Click();
    EXPECT_EQ(form.pet(), before);
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0].rfind("ロードできませんでした。\n", 0), 0u) << window.messages[0];
    EXPECT_TRUE(window.timer);
    // The next save must not overwrite the unreadable file: it is kept aside first.
    EXPECT_NE(window.messages[0].find("data.brizel.broken"), std::string::npos) << window.messages[0];
    // Closing saves the pet to data.brizel, which is the moment the broken text would be lost had
    // it not been set aside by the load.
    form.Form_Unload();
    EXPECT_EQ(folder.read("data.brizel.broken"), "momo\r\n 5 \r\n");
}

TEST_F(Form1Test, ResetAnsweredYesStartsANewPetWithTheClockRunning)
{
    startWith(petFile());
    window.answers = {true};
    form.Command4_Click();
    EXPECT_EQ(window.questions, std::vector<std::string>{"リセットしますか？"});
    EXPECT_EQ(window.clockAtBoxes, std::vector<bool>{false});
    EXPECT_EQ(window.panels, namingPanel);
    EXPECT_TRUE(window.timer); // naming after a reset: the clock runs
    // The new pet begins at age 0 but keeps the old name until the player enters one in the naming
    // panel now shown.
    EXPECT_EQ(form.pet().Age, 0);
    EXPECT_EQ(form.pet().PetName, "momo");
}

TEST_F(Form1Test, ResetAnsweredNoKeepsThePet)
{
    startWith(petFile());
    window.answers = {false};
    form.IDreset_Click();
    EXPECT_EQ(window.questions, std::vector<std::string>{"リセットしますか？"});
    EXPECT_EQ(window.clockAtBoxes, std::vector<bool>{false});
    EXPECT_EQ(window.panels, mainPanel);
    EXPECT_TRUE(window.timer);
    EXPECT_EQ(form.pet().Age, 4);
}

TEST_F(Form1Test, SaveAndCloseWriteTheFile)
{
    startWith(petFile());
    // The first save must hold the feeding alone. The lesson from Command3_Click comes after it
    // and reaches the file only through Form_Unload, so the two comparisons tell the button's save
    // from the closing one.
    form.Command1_Click();
    form.Command5_Click();
    EXPECT_EQ(SaveText(folder.read("data.brizel")), fedPetFile());
    form.Command3_Click();
    form.Form_Unload();
    EXPECT_EQ(SaveText(folder.read("data.brizel")), saveText(taught(fed(startPet()))));
    EXPECT_FALSE(form.finalSaveFailed());
}

namespace {
// A game started on a living pet in a folder of its own, which the test then moves or removes.
class Form1SaveFolder : public testing::Test {
  protected:
    // The body runs when the members below are complete, so the form loads a save file that
    // gameFolder has already written.
    Form1SaveFolder() { form.Form_Load(); }

    // Static because it runs while the fixture is still being built, as the initializer of
    // started, and may use nothing but its argument.
    static std::filesystem::path gameFolder(const std::filesystem::path& root)
    {
        std::filesystem::path folder = root / "game";
        std::filesystem::create_directory(folder);
        writeBytes(folder / "data.brizel", petFile());
        return folder;
    }

    // The order matters: root makes the temporary folder, started fills a game folder in it, the
    // window is given that path, and the form is built on the window.
    TempFolder root;
    const std::filesystem::path started = gameFolder(root.path());
    RecordingSurface window{started};
    Form1 form{window, window, window, window.folders()};
};
} // namespace

// The folder the game started in keeps its saves, moved or renamed meanwhile (Windows refuses
// the move while the game holds the folder); its old path is never made again.
TEST_F(Form1SaveFolder, SavesFollowTheFolderMovedWhilePlaying)
{
    // The overload taking an error code reports a refused move without throwing, so the test can
    // go on with either outcome.
    std::error_code refused;
    std::filesystem::rename(started, root.path() / "moved", refused);
#ifdef _WIN32
    EXPECT_TRUE(refused);
#else
    EXPECT_FALSE(refused) << refused.message();
#endif
    // From here the checks look where the folder really is: the old path if the move was refused,
    // the new one otherwise.
    const std::filesystem::path now = refused ? started : root.path() / "moved";

    form.Command1_Click();
    form.Command5_Click();
    EXPECT_EQ(SaveText(readBytes(now / "data.brizel")), fedPetFile());
    window.place = WindowPlace{10, 20};
    form.Form_Unload();
    EXPECT_EQ(window.messages, std::vector<std::string>{});
    EXPECT_FALSE(form.finalSaveFailed());
    EXPECT_EQ(readBytes(now / "window.place"), "10 20\n");
    // The old path may exist only if the move was refused. After a successful move, a save that
    // recreated the path it had remembered would show up here.
    EXPECT_EQ(std::filesystem::exists(started), refused.operator bool());
}

#ifndef _WIN32
// A folder removed while the game runs is named in the save's message, and not made again.
TEST_F(Form1SaveFolder, AFolderRemovedWhilePlayingIsNamedAndNotMadeAgain)
{
    std::filesystem::remove_all(started);

    form.Form_Unload();
    ASSERT_EQ(window.messages.size(), 1u);
    // The full text is compared, so the message must name both the file and the lost folder and
    // say that the folder will not be recreated.
    EXPECT_EQ(window.messages[0],
              "ペットを保存できませんでした。\nセーブファイル「" + pathText(started / "data.brizel") +
                  "」に保存できません: フォルダ「" + pathText(started) +
                  "」は、ゲームを始めた後に削除されました。元の場所に作り直すことはしません。");
    EXPECT_TRUE(form.finalSaveFailed());
    EXPECT_FALSE(std::filesystem::exists(started));
}
#endif

// A platform may announce the end more than once (the window closed, then the session ending);
// what the first unload saved stays.
TEST_F(Form1Test, OnlyTheFirstUnloadSaves)
{
    startWith(petFile());
    window.place = WindowPlace{10, 20};
    form.Form_Unload();
    // Feeding and the new window position both happen after the first unload. A second save would
    // put the meal into data.brizel and "30 40" into window.place.
    form.Command1_Click();
    window.place = WindowPlace{30, 40};
    form.Form_Unload();
    EXPECT_EQ(SaveText(folder.read("data.brizel")), petFile());
    EXPECT_EQ(folder.read("window.place"), "10 20\n");
}

TEST_F(Form1Test, AFailedSaveSaysSo)
{
    startWith(petFile());
    std::filesystem::remove(folder.path() / "data.brizel");
    std::filesystem::create_directory(folder.path() / "data.brizel"); // nothing can replace a folder
    form.IDsave_Click();
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0].rfind("ペットを保存できませんでした。\n", 0), 0u) << window.messages[0];
    // finalSaveFailed speaks only of the save made on closing: a failed save by menu shows its
    // message but leaves this false until Form_Unload fails as well.
    EXPECT_FALSE(form.finalSaveFailed());
    form.Form_Unload();
    EXPECT_TRUE(form.finalSaveFailed());
}

TEST_F(Form1Test, ExitEndsAtOnceWithoutSaving)
{
    startWith(petFile());
    const std::string before = folder.read("data.brizel");
    // The pet is changed directly so that it differs from the file; otherwise a save made on the
    // way out would write the same bytes and go unseen.
    form.pet().Age = 9;
    form.IDend_Click();
    EXPECT_TRUE(window.ended);
    EXPECT_TRUE(window.messages.empty());
    EXPECT_EQ(folder.read("data.brizel"), before);
}

TEST_F(Form1Test, VersionShowsTwoLinesDividedByALineFeedAndLeavesTheClock)
{
    startWith(petFile());
    form.IDhelp_Click();
    EXPECT_EQ(window.messages,
              std::vector<std::string>{std::string("ぽにぷらむ\nバージョン ") + PONIPURAMU_VERSION});
    // Unlike the load and reset questions, this box opens while the clock is running, hence true.
    EXPECT_EQ(window.clockAtBoxes, std::vector<bool>{true});
    EXPECT_TRUE(window.timer);
}

// The player is called when the message line turns to a need of care and when the pet dies,
// once each time, though the tick writes the line every second.
TEST_F(Form1Test, TheTickCallsThePlayerOnceWhenThePetComesToNeedCareOrDies)
{
    struct Step {
        const char* what;
        std::function<void(Form1&)> before; // what happens before the tick
        int calls;                          // attention calls by the tick
    };
    // Hunger one below the given level, which the tick raises to it.
    const auto hungerComingTo = [](Form1& f, int level) {
        // The level is not set outright but reached by the tick: with hungryLevel the pet starts
        // at hungryLevel - 1 with its counter one short, and the next Timer1_Timer brings both
        // over the line.
        f.pet().Hunger = static_cast<std::int16_t>(level - 1);
        f.pet().HungerTicks = rules::ticksPerHunger - 1;
    };
    // The rows run in order on one form, each starting from the state the last one left. Hunger on
    // top of stress makes no call because the pet already needed care, while death calls once
    // more. The meal and the new pet end the need, so the next one calls again.
    const Step steps[] = {
        {"well", [](Form1& f) { f.pet().Hunger = f.pet().Stress = 0; }, 0},
        {"hungry", [&](Form1& f) { hungerComingTo(f, rules::hungryLevel); }, 1},
        {"still hungry", [](Form1&) {}, 0},
        {"fed, and the meal's message on the line", [](Form1& f) { f.Command1_Click(); }, 0},
        {"stressed", [](Form1& f) { f.pet().Stress = rules::stressedLevel; }, 1},
        {"still stressed", [](Form1&) {}, 0},
        {"hungry as well", [&](Form1& f) { hungerComingTo(f, rules::hungryLevel + 1); }, 0},
        {"dead of hunger", [&](Form1& f) { hungerComingTo(f, rules::deadlyLevel); }, 1},
        {"dead again when the clock is started", [](Form1& f) { f.Command7_Click(); }, 0},
        {"a new pet", [](Form1& f) { f.pet() = {}; }, 0},
        {"hungry again", [&](Form1& f) { hungerComingTo(f, rules::hungryLevel); }, 1},
    };
    startWith(petFile());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.before(form);
        // The counter runs on through the whole table, so the calls made by one tick are the
        // difference across it.
        const int before = window.attentionCalls;
        form.Timer1_Timer();
        EXPECT_EQ(window.attentionCalls - before, step.calls);
    }
}

TEST_F(Form1Test, TheFirstTickCallsWhenThePetWasHungryWhenLastSaved)
{
    startWith(saveText("momo", {4, 10, 1, rules::hungryLevel + 1, 20, 7, 30, 3, 40, 2, 0}));
    // The need was there before the program started, so no change happens during play. startWith
    // does not reset attentionCalls, so the 1 below counts start-up and tick together.
    form.Timer1_Timer();
    EXPECT_EQ(window.attentionCalls, 1);
}

TEST_F(Form1Test, TheEndingCallsThePlayerToo)
{
    // The saved pet is one tick short of its ending, so the single Timer1_Timer sets GameOver and
    // makes the call.
    startWith(saveText(aboutToGraduate(startPet())));
    form.Timer1_Timer();
    EXPECT_EQ(form.pet().GameOver, 1);
    EXPECT_EQ(window.attentionCalls, 1);
}

TEST_F(Form1Test, TheWindowOpensWhereItWasClosed)
{
    startWith(petFile());
    // A negative coordinate is an ordinary position on a screen left of the main one, so the minus
    // sign must survive being written and read back.
    window.place = WindowPlace{-1200, 85};
    form.Form_Unload();

    RecordingSurface next(folder.path());
    Form1 again(next, next, next, next.folders());
    again.Form_Load();
    EXPECT_EQ(next.place, (WindowPlace{-1200, 85}));
    EXPECT_TRUE(next.messages.empty());
}

// A settings file that cannot be read only means the platform's own place for the window.
TEST_F(Form1Test, AMissingOrUnreadablePlaceFileLeavesTheWindowWhereThePlatformPutsIt)
{
    // The last is "120 80" behind a byte-order mark.
    const char* contents[] = {"",           "120",
                              "120 80 9\n", "120,80\n",
                              "x 80\n",     "99999999999 80\n",
                              "120 80\n\n", "\xef\xbb\xbf\x31\x32\x30 80\n"};
    folder.write("data.brizel", petFile());
    // The accepted form is two numbers, one space and one line feed. These cases have too few or
    // too many numbers, a comma, a letter, a second line feed or leading bytes, and 99999999999 is
    // above 2147483647, the largest 32-bit value.
    for (const char* content : contents) {
        SCOPED_TRACE(content);
        folder.write("window.place", content);
        RecordingSurface fresh(folder.path());
        Form1 starting(fresh, fresh, fresh, fresh.folders());
        starting.Form_Load();
        // The surface's place starts out empty and is filled only when a position was read, so an
        // empty one means the platform decides.
        EXPECT_FALSE(fresh.place);
        EXPECT_TRUE(fresh.messages.empty());
    }
    std::filesystem::remove(folder.path() / "window.place");
    std::filesystem::create_directory(folder.path() / "window.place"); // nothing can read or replace it
    form.Form_Load();
    EXPECT_FALSE(window.place);
    window.place = WindowPlace{10, 20};
    form.Form_Unload();
    // The position cannot be written over a folder either, and that failure stays silent too,
    // unlike a failed save of the pet.
    EXPECT_TRUE(window.messages.empty());
}

TEST_F(Form1Test, WhereThePlatformPlacesTheWindowNoPlaceIsKept)
{
    startWith(petFile());
    // The surface never reported a position, so closing has none to write and must not leave a
    // file with invented numbers.
    form.Form_Unload();
    EXPECT_FALSE(folder.exists("window.place"));
}

} // namespace
