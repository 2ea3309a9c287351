#pragma once

#include <string>

namespace ponipuramu {

// Whether this machine has a family of the face with the Japanese character set.
bool installedWithShiftJis(const char* face);

// The face of every control's font: the first installed of the look's gothics, chosen once.
// Empty when none is, which lets the system choose a Japanese font.
const std::wstring& gothicFace();

} // namespace ponipuramu
