#pragma once

#include <string>
#include <string_view>

namespace ponipuramu {

// The program keeps its text in UTF-8; the Win32 API takes UTF-16.
std::wstring wideText(std::string_view utf8);
std::string utf8Text(std::wstring_view wide);

} // namespace ponipuramu
