#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace ponipuramu {

// Every change to a number of the record saturates instead of wrapping, so a pet left alone
// for hours never turns a large stress into a large negative one.
constexpr std::int16_t saturated(int value)
{
    return static_cast<std::int16_t>(std::clamp<int>(value, std::numeric_limits<std::int16_t>::min(),
                                                     std::numeric_limits<std::int16_t>::max()));
}

// Decimal, no leading zeros, spaces or plus sign; "-" when negative.
inline std::string numberText(std::int16_t value)
{
    return std::to_string(value);
}

} // namespace ponipuramu
