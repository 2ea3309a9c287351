#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ponipuramu {

// The platform's own encoder to code page 932. It refuses what it cannot encode, but may map a
// few characters one way only; utf8ToShiftJis checks the round trip.
std::optional<std::string> encodeShiftJis(std::string_view utf8);

} // namespace ponipuramu
