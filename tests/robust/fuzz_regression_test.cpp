// Every input the fuzzer ever broke the reader with (tests/data/fuzz), and its seeds, checked
// in the ordinary test run too.
#include "support/bytes.h"
#include "support/temp_folder.h"
#include "fuzz/load_check.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace ponipuramu;

namespace {

TEST(FuzzRegression, EveryKeptInputLoadsWholeOrFailsCleanly)
{
    int checked = 0;
    for (const char* kept : {PONIPURAMU_FUZZ_FOUND, PONIPURAMU_FUZZ_SEEDS})
        for (const auto& entry : std::filesystem::directory_iterator(kept)) {
            if (!entry.is_regular_file() || entry.path().filename() == "README.md")
                continue;
            TempFolder folder;
            EXPECT_EQ(checkLoad(readBytes(entry.path()), folder.path()), "") << entry.path();
            ++checked;
        }
    EXPECT_GE(checked, 7);
}

} // namespace
