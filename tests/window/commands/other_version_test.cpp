// A save never replaces unseen a version of the save file that another writer left (another copy
// where no guard keeps them apart, another player on a shared folder, the other platform's
// program): it keeps that version under the first free name, tells the player where, then saves.
#include "fakes/recording_surface.h"
#include "support/bytes.h"
#include "support/save_text.h"
#include "support/temp_folder.h"
#include "base/path_text.h"
#include "window/commands/form1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace ponipuramu;

namespace {

// One copy of the game on the folder, started.
struct Copy {
    explicit Copy(const TempFolder& folder)
        : window(folder.path()), form(window, window, window, window.folders())
    {
        form.Form_Load();
        window.messages.clear();
    }
    RecordingSurface window;
    Form1 form;
};

struct Meanwhile {
    const char* what;
    // What happens to the folder between the start and the save.
    std::function<void(const TempFolder&)> happen;
    // The name that then keeps the other version; none when there is nothing to keep.
    const char* keptAs;
};

void PrintTo(const Meanwhile& meanwhile, std::ostream* out)
{
    *out << "kept as " << (meanwhile.keptAs ? meanwhile.keptAs : "nothing");
}

class AnotherWritersVersion : public testing::TestWithParam<Meanwhile> {};

const SaveText theirs = petFile("theirs", 0, 7);

// The box of the first version kept in a session ends by saying that later ones are kept quietly.
const std::string laterOnesQuiet =
    "\nこの後もほかで書き換えられていたときは、同じように残して、もうお知らせしません。";

std::string keptLine(const TempFolder& folder, const std::string& keptAs)
{
    return "セーブファイル「" + pathText(folder.path() / "data.brizel") +
           "」は、読み込んだ後にほかで書き換えられていたので、その内容を「" +
           pathText(folder.path() / keptAs) + "」に残しました。";
}

TEST_P(AnotherWritersVersion, IsKeptBesideTheSaveFileAndNamedInOneLine)
{
    const Meanwhile& meanwhile = GetParam();
    TempFolder folder;
    folder.write("data.brizel", petFile("mine"));
    Copy copy(folder);
    copy.form.Command1_Click();
    meanwhile.happen(folder);
    const std::string lying = folder.exists("data.brizel") ? folder.read("data.brizel") : "";
    const auto before = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            names.push_back(entry.path().filename().string());
        return names;
    }();

    copy.form.IDsave_Click();
    EXPECT_EQ(SaveText(folder.read("data.brizel")), fedPetFile("mine"));
    if (!meanwhile.keptAs) {
        EXPECT_TRUE(copy.window.messages.empty());
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            EXPECT_NE(entry.path().filename().string().rfind("data.brizel.other", 0), 0u) << entry.path();
        return;
    }
    EXPECT_EQ(folder.read(meanwhile.keptAs), lying);
    ASSERT_EQ(copy.window.messages.size(), 1u);
    const std::string& message = copy.window.messages[0];
    EXPECT_EQ(message, "ペットを保存しました。\n" + keptLine(folder, meanwhile.keptAs) + laterOnesQuiet);
    // Whatever lay at the taken names is as it was.
    for (const std::string& name : before) {
        if (name != "data.brizel") {
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(folder.path() / name)))
                << name;
        }
    }
    // Seen now: the next save keeps nothing more.
    copy.window.messages.clear();
    copy.form.IDsave_Click();
    EXPECT_TRUE(copy.window.messages.empty());
}

void theyPlayed(const TempFolder& folder)
{
    folder.write("data.brizel", theirs);
}

std::vector<Meanwhile> meanwhiles()
{
    std::vector<Meanwhile> rows{

        Meanwhile{"NothingChanged", [](const TempFolder&) {}, nullptr},
        Meanwhile{"RewrittenWithTheSameBytes",
                  [](const TempFolder& f) { f.write("data.brizel", petFile("mine")); }, nullptr},
        Meanwhile{"RemovedByAnother",
                  [](const TempFolder& f) { std::filesystem::remove(f.path() / "data.brizel"); }, nullptr},
        Meanwhile{"AnotherCopySaved", theyPlayed, "data.brizel.other"},
        Meanwhile{"TheFirstNameHoldsAFile",
                  [](const TempFolder& f) {
                      f.write("data.brizel.other", "an earlier one");
                      theyPlayed(f);
                  },
                  "data.brizel.other.2"},
        Meanwhile{"TheFirstNameIsAFolder",
                  [](const TempFolder& f) {
                      std::filesystem::create_directory(f.path() / "data.brizel.other");
                      theyPlayed(f);
                  },
                  "data.brizel.other.2"},
        Meanwhile{"AnotherWroteWhatIsNoPet", [](const TempFolder& f) { f.write("data.brizel", "not a pet"); },
                  "data.brizel.other"},
    };
#ifndef _WIN32
    rows.push_back(
        Meanwhile{"TheFirstNamesAreLinksToNowhere",
                  [](const TempFolder& f) {
                      std::filesystem::create_symlink(f.path() / "nowhere", f.path() / "data.brizel.other");
                      std::filesystem::create_symlink(f.path() / "nowhere", f.path() / "data.brizel.other.2");
                      theyPlayed(f);
                  },
                  "data.brizel.other.3"});
#endif
    return rows;
}

INSTANTIATE_TEST_SUITE_P(SaveFile, AnotherWritersVersion, testing::ValuesIn(meanwhiles()),
                         [](const testing::TestParamInfo<Meanwhile>& info) {
                             return std::string(info.param.what);
                         });

