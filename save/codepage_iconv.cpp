#include "codepage.h"
#include "shift_jis_encoder.h"

#include <iconv.h>

#include <memory>
#include <type_traits>

namespace ponipuramu {

namespace {

struct IconvCloser {
    void operator()(iconv_t cd) const { iconv_close(cd); }
};
using Converter = std::unique_ptr<std::remove_pointer_t<iconv_t>, IconvCloser>;

// Both directions name their encodings outright, so the process locale plays no part. No
// //TRANSLIT: an unconvertible character must fail rather than become something else.
std::optional<std::string> convert(const char* to, const char* from, std::string_view text,
                                   std::size_t maxGrowth)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    Converter converter(cd);

    std::string out(text.size() * maxGrowth, '\0');
    // iconv's signature takes non-const input although it never writes to it.
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
        return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

} // namespace

std::optional<std::string> encodeShiftJis(std::string_view utf8)
{
    return convert("CP932", "UTF-8", utf8, 1);
}

std::optional<std::string> shiftJisToUtf8(std::string_view shiftJis)
{
    // One Shift-JIS byte (half-width katakana) or two become at most three UTF-8 bytes.
    return convert("UTF-8", "CP932", shiftJis, 3);
}

} // namespace ponipuramu
