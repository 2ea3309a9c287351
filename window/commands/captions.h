#pragma once

namespace ponipuramu {

// The product's name: the title of every message box and the end of the caption at start-up.
constexpr const char* productName = "ぽにぷらむ";
// The menu bar's two items.
constexpr const char* fileMenuCaption = "ファイル";
constexpr const char* helpMenuCaption = "バージョン";

} // namespace ponipuramu
