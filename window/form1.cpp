#include "form1.h"

#include "form1_controls.h"

#include "pet/care.h"
#include "pet/life.h"
#include "pet/number.h"
#include "save/broken_save.h"
#include "save/path_text.h"
#include "save/save_file.h"
#include "window_place.h"

#include <string_view>

namespace ponipuramu {

namespace {
constexpr const char* defaultName = "ぽにぷら";
} // namespace

Form1::Form1(FormSurface& surface) : surface_(surface), folders_(surface.folders()) {}

void Form1::Form_Load()
{
    surface_.setFrameVisible(Frame::Naming, false);
    surface_.setFrameVisible(Frame::Status, false);
    surface_.setFrameVisible(Frame::Main, true);
    const Expected<> loaded = LoadData(pet_, folders_.save);
    if (loaded.failedAs(Error::Kind::Failed)) {
        // Keep the unreadable file where no save can overwrite it, and start a new pet. The
        // clock stops before the message so that no tick runs on the empty pet meanwhile.
        const std::string kept = keepUnreadableFile();
        NewPet(pet_, surface_);
        surface_.showMessage("セーブファイルを読み込めませんでした。\n" + loaded.error().message + "\n" +
                             kept);
    } else if (loaded.failedAs(Error::Kind::Missing) || pet_.GameOver == 1) {
        NewPet(pet_, surface_);
    }
    surface_.setCaption(pet_.PetName + " - " + productName);
    if (const auto place = loadWindowPlace(folders_.save))
        surface_.moveWindow(*place);
}

void Form1::Form_Unload()
{
    finalSaveFailed_ = !save();
    if (const auto place = surface_.windowPlace())
        saveWindowPlace(folders_.save, *place);
}

void Form1::Timer1_Timer()
{
    const bool wasOver = pet_.GameOver == 1;
    passOneSecond(pet_, surface_);
    // The tick writes the message line every second: the player is called once when it turns to
    // a need of care, and once when the pet's life ends.
    const bool needsCare = !std::string_view(messageLine(pet_)).empty();
    if ((needsCare && !neededCare_) || (!wasOver && pet_.GameOver == 1))
        surface_.callForAttention();
    neededCare_ = needsCare;
}

void Form1::Command1_Click()
{
    feed(pet_, surface_);
}

void Form1::Command2_Click()
{
    play(pet_, surface_);
}

void Form1::Command3_Click()
{
    study(pet_, surface_);
}

void Form1::Command4_Click()
{
    surface_.setTimerEnabled(false);
    if (surface_.askYesNo("リセットしますか？"))
        NewPet(pet_, surface_);
    surface_.setTimerEnabled(true);
}

void Form1::Command5_Click()
{
    save();
}

void Form1::Command6_Click()
{
    surface_.setTimerEnabled(false);
    if (surface_.askYesNo("ロードしますか？")) {
        const Expected<> loaded = LoadData(pet_, folders_.save);
        if (loaded.failedAs(Error::Kind::Failed))
            surface_.showMessage("ロードできませんでした。\n" + loaded.error().message + "\n" +
                                 keepUnreadableFile());
        else if (!loaded.ok())
            surface_.showMessage("ロードできませんでした。\n" + loaded.error().message);
    }
    surface_.setTimerEnabled(true);
}

void Form1::Command7_Click()
{
    surface_.setFrameVisible(Frame::Status, false);
    surface_.setFrameVisible(Frame::Main, true);
    surface_.setTimerEnabled(true);
}

void Form1::Command8_Click()
{
    const std::string typed = surface_.text1();
    const std::string name = typed.empty() ? defaultName : typed;
    // A name the save file cannot hold would be lost or would shift the file's lines.
    if (const auto bad = unsavableCharacter(name)) {
        const bool lineBreak = *bad == "\r" || *bad == "\n";
        surface_.showMessage(lineBreak ? "改行は名前に使えません。" : "「" + *bad + "」は名前に使えません。");
        return;
    }
    pet_.PetName = name;
    surface_.setCaption(pet_.PetName);
    surface_.setFrameVisible(Frame::Naming, false);
    surface_.setFrameVisible(Frame::Main, true);
    surface_.setTimerEnabled(true);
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
    surface_.setLabel(Label::StatusName, pet_.PetName);
    surface_.setLabel(Label::StatusAge, numberText(pet_.Age));
    surface_.setLabel(Label::StatusHunger, numberText(pet_.Hunger));
    surface_.setLabel(Label::StatusStress, numberText(pet_.Stress));
    surface_.setLabel(Label::StatusCulture, numberText(pet_.Culture));
    surface_.setFrameVisible(Frame::Status, true);
    surface_.setFrameVisible(Frame::Main, false);
    surface_.setTimerEnabled(false);
}

void Form1::IDend_Click()
{
    surface_.endNow();
}

void Form1::IDhelp_Click()
{
    surface_.showMessage(std::string(productName) + "\nバージョン " + PONIPURAMU_VERSION);
}

bool Form1::save()
{
    // An installed game's data folder is made when it is missing, as on the first save.
    if (const Expected<> made = makeSaveFolder(folders_.save); !made.ok()) {
        surface_.showMessage("ペットを保存できませんでした。\n" + made.error().message);
        return false;
    }
    if (unreadableFileInTheWay()) {
        surface_.showMessage("ペットを保存できませんでした。\nセーブファイル「" +
                             pathText(saveFilePath(folders_.save)) +
                             "」は読めないファイルのままで、その写しを残せなかったので、上書きしません。"
                             "このファイルをほかの場所に移してください。");
        return false;
    }
    const Expected<> saved = SaveData(pet_, folders_.save);
    if (!saved.ok())
        surface_.showMessage("ペットを保存できませんでした。\n" + saved.error().message);
    return saved.ok();
}

std::string Form1::keepUnreadableFile()
{
    const Expected<std::string> moved = moveBrokenSaveAside(folders_.save);
    unreadableInPlace_ = !moved.ok();
    return moved.ok() ? *moved : moved.error().message;
}

bool Form1::unreadableFileInTheWay()
{
    if (!unreadableInPlace_)
        return false;
    // The player may have moved the file, or made room for its rescue, meanwhile.
    PetRecord probe;
    if (!LoadData(probe, folders_.save).failedAs(Error::Kind::Failed) ||
        moveBrokenSaveAside(folders_.save).ok())
        unreadableInPlace_ = false;
    return unreadableInPlace_;
}

} // namespace ponipuramu
