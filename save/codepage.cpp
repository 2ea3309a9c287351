#include "codepage.h"

#include "shift_jis_encoder.h"

namespace ponipuramu {

std::optional<std::string> utf8ToShiftJis(std::string_view utf8)
{
    // Some characters map one way only (U+00A5 to 0x5C, U+301C to 0x8160): such a name would
    // come back from the file as a different one, so only a round trip counts.
    auto shiftJis = encodeShiftJis(utf8);
    if (!shiftJis || shiftJisToUtf8(*shiftJis) != utf8)
        return std::nullopt;
    return shiftJis;
}

} // namespace ponipuramu
