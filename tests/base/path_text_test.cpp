#include "base/path_text.h"

#include <gtest/gtest.h>

using namespace ponipuramu;

namespace {

TEST(PathText, AFolderNamedInShiftJisOrBrokenBytesNeverBreaksAMessage)
{
#ifdef _WIN32
    // A lone surrogate shows as U+FFFD; a pair is its one character.
    EXPECT_EQ(pathText(std::wstring(L"C:\\a\xD800"
                                    L"b\\\xD83D\xDC3E")),
              "C:\\a\xEF\xBF\xBD"
              "b\\\xF0\x9F\x90\xBE");
    EXPECT_EQ(pathText(std::wstring(L"\xDC00")), "\xEF\xBF\xBD");
#else
    // The bytes are kept as they are: "ぽに" in Shift-JIS, and a byte that is no UTF-8.
    EXPECT_EQ(pathText("/games/\x82\xdb\x82\xc9/caf\xe9"), "/games/\x82\xdb\x82\xc9/caf\xe9");
#endif
}

} // namespace
