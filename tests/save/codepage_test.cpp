#include "save/codepage.h"
#include "save/save_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace ponipuramu;

TEST(Codepage, JapaneseNameHasItsShiftJisBytes)
{
    // The test process runs in the C locale, so this also shows that the locale plays no part.
    EXPECT_EQ(utf8ToShiftJis("ぽにぷら"), "\x82\xdb\x82\xc9\x82\xd5\x82\xe7");
    EXPECT_EQ(shiftJisToUtf8("\x82\xdb\x82\xc9\x82\xd5\x82\xe7"), "ぽにぷら");
    EXPECT_EQ(utf8ToShiftJis("ﾎﾟﾆ"), "\xce\xdf\xc6");
}

TEST(Codepage, BackslashAndTildeStayAscii)
{
    EXPECT_EQ(shiftJisToUtf8("\\~"), "\\~");
    EXPECT_EQ(utf8ToShiftJis("\\~"), "\\~");
}

TEST(Codepage, RefusesWhatItCannotConvertWithoutLoss)
{
    // The yen sign and the wave dash have one-way mappings only: they would load as "\" and "～".
    for (const char* utf8 : {"€", "é", "¥", "〜", "a\xff", "\xe3\x81"})
        EXPECT_EQ(utf8ToShiftJis(utf8), std::nullopt) << utf8;
    for (const char* shiftJis : {"\x81\x7f", "\x82", "a\x82\x20", "\x85\x40"})
        EXPECT_EQ(shiftJisToUtf8(shiftJis), std::nullopt) << shiftJis;
}

TEST(UnsavableCharacter, NamesTheFirstCharacterTheFileCannotHold)
{
    struct Case {
        std::string name;
        std::optional<std::string> unsavable;
    };
    const Case cases[] = {
        {"", std::nullopt},
        {"  ぽに ぷら  ", std::nullopt},
        {"ﾎﾟﾆ~\\", std::nullopt},
        {"ぽに€x¥", "€"},
        {"ab\rc", "\r"},
        {"ab\nc", "\n"},
        {"ぽ¥", "¥"},
        {"a\xff"
         "b",
         "\xff"},
        {"a\xe3\x81", "\xe3"},
        {"a\xe3\x81z", "\xe3"},
        {"😀", "😀"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(unsavableCharacter(c.name), c.unsavable) << c.name;
}
