#pragma once

#include "command_surface.h"
#include "desktop_surface.h"
#include "game_folders.h"
#include "pet/pet_record.h"
#include "pet/window_surface.h"
#include "save/save_file.h"
#include "base/held_folder.h"

#include <string>

namespace ponipuramu {

// The handlers of the window's events. It owns the one pet and acts on the window only through
// its surfaces, one a role, so every backend routes its toolkit's events here unchanged. It works
// in the folders it is given.
class Form1 {
  public:
    Form1(WindowSurface& window, CommandSurface& platform, DesktopSurface& desktop, GameFolders folders);

    void Form_Load();
    // Saves the pet and the window's place the first time only: a platform may announce the end
    // more than once (the window closed, then the session or the application ending).
    void Form_Unload();
    void Timer1_Timer();

    void Command1_Click(); // meal
    void Command2_Click(); // play
    void Command3_Click(); // study
    void Command4_Click(); // reset
    void Command5_Click(); // save
    void Command6_Click(); // load
    void Command7_Click(); // status panel's OK
    void Command8_Click(); // give the name

    void IDsave_Click();
    void IDload_Click();
    void IDreset_Click();
    void idsta_Click();
    void IDend_Click();
    void IDhelp_Click();

    PetRecord& pet() { return pet_; }
    // True when the save at closing failed, so that the program can end with a failure status.
    bool finalSaveFailed() const { return finalSaveFailed_; }

  private:
    // False when the pet could not be saved; the player has been told why.
    bool save();
    // Tells the player what a save kept beside the save file, and where.
    void tellWhatWasKept(const KeptBeside& kept);
    // Moves an unreadable save file aside, and otherwise keeps every save off it: where it went,
    // or why it could not go.
    Expected<std::filesystem::path> keepUnreadableFile();
    bool unreadableFileInTheWay();

    WindowSurface& window_;
    CommandSurface& platform_;
    DesktopSurface& desktop_;
    GameFolders folders_;
    HeldFolder saveFolder_; // held from start, so saves follow it wherever it is moved
    SeenSave seen_;         // the save file's version this copy last loaded or saved
    PetRecord pet_;
    bool neededCare_ = false; // the message line of the last tick asked for care
    bool unreadableStays_ = false;
    bool crossingTold_ = false; // the player has been told once that another writer's version was kept
    bool finalSaveFailed_ = false;
    bool unloaded_ = false;
};

} // namespace ponipuramu
