#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ponipuramu {

// The save file's name line is Shift-JIS (code page 932) on every platform, so that files move
// between the Windows and Linux programs byte for byte. Both return nothing when the text
// cannot be converted without loss.
std::optional<std::string> utf8ToShiftJis(std::string_view utf8);
std::optional<std::string> shiftJisToUtf8(std::string_view shiftJis);

} // namespace ponipuramu
