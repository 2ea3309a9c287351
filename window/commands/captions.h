#pragma once

namespace ponipuramu {

// The product's name: the title of every message box and the end of the caption at start-up.
constexpr const char* productName = "ぽにぷらむ";
// The message boxes' buttons as Japanese Windows words them, whatever the system's language.
constexpr const char* yesButtonText = "はい(&Y)";
constexpr const char* noButtonText = "いいえ(&N)";
constexpr const char* okButtonText = "OK";

} // namespace ponipuramu
