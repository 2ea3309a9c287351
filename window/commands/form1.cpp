#include "form1.h"

#include "captions.h"
#include "failure_words.h"

#include "pet/care.h"
#include "pet/life.h"
#include "pet/number.h"
#include "save/broken_save.h"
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
    if (loaded.failedAs(Error::Kind::Missing) || (loaded.ok() && pet_.GameOver == 1)) {
        NewPet(pet_, window_);
    } else if (loaded.failedAs(Error::Kind::Denied)) {
        // Another user's pet, made unreadable since the start looked: neither moved nor replaced,
        // for every save is refused while it stands there.
        NewPet(pet_, window_);
        platform_.showMessage(unreadablePetAtStartBox(loaded.error()));
    } else if (unloadable(loaded)) {
        // Keep the unreadable file where no save can overwrite it, and start a new pet. NewPet
        // stops the clock before the message, so that no tick runs on the empty pet meanwhile.
        const Expected<std::filesystem::path> moved = keepUnreadableFile();
        NewPet(pet_, window_);
        platform_.showMessage(loadAtStartFailedBox(loaded.error(), moved));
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
        if (unloadable(loaded))
            platform_.showMessage(loadFailedBox(loaded.error(), keepUnreadableFile()));
        else if (!loaded.ok())
            platform_.showMessage(loadFailedBox(loaded.error()));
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
        platform_.showMessage(nameRefusedBox(*bad));
        return;
    }
    pet_.PetName = name;
    // The caption is the name alone once named, though the start adds the product's name.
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
            platform_.showMessage(saveFailedBox(made.error()));
            return false;
        }
        saveFolder_ = HeldFolder(folders_.save);
    }
    if (unreadableFileInTheWay()) {
        platform_.showMessage(unreadableFileInTheWayBox(saveFilePath(folders_.save)));
        return false;
    }
    const Expected<KeptBeside> saved = SaveData(pet_, saveFolder_, seen_);
    if (!saved.ok()) {
        platform_.showMessage(saveFailedBox(saved.error()));
        return false;
    }
    tellWhatWasKept(*saved);
    return true;
}

void Form1::tellWhatWasKept(const KeptBeside& kept)
{
    const std::filesystem::path saveFile = saveFilePath(saveFolder_.path());
    switch (kept.what) {
    case KeptBeside::What::Nothing:
        return;
    case KeptBeside::What::ForeignLink:
        platform_.showMessage(keptBesideBox(kept, saveFile, false));
        return;
    case KeptBeside::What::OtherVersion:
    case KeptBeside::What::AlreadyKept:
        break;
    }
    // Two copies that keep crossing would bury the player in boxes: the first is told, the later
    // ones of the session are kept as quietly, each said in one line.
    if (std::exchange(crossingTold_, true)) {
        std::fprintf(stderr, "ponipuramu: %s\n", keptBesideLine(kept, saveFile).c_str());
        std::fflush(stderr);
        return;
    }
    platform_.showMessage(keptBesideBox(kept, saveFile, true));
}

Expected<std::filesystem::path> Form1::keepUnreadableFile()
{
    Expected<std::filesystem::path> moved = moveBrokenSaveAside(saveFolder_);
    unreadableStays_ = !moved.ok();
    return moved;
}

bool Form1::unreadableFileInTheWay()
{
    if (!unreadableStays_)
        return false;
    // The player may have moved the file, or made room for its rescue, meanwhile.
    PetRecord probe;
    if (!unloadable(LoadData(probe, saveFolder_)) || moveBrokenSaveAside(saveFolder_).ok())
        unreadableStays_ = false;
    return unreadableStays_;
}

} // namespace ponipuramu
