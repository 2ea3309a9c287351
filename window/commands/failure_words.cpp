#include "failure_words.h"

#include "game_folders.h"

#include "base/path_text.h"
#include "save/broken_save.h"

#include <cstdio>

namespace ponipuramu {

namespace {

std::string quoted(const std::filesystem::path& path)
{
    return "「" + pathText(path) + "」";
}

const Error& causeOf(const Error& error)
{
    static const Error unknown;
    return error.cause ? *error.cause : unknown;
}

// A system call's failure as the system words it, with the path it was on where that says more.
std::string systemFailure(const Error& error)
{
    return error.path.empty() ? systemText(error.code) : pathText(error.path) + ": " + systemText(error.code);
}

// The same for a developer, naming the call as well.
std::string callFailure(const Error& error)
{
    std::string line = error.path.empty() ? "" : pathText(error.path) + ": ";
    if (error.call)
        line += std::string(error.call) + ": ";
    return line + systemText(error.code);
}

// How a character is named in a message: itself where it shows, and always its code, so that
// a line break or a broken byte is named too.
std::string characterText(const std::string& character)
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
    return (shows ? "「" + character + "」" : std::string()) + code;
}

// Why a load could not read the save file, after "…が読めません: ".
std::string unreadableReason(const Error& why)
{
    switch (why.kind) {
    case Error::Kind::NotAFile:
        return "普通のファイルではありません（FIFO やデバイスなど）";
    case Error::Kind::TooLarge:
        return std::to_string(why.number / 1024) +
               " KiB より大きく、このプログラムのセーブファイルではありません";
    default:
        return systemText(why.code);
    }
}

std::string loadSentence(const Error& error)
{
    const std::string file = "セーブファイル" + quoted(error.path);
    const Error& why = causeOf(error);
    const std::string line = file + "の" + std::to_string(why.number) + "行目が読めません: ";
    switch (why.kind) {
    case Error::Kind::Missing:
        return file + "がありません";
    case Error::Kind::ForeignLink:
        return file + "は、ほかのユーザーが置いたシンボリックリンクなので、リンクの先は読みません";
    case Error::Kind::LineMissing:
        return line + "行がありません";
    case Error::Kind::LineNotShiftJis:
        return line + "Shift-JIS として正しくないバイトがあります";
    case Error::Kind::LineNotANumber:
        return line + "「" + why.detail + "」は -32768 から 32767 の数ではありません";
    default:
        return file + "が読めません: " + unreadableReason(why);
    }
}

std::string saveSentence(const Error& error)
{
    const std::string file = "セーブファイル" + quoted(error.path);
    const Error& why = causeOf(error);
    const std::string notKept = "（" + systemText(causeOf(why).code) + "）ので、上書きしません。";
    std::string reason;
    switch (why.kind) {
    case Error::Kind::NameNotSavable:
        reason = "名前の文字" + characterText(why.detail) + "はファイルに書けません";
        break;
    case Error::Kind::FolderRemoved:
        reason = "フォルダ" + quoted(why.path) +
                 "は、ゲームを始めた後に削除されました。元の場所に作り直すことはしません。";
        break;
    case Error::Kind::VersionNotKept:
        reason = file + "は、読み込んだ後にほかで書き換えられていたのに、その内容を" + quoted(why.path) +
                 "などの名前に残せなかった" + notKept;
        break;
    case Error::Kind::ForeignLinkNotKept:
        reason = file + "は、ほかのユーザーが置いたシンボリックリンクになっていて、それを" +
                 quoted(why.path) + "などの名前に移せなかった" + notKept;
        break;
    case Error::Kind::Denied:
        reason = "このファイルを読む権限がありません（" + systemText(why.code) +
                 "）。ほかのユーザーのペットかもしれないので、上書きしません。";
        break;
    case Error::Kind::TemporaryFileFailed:
        reason = "一時ファイル" + quoted(why.path) + "に書けません: " + systemText(causeOf(why).code);
        break;
    default:
        reason = systemText(why.code);
        break;
    }
    return file + "に保存できません: " + reason;
}

// The variables of the player's data home, and what each named.
std::string dataHomeFacts(const Error& fact)
{
    const std::string named = fact.detail + quoted(fact.path);
    std::string said;
    switch (fact.kind) {
    case Error::Kind::NotAbsolute:
        said = named + "は絶対パスではありません";
        break;
    case Error::Kind::NotAFolder:
        said = named + "はフォルダではありません";
        break;
    case Error::Kind::LinkToNothing:
        said = named + "は行き先のないリンクです";
        break;
    case Error::Kind::Unset:
        // Two unset in a row are said as one: "XDG_DATA_HOME も HOME もありません".
        if (fact.cause && fact.cause->kind == Error::Kind::Unset)
            return fact.detail + " も " + dataHomeFacts(*fact.cause);
        said = fact.detail + " もありません";
        break;
    default:
        said = fact.call ? std::string(fact.call) + ": " + systemText(fact.code) : systemFailure(fact);
        break;
    }
    return fact.cause ? said + "。" + dataHomeFacts(*fact.cause) : said;
}

std::string movedTo(const Expected<std::filesystem::path>& moved)
{
    if (moved.ok())
        return "読めなかったファイルは" + quoted(*moved) + "に移しました。";
    return sentence(moved.error());
}

} // namespace