// Two copies that cannot see each other, from a folder with no save file: each saves after the
// other has, and every version is on disk, each copy told where the other's went.
TEST(SaveFile, TwoCopiesThatCannotSeeEachOtherLoseNoVersion)
{
    TempFolder folder;
    Copy a(folder);
    Copy b(folder);
    a.window.typed = "a";
    a.form.Command8_Click();
    b.window.typed = "b";
    b.form.Command8_Click();
    a.form.Command1_Click();
    a.form.Form_Unload();

    EXPECT_EQ(folder.read("data.brizel").substr(0, 3), "a\r\n");
    EXPECT_EQ(folder.read("data.brizel.other").substr(0, 3), "a\r\n");
    EXPECT_EQ(folder.read("data.brizel.other.2").substr(0, 3), "b\r\n");
    EXPECT_NE(folder.read("data.brizel"), folder.read("data.brizel.other"));
    ASSERT_EQ(b.window.messages.size(), 1u);
    EXPECT_NE(b.window.messages[0].find(pathText(folder.path() / "data.brizel.other") + "」"),
              std::string::npos);
    ASSERT_EQ(a.window.messages.size(), 1u);
    EXPECT_NE(a.window.messages[0].find(pathText(folder.path() / "data.brizel.other.2") + "」"),
              std::string::npos);
}

// Loading takes the version in the file as this copy's own: saving it again keeps nothing.
TEST(SaveFile, ALoadMakesTheReadVersionTheSeenOne)
{
    TempFolder folder;
    folder.write("data.brizel", petFile("mine"));
    Copy copy(folder);
    theyPlayed(folder);
    copy.window.answers = {true};
    copy.form.Command6_Click();
    EXPECT_EQ(copy.form.pet().PetName, "theirs");
    copy.form.IDsave_Click();
    EXPECT_TRUE(copy.window.messages.empty());
    EXPECT_FALSE(folder.exists("data.brizel.other"));
    EXPECT_EQ(SaveText(folder.read("data.brizel")), theirs);
}

// The names of kept copies never run out: with a hundred taken, the next one is kept under the
// hundred and first, and the player's own save goes on.
TEST(SaveFile, KeptCopiesNeverWantForAName)
{
    TempFolder folder;
    folder.write("data.brizel", petFile("mine"));
    Copy copy(folder);
    std::filesystem::create_directory(folder.path() / "data.brizel.other");
    for (int number = 2; number <= 100; ++number)
        std::filesystem::create_directory(folder.path() / ("data.brizel.other." + std::to_string(number)));
    theyPlayed(folder);
    copy.form.Command1_Click();
    copy.form.Form_Unload();
    EXPECT_EQ(SaveText(folder.read("data.brizel")), fedPetFile("mine"));
    EXPECT_EQ(SaveText(folder.read("data.brizel.other.101")), theirs);
    EXPECT_FALSE(copy.form.finalSaveFailed());
    EXPECT_EQ(copy.window.messages,
              std::vector<std::string>{"ペットを保存しました。\n" +
                                       keptLine(folder, "data.brizel.other.101") + laterOnesQuiet});
}

// A version that a kept copy holds already is not kept again, and the player is told where it is.
TEST(SaveFile, AVersionKeptAlreadyIsNotKeptTwice)
{
    TempFolder folder;
    folder.write("data.brizel", petFile("mine"));
    Copy copy(folder);
    folder.write("data.brizel.other", "an earlier one");
    folder.write("data.brizel.other.2", theirs);
    theyPlayed(folder);
    copy.form.IDsave_Click();
    EXPECT_FALSE(folder.exists("data.brizel.other.3"));
    EXPECT_EQ(SaveText(folder.read("data.brizel.other.2")), theirs);
    EXPECT_EQ(SaveText(folder.read("data.brizel")), petFile("mine"));
    EXPECT_EQ(copy.window.messages,
              std::vector<std::string>{
                  "ペットを保存しました。\nセーブファイル「" + pathText(folder.path() / "data.brizel") +
                  "」は、読み込んだ後にほかで書き換えられていましたが、その内容はもう「" +
                  pathText(folder.path() / "data.brizel.other.2") + "」に残してあります。" + laterOnesQuiet});
}

// Two copies that keep saving over each other do not bury their players in boxes: each is told of
// the first version it kept, and the later ones of the session are kept as surely, each said in one
// line on standard error.
TEST(SaveFile, TwoCopiesThatKeepCrossingAreToldOnce)
{
    TempFolder folder;
    folder.write("data.brizel", petFile("mine"));
    Copy a(folder);
    Copy b(folder);
    constexpr int rounds = 5;
    testing::internal::CaptureStderr();
    for (int round = 0; round < rounds; ++round) {
        a.form.Command1_Click();
        a.form.IDsave_Click();
        b.form.Command3_Click();
        b.form.IDsave_Click();
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(a.window.messages.size(), 1u);
    EXPECT_EQ(b.window.messages.size(), 1u);
    // Every save but A's first found the other's version: 2 * rounds - 1 kept, no two alike.
    std::set<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        if (entry.path().filename().string().rfind("data.brizel.other", 0) == 0)
            kept.insert(readBytes(entry.path()));
    EXPECT_EQ(kept.size(), 2u * rounds - 1);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2 * rounds - 3) << said;
    for (std::size_t line = 0; line < said.size(); line = said.find('\n', line) + 1)
        EXPECT_EQ(said.compare(line, 36, "ponipuramu: セーブファイル「"), 0) << said.substr(line);
}

} // namespace
