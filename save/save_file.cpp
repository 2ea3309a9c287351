#include "save_file.h"

#include "codepage.h"
#include "kept_copy.h"
#include "whole_file.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <vector>

namespace ponipuramu {

namespace {

// Lines 2 to 12 of the file, in order.
constexpr std::array<std::int16_t PetRecord::*, 11> numberFields = {
    &PetRecord::Age,         &PetRecord::AgeTicks,   &PetRecord::Shape,        &PetRecord::Hunger,
    &PetRecord::HungerTicks, &PetRecord::Culture,    &PetRecord::CultureTicks, &PetRecord::Stress,
    &PetRecord::StressTicks, &PetRecord::StressStep, &PetRecord::GameOver,
};
constexpr std::size_t lineCount = numberFields.size() + 1;
constexpr std::string_view lineEnd = "\r\n";
// Well above the longest file this program writes: a name of 32767 characters of two bytes each
// and eleven number lines.
constexpr std::size_t largestSaveFile = std::size_t{256} * 1024;

// A space for a value of 0 or more or a minus sign, the digits, and a space.
std::string numberLine(std::int16_t value)
{
    return (value < 0 ? "-" : " ") + std::to_string(std::abs(static_cast<int>(value))) + " ";
}

// The first character of the text, or its first byte alone where that opens no well-formed
// UTF-8 sequence.
std::string_view firstCharacter(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xC2 ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF5 ? 4
                                             : 0;
    if (length == 0 || text.size() < length)
        return text.substr(0, 1);
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return text.substr(0, 1);
    return text.substr(0, length);
}

// Spaces and tabs around the number and a fractional part are allowed; the value is rounded
// toward negative infinity. from_chars, unlike strtod and streams, ignores the locale.
std::optional<std::int16_t> numberValue(std::string_view text)
{
    constexpr std::string_view blanks = " \t";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);

    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    value = std::floor(value);
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

// A line ends at CR, at CR LF, or at a lone LF. Collects at most the lines the file uses.
std::vector<std::string_view> fileLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    while (!bytes.empty() && lines.size() < lineCount) {
        const auto end = bytes.find_first_of("\r\n");
        lines.push_back(bytes.substr(0, end));
        if (end == std::string_view::npos)
            break;
        const bool crLf = bytes.compare(end, 2, "\r\n") == 0;
        bytes.remove_prefix(end + (crLf ? 2 : 1));
    }
    return lines;
}

// Keeps what another writer left in the save file's place, as it stands, under the first free
// name: what was kept and where, or why it could not be kept.
Expected<KeptBeside> keepWhatWasThere(const HeldFolder& saveFolder, Displaced& displaced,
                                      const SeenSave& seen, std::string_view saving)
{
    KeptBeside kept;
    switch (displaced.kind()) {
    case Displaced::Kind::Link:
    case Displaced::Kind::NoFile:
        // Nothing of anyone's is lost: a link of the player's that led to no file, a FIFO, a device.
        return kept;
    case Displaced::Kind::ForeignLink:
        kept.what = KeptBeside::What::ForeignLink;
        break;
    case Displaced::Kind::File:
        // A file that cannot be read now (another user's put there meanwhile, one too long for a
        // save) is someone's too, and kept as it stands.
        const Expected<std::string> now = displaced.bytes(largestSaveFile);
        if (now.ok() && (!seen.unseen(*now) || *now == saving))
            return kept;
        if (now.ok())
            if (auto already = keptCopyHolding(saveFolder, saveFolderNames::other, *now)) {
                kept.what = KeptBeside::What::AlreadyKept;
                kept.at = std::move(*already);
                return kept;
            }
        kept.what = KeptBeside::What::OtherVersion;
        break;
    }
    const Expected<std::filesystem::path> at =
        keepUnderFreeName(saveFolder, saveFolderNames::other,
                          [&displaced](const std::filesystem::path& name) { return displaced.keepAs(name); });
    if (!at.ok()) {
        const bool link = kept.what == KeptBeside::What::ForeignLink;
        return Error{.kind = link ? Error::Kind::ForeignLinkNotKept : Error::Kind::VersionNotKept,
                     .path = keptCopyPath(saveFolder.path(), saveFolderNames::other)}
            .because(at.error());
    }
    kept.at = *at;
    return kept;
}

} // namespace

std::filesystem::path saveFilePath(const std::filesystem::path& saveFolder)
{
    return saveFolder / saveFolderNames::saveFile;
}