std::string sentence(const Error& error)
{
    switch (error.kind) {
    case Error::Kind::LoadFailed:
        return loadSentence(error);
    case Error::Kind::SaveFailed:
        return saveSentence(error);
    case Error::Kind::BrokenNotMoved:
        return quoted(error.path) + "を" + quoted(brokenSavePath(error.path.parent_path())) +
               "などの名前に移せませんでした（" + systemText(causeOf(error).code) +
               "）。このファイルをほかの場所に移すまで、ペットは保存されません。";
    case Error::Kind::FolderNotMade:
        return "フォルダ" + quoted(error.path) + "を作れませんでした（" + systemText(causeOf(error).code) +
               "）。";
    case Error::Kind::ProgramFolderNotFound: {
        const Error& why = causeOf(error);
        const std::string where =
            why.path.empty() ? std::string(why.call ? why.call : "") : pathText(why.path);
        return "プログラムのフォルダが見つかりません（" + where + ": " + systemText(why.code) + "）。";
    }
    case Error::Kind::DataHomeNotFound:
        return "データの保存先が見つかりません（" + dataHomeFacts(causeOf(error)) + "）。";
    default:
        return systemFailure(error);
    }
}

std::string warningLine(const Error& error)
{
    switch (error.kind) {
    case Error::Kind::NotAFile:
        return "not a regular file";
    case Error::Kind::TooLarge:
        return "larger than " + std::to_string(error.number / (1024LL * 1024)) + " MiB";
    case Error::Kind::TooManyPixels:
        return std::to_string(error.number) + " by " + std::to_string(error.otherNumber) +
               " pixels, not 1 to " + std::to_string(maxPictureSide) + " a side";
    case Error::Kind::NotAPicture:
        return error.detail;
    case Error::Kind::Unset:
        return error.detail + " is not set";
    case Error::Kind::NotAbsolute:
        return error.detail + " is not an absolute path: " + pathText(error.path);
    case Error::Kind::NotOwn:
        return error.detail + " " + pathText(error.path) + ": owned by another user";
    case Error::Kind::OpenToOthers: {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04llo", error.number);
        return error.detail + " " + pathText(error.path) + ": open to other users (mode " + mode + ")";
    }
    case Error::Kind::Replaced:
        return pathText(error.path) + ": replaced each time the lock was laid";
    case Error::Kind::ChangesUnseen:
        return "a network or user-space file system, whose changes inotify may not see";
    default:
        return (error.detail.empty() ? "" : error.detail + " ") + callFailure(error);
    }
}

std::string anotherUsersPetBox(const Error& loadFailed)
{
    return sentence(loadFailed) + "\nほかのユーザーのペットかもしれないので、このフォルダでは遊べません。ファ"
                                  "イルは上書きも移動もしていません。";
}

std::string loadAtStartFailedBox(const Error& loadFailed, const Expected<std::filesystem::path>& moved)
{
    return "セーブファイルを読み込めませんでした。\n" + sentence(loadFailed) + "\n" + movedTo(moved);
}

std::string unreadablePetAtStartBox(const Error& loadFailed)
{
    return "セーブファイルを読み込めませんでした。\n" + sentence(loadFailed) +
           "\nほかのユーザーのペットかもしれないので、上書きも移動もしません。";
}

std::string loadFailedBox(const Error& loadFailed)
{
    return "ロードできませんでした。\n" + sentence(loadFailed);
}

std::string loadFailedBox(const Error& loadFailed, const Expected<std::filesystem::path>& moved)
{
    return loadFailedBox(loadFailed) + "\n" + movedTo(moved);
}

std::string saveFailedBox(const Error& error)
{
    return "ペットを保存できませんでした。\n" + sentence(error);
}

std::string unreadableFileInTheWayBox(const std::filesystem::path& saveFile)
{
    return "ペットを保存できませんでした。\nセーブファイル" + quoted(saveFile) +
           "は読めないファイルのままで、その写しを残せなかったので、上書きしません。このファイルをほかの場所"
           "に移してください。";
}

std::string keptBesideLine(const KeptBeside& kept, const std::filesystem::path& saveFile)
{
    const std::string file = "セーブファイル" + quoted(saveFile);
    const std::string changed = file + "は、読み込んだ後にほかで書き換えられてい";
    switch (kept.what) {
    case KeptBeside::What::Nothing:
        break;
    case KeptBeside::What::OtherVersion:
        return changed + "たので、その内容を" + quoted(kept.at) + "に残しました。";
    case KeptBeside::What::AlreadyKept:
        return changed + "ましたが、その内容はもう" + quoted(kept.at) + "に残してあります。";
    case KeptBeside::What::ForeignLink:
        return file +
               "は、ほかのユーザーが置いたシンボリックリンクになっていました。リンクの先は読まず、書きこみも"
               "せずに、"
               "リンクのまま" +
               quoted(kept.at) + "に移し、ペットはファイルとして保存しました。";
    }
    return {};
}

std::string keptBesideBox(const KeptBeside& kept, const std::filesystem::path& saveFile, bool firstOfSession)
{
    return "ペットを保存しました。\n" + keptBesideLine(kept, saveFile) +
           (firstOfSession
                ? "\nこの後もほかで書き換えられていたときは、同じように残して、もうお知らせしません。"
                : "");
}

std::string nameRefusedBox(const std::string& character)
{
    return character == "\r" || character == "\n" ? "改行は名前に使えません。"
                                                  : "「" + character + "」は名前に使えません。";
}

} // namespace ponipuramu
