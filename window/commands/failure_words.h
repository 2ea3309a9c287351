#pragma once

#include "base/result.h"
#include "save/save_file.h"

#include <filesystem>
#include <string>

namespace ponipuramu {

// The one place of the words for what failed: the player's Japanese sentences, made only when a
// box shows them, from the facts each floor's error carries (the save, the folders, the start),
// and the lines a developer reads on standard error (the pictures, their watch, the guard).

// The failure in the player's words: what the game tried on which file, and why it could not.
std::string sentence(const Error& error);
// The failure in a line of standard error, as a developer reads it.
std::string warningLine(const Error& error);

// The box of the start before the window that found another user's pet; a folder not found is
// said as its sentence.
std::string anotherUsersPetBox(const Error& loadFailed);

// The boxes of a load that failed: at the start (a new pet begins) or from the menu (the pet
// stays), with where the unreadable file went, or why it could not go.
std::string loadAtStartFailedBox(const Error& loadFailed, const Expected<std::filesystem::path>& movedTo);
std::string unreadablePetAtStartBox(const Error& loadFailed);
std::string loadFailedBox(const Error& loadFailed);
std::string loadFailedBox(const Error& loadFailed, const Expected<std::filesystem::path>& movedTo);

// The boxes of a save: failed, refused while an unreadable file stands where it writes, or done
// with a version another writer left kept beside it (the first such of a session says that
// later ones come without a box).
std::string saveFailedBox(const Error& error);
std::string unreadableFileInTheWayBox(const std::filesystem::path& saveFile);
std::string keptBesideBox(const KeptBeside& kept, const std::filesystem::path& saveFile, bool firstOfSession);
// What a save kept, in one line.
std::string keptBesideLine(const KeptBeside& kept, const std::filesystem::path& saveFile);

// The box of a name the save file cannot hold, for its first such character.
std::string nameRefusedBox(const std::string& character);

} // namespace ponipuramu
