#include "form1.h"

#include "captions.h"

#include "pet/care.h"
#include "pet/life.h"
#include "pet/number.h"
#include "save/broken_save.h"
#include "base/path_text.h"
#include "save/save_file.h"
#include "window_place.h"

#include <cstdio>
#include <string_view>
#include <utility>

namespace ponipuramu {

namespace {
constexpr const char* defaultName = "ぽにぷら";
} // namespace

Form1::Form1(WindowSurface& window, CommandSurface& platform, DesktopSurface& desktop, GameFolders folders)
    : window_(window), platform_(platform), desktop_(desktop), folders_(std::move(folders)),
      saveFolder_(folders_.save)
{
}

void Form1::Form_Load()
{
    window_.setPanelVisible(Panel::Naming, false);
    window_.setPanelVisible(Panel::Status, false);
    window_.setPanelVisible(Panel::Main, true);
    const Expected<> loaded = LoadData(pet_, saveFolder_, seen_);
    if (loaded.failedAs(Error::Kind::Failed)) {
        // Keep the unreadable file where no save can overwrite it, and start a new pet. The
        // clock stops before the message so that no tick runs on the empty pet meanwhile.
        const std::string kept = keepUnreadableFile();
        NewPet(pet_, window_);
        platform_.showMessage("セーブファイルを読み込めませんでした。\n" + loaded.error().message + "\n" +
                              kept);
    } else if (loaded.failedAs(Error::Kind::Denied)) {
        // Another user's pet, made unreadable since the start looked: neither moved nor replaced,
        // for every save is refused while it stands there.
        NewPet(pet_, window_);
        platform_.showMessage("セーブファイルを読み込めませんでした。\n" + loaded.error().message +
                              "\nほかのユーザーのペットかもしれないので、上書きも移動もしません。");
    } else if (loaded.failedAs(Error::Kind::Missing) || pet_.GameOver == 1) {
        NewPet(pet_, window_);
    }
    platform_.setCaption(pet_.PetName + " - " + productName);
    if (const auto place = loadWindowPlace(saveFolder_))
        desktop_.moveWindow(*place);
}

void Form1::Form_Unload()
{
    if (std::exchange(unloaded_, true))
        return;
    finalSaveFailed_ = !save();
    if (const auto place = desktop_.windowPlace())
        saveWindowPlace(saveFolder_, *place);
}

void Form1::Timer1_Timer()
{
    const bool wasOver = pet_.GameOver == 1;
    passOneSecond(pet_, window_);
    // The tick writes the message line every second: the player is called once when it turns to
    // a need of care, and once when the pet's life ends.
    const bool needsCare = !std::string_view(messageLine(pet_)).empty();
    if ((needsCare && !neededCare_) || (!wasOver && pet_.GameOver == 1))
        desktop_.callForAttention();
    neededCare_ = needsCare;
}

void Form1::Command1_Click()
{
    feed(pet_, window_);
}

void Form1::Command2_Click()
{
    play(pet_, window_);
}

void Form1::Command3_Click()
{
    study(pet_, window_);
}

void Form1::Command4_Click()
{
    window_.setTimerEnabled(false);
    if (platform_.askYesNo("リセットしますか？"))
        NewPet(pet_, window_);
    window_.setTimerEnabled(true);
}

void Form1::Command5_Click()
{
    save();
}

void Form1::Command6_Click()
{
    window_.setTimerEnabled(false);
    if (platform_.askYesNo("ロードしますか？")) {
        const Expected<> loaded = LoadData(pet_, saveFolder_, seen_);
        if (loaded.failedAs(Error::Kind::Failed))
            platform_.showMessage("ロードできませんでした。\n" + loaded.error().message + "\n" +
                                  keepUnreadableFile());
        else if (!loaded.ok())
            platform_.showMessage("ロードできませんでした。\n" + loaded.error().message);
    }
    window_.setTimerEnabled(true);
}

void Form1::Command7_Click()
{
    window_.setPanelVisible(Panel::Status, false);
    window_.setPanelVisible(Panel::Main, true);
    window_.setTimerEnabled(true);
}

void Form1::Command8_Click()
{
    const std::string typed = platform_.typedName();
    const std::string name = typed.empty() ? defaultName : typed;
    // A name the save file cannot hold would be lost or would shift the file's lines.
    if (const auto bad = unsavableCharacter(name)) {
        const bool lineBreak = *bad == "\r" || *bad == "\n";
        platform_.showMessage(lineBreak ? "改行は名前に使えません。"
                                        : "「" + *bad + "」は名前に使えません。");
        return;
    }
    pet_.PetName = name;
    platform_.setCaption(pet_.PetName);
    window_.setPanelVisible(Panel::Naming, false);
    window_.setPanelVisible(Panel::Main, true);
    window_.setTimerEnabled(true);
    save();
}

void Form1::IDsave_Click()
{
    save();
}

void Form1::IDload_Click()
{
    Command6_Click();
}

void Form1::IDreset_Click()
{
    Command4_Click();
}

void Form1::idsta_Click()
{
    window_.setLabel(Label::StatusName, pet_.PetName);
    window_.setLabel(Label::StatusAge, numberText(pet_.Age));
    window_.setLabel(Label::StatusHunger, numberText(pet_.Hunger));
    window_.setLabel(Label::StatusStress, numberText(pet_.Stress));
    window_.setLabel(Label::StatusCulture, numberText(pet_.Culture));
    window_.setPanelVisible(Panel::Status, true);
    window_.setPanelVisible(Panel::Main, false);
    window_.setTimerEnabled(false);
}

void Form1::IDend_Click()
{
    platform_.endNow();
}

void Form1::IDhelp_Click()
{
    // One literal, so that the released program can be checked to carry the version it says.
    platform_.showMessage(std::string(productName) + "\nバージョン " PONIPURAMU_VERSION);
}

bool Form1::save()
{
    // An installed game's data folder is made when it is missing, as on the first save. One that
    // was there at start is never made again at its old path.
    if (!saveFolder_.held()) {
        if (const Expected<> made = makeSaveFolder(folders_.save); !made.ok()) {
            platform_.showMessage("ペットを保存できませんでした。\n" + made.error().message);
            return false;
        }
        saveFolder_ = HeldFolder(folders_.save);
    }
    if (unreadableFileInTheWay()) {
        platform_.showMessage("ペットを保存できませんでした。\nセーブファイル「" +
                              pathText(saveFilePath(folders_.save)) +
                              "」は読めないファイルのままで、その写しを残せなかったので、上書きしません。"
                              "このファイルをほかの場所に移してください。");
        return false;
    }
    const Expected<KeptBeside> saved = SaveData(pet_, saveFolder_, seen_);
    if (!saved.ok()) {
        platform_.showMessage("ペットを保存できませんでした。\n" + saved.error().message);
        return false;
    }
    tellWhatWasKept(*saved);
    return true;
}

void Form1::tellWhatWasKept(const KeptBeside& kept)
{
    switch (kept.what) {
    case KeptBeside::What::Nothing:
        return;
    case KeptBeside::What::ForeignLink:
        platform_.showMessage("ペットを保存しました。\n" + kept.line);
        return;
    case KeptBeside::What::OtherVersion:
    case KeptBeside::What::AlreadyKept:
        break;
    }
    // Two copies that keep crossing would bury the player in boxes: the first is told, the later
    // ones of the session are kept as quietly, each said in one line.
    if (std::exchange(crossingTold_, true)) {
        std::fprintf(stderr, "ponipuramu: %s\n", kept.line.c_str());
        std::fflush(stderr);
        return;
    }
    platform_.showMessage(
        "ペットを保存しました。\n" + kept.line +
        "\nこの後もほかで書き換えられていたときは、同じように残して、もうお知らせしません。");
}

std::string Form1::keepUnreadableFile()
{
    const Expected<std::string> moved = moveBrokenSaveAside(saveFolder_);
    unreadableInPlace_ = !moved.ok();
    return moved.ok() ? *moved : moved.error().message;
}

bool Form1::unreadableFileInTheWay()
{
    if (!unreadableInPlace_)
        return false;
    // The player may have moved the file, or made room for its rescue, meanwhile.
    PetRecord probe;
    if (!LoadData(probe, saveFolder_).failedAs(Error::Kind::Failed) || moveBrokenSaveAside(saveFolder_).ok())
        unreadableInPlace_ = false;
    return unreadableInPlace_;
}

} // namespace ponipuramu
