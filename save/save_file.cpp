#include "save_file.h"

#include "codepage.h"
#include "kept_copy.h"
#include "base/path_text.h"
#include "whole_file.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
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

Error lineFailed(const std::filesystem::path& file, std::size_t line, std::string_view why)
{
    return Error{"セーブファイル「" + pathText(file) + "」の" + std::to_string(line) +
                 "行目が読めません: " + std::string(why)};
}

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

// How a character is named in a message: itself where it shows, and always its code, so that
// a line break or a broken byte is named too.
std::string characterText(std::string_view character)
{
    const auto lead = static_cast<unsigned char>(character.front());
    char code[16];
    if (character.size() == 1 && lead >= 0x80) {
        std::snprintf(code, sizeof code, "(0x%02X)", static_cast<unsigned>(lead));
        return code;
    }
    char32_t value = character.size() == 1 ? lead : lead & (0x7F >> character.size());
    for (std::size_t i = 1; i < character.size(); ++i)
        value = (value << 6) | (static_cast<unsigned char>(character[i]) & 0x3F);
    std::snprintf(code, sizeof code, "(U+%04X)", static_cast<unsigned>(value));
    const bool shows = value >= 0x20 && value != 0x7F;
    return (shows ? "「" + std::string(character) + "」" : std::string()) + code;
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
// name: what was kept and the line for the player, or why it could not be kept.
Expected<KeptBeside> keepWhatWasThere(const HeldFolder& saveFolder, Displaced& displaced,
                                      const SeenSave& seen, std::string_view saving)
{
    const std::string file = pathText(saveFilePath(saveFolder.path()));
    const std::string changed = "セーブファイル「" + file + "」は、読み込んだ後にほかで書き換えられてい";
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
            if (const auto already = keptCopyHolding(saveFolder, saveFolderNames::other, *now)) {
                kept.what = KeptBeside::What::AlreadyKept;
                kept.line =
                    changed + "ましたが、その内容はもう「" + pathText(*already) + "」に残してあります。";
                return kept;
            }
        kept.what = KeptBeside::What::OtherVersion;
        break;
    }
    const Expected<std::filesystem::path> at = keepUnderFreeName(
        saveFolder, saveFolderNames::other,
        [&displaced](const std::filesystem::path& place) { return displaced.keepAs(place); });
    if (!at.ok()) {
        const std::string names =
            "「" + pathText(keptCopyPath(saveFolder.path(), saveFolderNames::other)) + "」などの名前";
        const std::string why = "（" + at.error().message + "）ので、上書きしません。";
        if (kept.what == KeptBeside::What::ForeignLink)
            return Error{"セーブファイル「" + file +
                         "」は、ほかのユーザーが置いたシンボリックリンクになっていて、それを" + names +
                         "に移せなかった" + why};
        return Error{changed + "たのに、その内容を" + names + "に残せなかった" + why};
    }
    if (kept.what == KeptBeside::What::ForeignLink)
        kept.line = "セーブファイル「" + file +
                    "」は、ほかのユーザーが置いたシンボリックリンクになっていました。リンクの先は読まず、書き"
                    "こみもせずに、"
                    "リンクのまま「" +
                    pathText(*at) + "」に移し、ペットはファイルとして保存しました。";
    else
        kept.line = changed + "たので、その内容を「" + pathText(*at) + "」に残しました。";
    return kept;
}

} // namespace

std::filesystem::path saveFilePath(const std::filesystem::path& saveFolder)
{
    return saveFolder / saveFolderNames::saveFile;
}