Expected<KeptBeside> SaveData(const PetRecord& pet, const HeldFolder& saveFolder, SeenSave& seen)
{
    const Error saveFailed{.kind = Error::Kind::SaveFailed, .path = saveFilePath(saveFolder.path())};
    if (auto character = unsavableCharacter(pet.PetName))
        return Error(saveFailed).because({.kind = Error::Kind::NameNotSavable, .detail = *character});

    // Every character converts on its own, so the whole name does.
    std::string bytes = *utf8ToShiftJis(pet.PetName);
    bytes += lineEnd;
    for (auto field : numberFields) {
        bytes += numberLine(pet.*field);
        bytes += lineEnd;
    }
    KeptBeside kept;
    const Expected<> replaced =
        replaceWholeFile(saveFolder, saveFolderNames::saveFile, bytes, AtALink::WriteThrough,
                         [&](Displaced& displaced) -> Expected<> {
                             Expected<KeptBeside> keeping =
                                 keepWhatWasThere(saveFolder, displaced, seen, bytes);
                             if (!keeping.ok())
                                 return keeping.error();
                             kept = std::move(*keeping);
                             return success();
                         });
    if (saveFolder.vanished()) {
        // Set aside: whatever the replace came to, it was in no folder of the player's any more.
        replaced.ignore();
        return Error(saveFailed).because({.kind = Error::Kind::FolderRemoved, .path = saveFolder.path()});
    }
    if (!replaced.ok())
        return Error(saveFailed).because(replaced.error());
    seen.see(std::move(bytes));
    return kept;
}

Expected<> SaveData(const PetRecord& pet, const HeldFolder& saveFolder)
{
    SeenSave nothingSeen;
    const Expected<KeptBeside> saved = SaveData(pet, saveFolder, nothingSeen);
    if (!saved.ok())
        return saved.error();
    return success();
}

Expected<> LoadData(PetRecord& pet, const HeldFolder& saveFolder, SeenSave& seen)
{
    const Error loadFailed{.kind = Error::Kind::LoadFailed, .path = saveFilePath(saveFolder.path())};
    const Expected<std::string> content =
        readWholeFile(saveFolder.at(saveFolderNames::saveFile), largestSaveFile);
    if (content.ok())
        seen.see(*content);
    else if (content.failedAs(Error::Kind::Missing))
        seen.see(std::nullopt);
    if (!content.ok())
        return Error(loadFailed).because(content.error());

    const std::vector<std::string_view> lines = fileLines(*content);
    if (lines.size() < lineCount)
        return Error(loadFailed)
            .because({.kind = Error::Kind::LineMissing, .number = static_cast<long long>(lines.size() + 1)});

    PetRecord loaded = pet;
    const auto name = shiftJisToUtf8(lines[0]);
    if (!name)
        return Error(loadFailed).because({.kind = Error::Kind::LineNotShiftJis, .number = 1});
    loaded.PetName = *name;
    for (std::size_t i = 0; i < numberFields.size(); ++i) {
        const auto value = numberValue(lines[i + 1]);
        if (!value) {
            // The line is shown as the file's code page has it, so a stray Shift-JIS "４" reads.
            return Error(loadFailed)
                .because({.kind = Error::Kind::LineNotANumber,
                          .detail = shiftJisToUtf8(lines[i + 1]).value_or("?"),
                          .number = static_cast<long long>(i + 2)});
        }
        loaded.*numberFields[i] = *value;
    }
    pet = loaded;
    return success();
}

Expected<> LoadData(PetRecord& pet, const HeldFolder& saveFolder)
{
    SeenSave nothingSeen;
    return LoadData(pet, saveFolder, nothingSeen);
}

bool unloadable(const Expected<>& loaded)
{
    return !loaded.ok() && !loaded.failedAs(Error::Kind::Missing) && !loaded.failedAs(Error::Kind::Denied);
}

std::optional<std::string> unsavableCharacter(const std::string& name)
{
    for (std::string_view rest = name; !rest.empty();) {
        const std::string_view character = firstCharacter(rest);
        // The conversion also refuses a byte that is not UTF-8.
        if (character == "\r" || character == "\n" || !utf8ToShiftJis(character))
            return std::string(character);
        rest.remove_prefix(character.size());
    }
    return std::nullopt;
}

} // namespace ponipuramu
