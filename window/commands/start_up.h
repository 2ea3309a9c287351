#pragma once

#include "game_folders.h"
#include "copy_guard.h"

#include <filesystem>
#include <optional>
#include <string>

namespace ponipuramu {

// How a start ends before the game's window opens: the box it shows first (none when the message
// is empty) and the program's status.
struct EndBeforeWindow {
    std::string message;
    int status = 0;

    bool operator==(const EndBeforeWindow&) const = default;
};

// The steps of every start before its window, in this order on every platform.
//
// First the folders. Where they cannot be found the start ends with the reason, never with the
// current folder instead: that would be another program's save file. The save folder is made
// then, since the running copy's lock is taken on it; should that fail, the first save says so.
[[nodiscard]] std::optional<EndBeforeWindow> prepareFolders(const Expected<GameFolders>& found);

// Then, before the window, a later start on the folder of a running copy ends: it must not read
// the save file, let alone write it. It says the game is running when that copy did not answer.
[[nodiscard]] std::optional<EndBeforeWindow> keepOutSecondCopy(CopyGuard& guard,
                                                               const std::filesystem::path& saveFolder);

// Then a save file the player may not read, another user's in a folder they share: it is not the
// player's to replace or to move aside, so the game does not play on that folder.
[[nodiscard]] std::optional<EndBeforeWindow> keepOffAnotherUsersPet(const std::filesystem::path& saveFolder);

// How the window's run ended: the toolkit's status, and whether the save at closing failed.
struct WindowEnd {
    int status = 0;
    bool finalSaveFailed = false;
};

// What each platform gives the one start of the game.
class StartingPlatform {
  public:
    virtual ~StartingPlatform() = default;

    // Where the program lies and where the player's data home is, or why they cannot be found.
    virtual Expected<GameFolders> lookUpFolders() = 0;
    // Takes the guard of the save folder against a second copy, which the platform keeps for
    // its window.
    virtual CopyGuard& guardFolder(const std::filesystem::path& saveFolder) = 0;
    // A box of the start before any window, with an OK button.
    virtual void showStartMessage(const std::string& message) = 0;
    // Opens the window on the folders, has the guard answer later starts, and runs the window
    // until it is closed.
    virtual WindowEnd playInWindow(const GameFolders& folders) = 0;
};

// The start of the game on every platform: the steps before the window, then the window; the
// program's status.
[[nodiscard]] int startGame(StartingPlatform& platform);

} // namespace ponipuramu
