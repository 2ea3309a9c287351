#pragma once

#include "game_folders.h"
#include "single_instance.h"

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
[[nodiscard]] std::optional<EndBeforeWindow> keepOutSecondCopy(RunningCopyGuard& guard,
                                                               const std::filesystem::path& saveFolder);

} // namespace ponipuramu
