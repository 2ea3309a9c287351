#include "form1.h"

#include "form1_controls.h"

#include "pet/care.h"
#include "pet/life.h"
#include "pet/number.h"
#include "save/broken_save.h"
#include "save/path_text.h"
#include "save/save_file.h"

namespace {
constexpr const char* defaultName = "ぽにぷら";
} // namespace

Form1::Form1(FormSurface& surface) : surface_(surface), folders_(surface.folders()) {}

void Form1::Form_Load()
{
    surface_.setFrameVisible(Frame::Frame3, false);
    surface_.setFrameVisible(Frame::Frame2, false);
    surface_.setFrameVisible(Frame::Frame1, true);
    const FileOutcome loaded = LoadData(pet_, folders_.save);
    if (loaded.status == FileOutcome::Status::Failed) {
        // Keep the unreadable file where no save can overwrite it, and start a new pet. The
        // clock stops before the message so that no tick runs on the empty pet meanwhile.
        const FileOutcome moved = moveBrokenSaveAside(folders_.save);
        NewPet(pet_, surface_);
        surface_.showMessage("セーブファイルを読み込めませんでした。\n" + loaded.message + "\n" +
                             (moved.ok() ? "読めなかったファイルは「" +
                                               pathText(brokenSavePath(folders_.save)) + "」に移しました。"
                                         : moved.message));
    } else if (loaded.status == FileOutcome::Status::Missing || pet_.GameOver == 1) {
        NewPet(pet_, surface_);
    }
    surface_.setCaption(pet_.PetName + " - " + productName);
}

void Form1::Form_Unload()
{
    save();
}

void Form1::Timer1_Timer()
{
    ::Timer1_Timer(pet_, surface_, folders_.pictures);
}

void Form1::Command1_Click()
{
    ::Command1_Click(pet_, surface_);
}

void Form1::Command2_Click()
{
    ::Command2_Click(pet_, surface_);
}

void Form1::Command3_Click()
{
    ::Command3_Click(pet_, surface_, folders_.pictures);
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
        const FileOutcome loaded = LoadData(pet_, folders_.save);
        if (!loaded.ok())
            surface_.showMessage("ロードできませんでした。\n" + loaded.message);
    }
    surface_.setTimerEnabled(true);
}

void Form1::Command7_Click()
{
    surface_.setFrameVisible(Frame::Frame2, false);
    surface_.setFrameVisible(Frame::Frame1, true);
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
    surface_.setFrameVisible(Frame::Frame3, false);
    surface_.setFrameVisible(Frame::Frame1, true);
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
    surface_.setLabel(Label::Label11, pet_.PetName);
    surface_.setLabel(Label::Label12, numberText(pet_.Age));
    surface_.setLabel(Label::Label13, numberText(pet_.Hunger));
    surface_.setLabel(Label::Label14, numberText(pet_.Stress));
    surface_.setLabel(Label::Label15, numberText(pet_.Culture));
    surface_.setFrameVisible(Frame::Frame2, true);
    surface_.setFrameVisible(Frame::Frame1, false);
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

void Form1::save()
{
    // An installed game's data folder is made on its first save.
    if (const std::string unmade = makeSaveFolder(folders_.save); !unmade.empty()) {
        surface_.showMessage("ペットを保存できませんでした。\n" + unmade);
        return;
    }
    const FileOutcome saved = SaveData(pet_, folders_.save);
    if (!saved.ok())
        surface_.showMessage("ペットを保存できませんでした。\n" + saved.message);
}
