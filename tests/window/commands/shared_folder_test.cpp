// A save file that the player may not read, another player's in a folder they share, is nobody's
// to replace or to move aside: a start does not play on it, and a load or save meets it unharmed.
#include "fakes/recording_surface.h"
#include "support/bytes.h"
#include "support/ordinary_player.h"
#include "support/save_text.h"
#include "support/temp_folder.h"
#include "base/path_text.h"
#include "window/commands/form1.h"
#include "window/commands/start_up.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <string>

using namespace ponipuramu;

namespace {

// Their pet at the name, as they left it, once the player's body has run.
void expectTheirsAsItWas(const TempFolder& folder, const SaveText& theirs)
{
    ::chmod((folder.path() / "data.brizel").c_str(), 0600);
    EXPECT_EQ(SaveText(folder.read("data.brizel")), theirs);
}

} // namespace

TEST(StartUp, AnotherUsersUnreadablePetEndsTheStartAndIsLeftAsItIs)
{
    TempFolder folder;
    openToEveryone(folder.path());
    folder.write("data.brizel", petFile("theirs"));
    makeUnreadableToThePlayer(folder.path() / "data.brizel");
    asOrdinaryPlayer([&] {
        const std::optional<EndBeforeWindow> end = keepOffAnotherUsersPet(folder.path());
        ASSERT_TRUE(end.has_value());
        EXPECT_EQ(end->status, 1);
        EXPECT_EQ(end->message, "セーブファイル「" + pathText(folder.path() / "data.brizel") +
                                    "」が読めません: " + std::strerror(EACCES) +
                                    "\nほかのユーザーのペットかもしれないので、このフォルダでは遊べません。"
                                    "ファイルは上書きも移動もしていません。");
    });
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"data.brizel"});
    expectTheirsAsItWas(folder, petFile("theirs"));
}

TEST(StartUp, APetThePlayerMayReadOrNoPetAtAllLetsTheGameStart)
{
    TempFolder folder;
    EXPECT_EQ(keepOffAnotherUsersPet(folder.path()), std::nullopt);
    folder.write("data.brizel", "not a pet, but the player's to rescue");
    EXPECT_EQ(keepOffAnotherUsersPet(folder.path()), std::nullopt);
}

// Another player's unreadable pet put at the name while the player plays: the load says why and
// moves nothing aside, and every save, the closing one too, leaves it as it is.
TEST(SharedFolder, AnUnreadablePetPutThereWhilePlayingIsNeitherMovedNorReplaced)
{
    TempFolder folder;
    openToEveryone(folder.path());
    folder.write("data.brizel", petFile("mine"));
    ::chmod((folder.path() / "data.brizel").c_str(), 0666);
    folder.write("theirs", petFile("theirs"));
    makeUnreadableToThePlayer(folder.path() / "theirs");
    asOrdinaryPlayer([&] {
        RecordingSurface window(folder.path());
        Form1 form(window, window, window, window.folders());
        form.Form_Load();
        ASSERT_EQ(form.pet().PetName, "mine");
        std::filesystem::rename(folder.path() / "theirs", folder.path() / "data.brizel");

        window.answers = {true};
        form.IDload_Click();
        form.Command1_Click();
        form.IDsave_Click();
        form.Form_Unload();
        EXPECT_EQ(form.pet().PetName, "mine");
        EXPECT_TRUE(form.finalSaveFailed());
        const std::string file = pathText(folder.path() / "data.brizel");
        ASSERT_EQ(window.messages.size(), 3u);
        EXPECT_EQ(window.messages[0], "ロードできませんでした。\nセーブファイル「" + file +
                                          "」が読めません: " + std::strerror(EACCES));
        for (std::size_t i = 1; i < window.messages.size(); ++i)
            EXPECT_EQ(window.messages[i], "ペットを保存できませんでした。\nセーブファイル「" + file +
                                              "」に保存できません: このファイルを読む権限がありません（" +
                                              std::strerror(EACCES) +
                                              "）。ほかのユーザーのペットかもしれないので、上書きしません。");
    });
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"data.brizel"});
    expectTheirsAsItWas(folder, petFile("theirs"));
}
