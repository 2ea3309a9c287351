/*
 * Edits the text in place instead of rejecting it.
 */
#include "single_line_validator.h"

#include <algorithm>

namespace ponipuramu {

QValidator::State SingleLineValidator::validate(QString& input, int& pos) const
{
    const auto isBreak = [](QChar c) { return c == u'\r' || c == u'\n'; };
    // Counted before the removal shifts the text: in "a\nb", pos 3 becomes 2.
    pos -= static_cast<int>(std::count_if(input.cbegin(), input.cbegin() + pos, isBreak));
    input.removeIf(isBreak);
    return Acceptable;
}

} // namespace ponipuramu
