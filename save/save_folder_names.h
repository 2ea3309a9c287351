#pragma once

namespace ponipuramu {

// The names of what the game keeps in its save folder, fixed since the players' folders hold them.
namespace saveFolderNames {
inline constexpr const char* saveFile = "data.brizel";
// A save file that could not be read is moved to <save file><broken>, then <broken>.2, .3, ...
inline constexpr const char* broken = ".broken";
// A version of the save file that another writer left, which a save would have replaced unseen,
// is kept as <save file><other>, then <other>.2, .3, ...
inline constexpr const char* other = ".other";
// A save's own temporary file is <file><temporary>.<process>.<random>; older versions used
// <file><temporary> alone.
inline constexpr const char* temporary = ".tmp";
inline constexpr const char* windowPlace = "window.place";
} // namespace saveFolderNames

} // namespace ponipuramu
