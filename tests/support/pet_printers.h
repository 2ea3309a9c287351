#pragma once

// How a failed assertion prints the pet floor's values: by their fields' and enumerators' names,
// never as bytes. GoogleTest finds each PrintTo beside its type by argument-dependent lookup, so a
// test that compares one of these includes this header (or a header that includes it), lest one
// test program print it two ways.
#include "pet/pet_record.h"
#include "pet/pictures.h"
#include "pet/window_surface.h"
#include "support/pet_fields.h"

#include <cstddef>
#include <cstdio>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace ponipuramu {

// The text in double quotes, with a backslash before a quote or a backslash and control
// characters escaped; any other byte as it is (UTF-8 shows as its characters), or, with
// bytesAsHex, every byte past ASCII as \xNN.
inline std::string quotedText(std::string_view text, bool bytesAsHex = false)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            out += {'\\', c};
        else if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (byte < 0x20 || byte == 0x7f || (bytesAsHex && byte >= 0x80)) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            out += escape;
        } else
            out += c;
    }
    return out + "\"";
}

// Lines of "field value", joined by the two characters \n: GoogleTest splits a printed value at
// them and shows the lines that differ between two values, so a failed comparison of two records
// or save files names the fields that differ.
inline void printFields(const std::vector<std::string>& lines, std::ostream* out)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        *out << (i == 0 ? "" : "\\n") << lines[i];
}

// The same lines joined by commas, for a message of a test's own.
inline std::string fieldsInALine(const std::vector<std::string>& lines)
{
    std::string joined;
    for (const std::string& line : lines)
        joined += (joined.empty() ? "" : ", ") + line;
    return joined;
}

// The record's fields, each as "field value".
inline std::vector<std::string> fieldLines(const PetRecord& pet)
{
    std::vector<std::string> lines{"PetName " + quotedText(pet.PetName)};
    for (const PetNumber& number : petNumbers)
        lines.push_back(std::string(number.name) + " " + std::to_string(pet.*number.field));
    lines.push_back("AnimFrame " + std::to_string(pet.AnimFrame));
    return lines;
}

inline std::string fieldsInALine(const PetRecord& pet)
{
    return fieldsInALine(fieldLines(pet));
}

inline void PrintTo(const PetRecord& pet, std::ostream* out)
{
    printFields(fieldLines(pet), out);
}

// An enumerator by its name, from the names in the order of declaration; past them, by its number.
template <class Enum, std::size_t count>
void printEnumerator(Enum value, const char* const (&names)[count], std::ostream* out)
{
    const auto index = static_cast<std::size_t>(value);
    if (index < count)
        *out << names[index];
    else
        *out << static_cast<int>(value);
}

inline void PrintTo(PetPicture::Kind kind, std::ostream* out)
{
    printEnumerator(kind, {"Frame", "Dead", "Ending"}, out);
}

inline void PrintTo(const PetPicture& picture, std::ostream* out)
{
    PrintTo(picture.kind, out);
    *out << " picture of " << quotedText(picture.petName) << ", age " << picture.age << ", shape "
         << picture.shape << ", frame " << picture.frame;
}

inline void PrintTo(Label label, std::ostream* out)
{
    static constexpr const char* names[] = {"Age",       "Name",         "Message",      "StatusName",
                                            "StatusAge", "StatusHunger", "StatusStress", "StatusCulture"};
    static_assert(std::size(names) == labelCount);
    printEnumerator(label, names, out);
}

inline void PrintTo(Panel panel, std::ostream* out)
{
    static constexpr const char* names[] = {"Main", "Status", "Naming"};
    static_assert(std::size(names) == panelCount);
    printEnumerator(panel, names, out);
}

} // namespace ponipuramu
