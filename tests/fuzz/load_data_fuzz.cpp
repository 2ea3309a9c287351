// libFuzzer's entry: arbitrary bytes as the save file, which must never crash, hang or read out
// of bounds, and must load whole or fail cleanly.
#include "support/temp_folder.h"
#include "load_check.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace ponipuramu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TempFolder folder;
    const std::string broken =
        checkLoad(std::string(reinterpret_cast<const char*>(data), size), folder.path());
    if (!broken.empty()) {
        std::fprintf(stderr, "%s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