Expected<KeptBeside> SaveData(const PetRecord& pet, const HeldFolder& saveFolder, SeenSave& seen)
{
    const std::filesystem::path file = saveFilePath(saveFolder.path());
    const std::string cannotSave = "セーブファイル「" + pathText(file) + "」に保存できません: ";
    if (auto character = unsavableCharacter(pet.PetName))
        return Error{cannotSave + "名前の文字" + characterText(*character) + "はファイルに書けません"};

    // Every character converts on its own, so the whole name does.
    std::string bytes = *utf8ToShiftJis(pet.PetName);
    bytes += lineEnd;
    for (auto field : numberFields) {
        bytes += numberLine(pet.*field);
        bytes += lineEnd;
    }
    Expected<KeptBeside> kept = KeptBeside{};
    const Expected<> replaced =
        replaceWholeFile(saveFolder, saveFolderNames::saveFile, bytes, AtALink::WriteThrough,
                         [&](Displaced& displaced) -> Expected<> {
                             kept = keepWhatWasThere(saveFolder, displaced, seen, bytes);
                             if (!kept.ok())
                                 return kept.error();
                             return success();
                         });
    const std::string alsoKept = kept.ok() && !kept->line.empty() ? "\n" + kept->line : "";
    if (saveFolder.vanished())
        return Error{cannotSave + "フォルダ「" + pathText(saveFolder.path()) +
                     "」は、ゲームを始めた後に削除されました。元の場所に作り直すことはしません。" + alsoKept};
    if (!kept.ok())
        return Error{cannotSave + kept.error().message};
    if (replaced.failedAs(Error::Kind::Denied))
        return Error{cannotSave + "このファイルを読む権限がありません（" + replaced.error().message +
                         "）。ほかのユーザーのペットかもしれないので、上書きしません。",
                     Error::Kind::Denied};
    if (!replaced.ok())
        return Error{cannotSave + replaced.error().message + alsoKept};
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
    const std::filesystem::path file = saveFilePath(saveFolder.path());
    const Expected<std::string> content =
        readWholeFile(saveFolder.at(saveFolderNames::saveFile), largestSaveFile);
    if (content.ok())
        seen.see(*content);
    else if (content.failedAs(Error::Kind::Missing))
        seen.see(std::nullopt);
    if (!content.ok()) {
        const std::string cannotRead = "セーブファイル「" + pathText(file) + "」が読めません: ";
        switch (content.error().kind) {
        case Error::Kind::Missing:
            return Error{"セーブファイル「" + pathText(file) + "」がありません", Error::Kind::Missing};
        case Error::Kind::Denied:
            return Error{cannotRead + content.error().message, Error::Kind::Denied};
        case Error::Kind::ForeignLink:
            return Error{"セーブファイル「" + pathText(file) +
                         "」は、ほかのユーザーが置いたシンボリックリンクなので、リンクの先は読みません"};
        case Error::Kind::Failed:
        case Error::Kind::Taken:
            break;
        case Error::Kind::NotAFile:
            return Error{cannotRead + "普通のファイルではありません（FIFO やデバイスなど）"};
        case Error::Kind::TooLarge:
            return Error{cannotRead + std::to_string(largestSaveFile / 1024) +
                         " KiB より大きく、このプログラムのセーブファイルではありません"};
        }
        return Error{cannotRead + content.error().message};
    }

    const std::vector<std::string_view> lines = fileLines(*content);
    if (lines.size() < lineCount)
        return lineFailed(file, lines.size() + 1, "行がありません");

    PetRecord loaded = pet;
    const auto name = shiftJisToUtf8(lines[0]);
    if (!name)
        return lineFailed(file, 1, "Shift-JIS として正しくないバイトがあります");
    loaded.PetName = *name;
    for (std::size_t i = 0; i < numberFields.size(); ++i) {
        const auto value = numberValue(lines[i + 1]);
        if (!value) {
            // The line is shown as the file's code page has it, so a stray Shift-JIS "４" reads.
            const std::string shown = shiftJisToUtf8(lines[i + 1]).value_or("?");
            return lineFailed(file, i + 2, "「" + shown + "」は -32768 から 32767 の数ではありません");
        }
        loaded.*numberFields[i] = *value;
    }
    pet = loaded;
    return success();
}

Expected<> LoadData(PetRecord& pet, const HeldFolder& saveFolder)
{
    SeenSave ignored;
    return LoadData(pet, saveFolder, ignored);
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
