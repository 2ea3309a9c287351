/*
 * Checks saving and loading a pet byte by byte and failure by failure, in temporary folders, so
 * that no real save is touched. Expected records and bytes come from a few helpers: ponipura()
 * stands for the fixture file, fileWith() builds a variant with one line changed, and untouched()
 * fills the record that a load may or may not overwrite. Loading tests write raw bytes, call
 * LoadData and compare the whole record; saving tests call SaveData and compare the file's bytes
 * and the names left in the folder. Failures are judged by kind and by the sentence shown to the
 * player, through mentions().
 */
#include "support/bytes.h"
#include "support/ordinary_player.h"
#include "support/pet_fields.h"
#include "support/save_blocked.h"
#include "support/save_printers.h"
#include "support/temp_folder.h"
#include "base/path_text.h"
#include "save/save_file.h"
#include "save/temporary_file.h"
#include "save/whole_file.h"
#include "window/commands/failure_words.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

#include <cerrno>
#include <clocale>
#include <cstring>
#include <locale>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

using namespace ponipuramu;

namespace fs = std::filesystem;

namespace {

// A success is made from its value, so that `return {}` cannot pass for one.
static_assert(!std::is_default_constructible_v<Expected<std::string>>);
static_assert(!std::is_default_constructible_v<Expected<>>);

// The record that the fixture file holds.
PetRecord ponipura()
{
    // The numbers must match the fixture file line by line, since the same record is compared both
    // with what loads from it and with what a save writes. AnimFrame keeps its default because the
    // file has no line for it.
    PetRecord pet;
    pet.PetName = "ぽにぷら";
    pet.Age = 4;
    pet.AgeTicks = 1234;
    pet.Shape = 2;
    pet.Hunger = 0;
    pet.HungerTicks = 299;
    pet.Culture = 17;
    pet.CultureTicks = 5;
    pet.Stress = -1;
    pet.StressTicks = 32767;
    pet.StressStep = 2;
    pet.GameOver = 0;
    return pet;
}

// A pet that differs from ponipura() in every field, to show that a failed load kept it.
PetRecord untouched()
{
    // When changing a value, keep it different from ponipura()'s, or a field wrongly overwritten
    // by a failed load would go unseen. The name must also stay savable: tests of blocked saves
    // write this record and expect the write to fail, not the name to be refused.
    PetRecord pet;
    pet.PetName = "もと";
    pet.Age = 9;
    pet.AgeTicks = 9;
    pet.Shape = 1;
    pet.Hunger = 9;
    pet.HungerTicks = 9;
    pet.Culture = 9;
    pet.CultureTicks = 9;
    pet.Stress = 9;
    pet.StressTicks = 9;
    pet.StressStep = 3;
    pet.GameOver = 1;
    pet.AnimFrame = 1;
    return pet;
}

// Twelve lines joined by the given line end; the seventh line (Culture) is replaced by culture.
std::string fileWith(const std::string& culture, const std::string& end = "\r\n")
{
    // Apart from the shorter name and the given culture, these are ponipura()'s values in file
    // order. Culture goes in exactly as passed, without added spaces, so a caller chooses the
    // padding too. Several lines are equal, such as the fifth and the twelfth, so tests that edit
    // the result must pick the right one with find or rfind.
    const std::vector<std::string> lines = {
        "\x82\xdb\x82\xc9", " 4 ", " 1234 ", " 2 ", " 0 ", " 299 ", culture, " 5 ", "-1 ",
        " 32767 ",          " 2 ", " 0 "};
    std::string bytes;
    for (const auto& line : lines)
        bytes += line + end;
    return bytes;
}

bool mentions(const Expected<>& outcome, const std::string& part)
{
    // A success gives false, so a test expecting a message also fails if the call succeeded, and
    // error() is not asked of a success.
    return !outcome.ok() && sentence(outcome.error()).find(part) != std::string::npos;
}

// The system's own words for an error; the Windows build words them its own way.
std::string posixReason([[maybe_unused]] int error)
{
#ifdef _WIN32
    // mentions() finds an empty text in the sentence of every failure, so on Windows a check of
    // the reason asks no more than that the call failed.
    return {};
#else
    return std::strerror(error);
#endif
}

std::string fixtureBytes()
{
    return readBytes(SAVE_FIXTURE);
}

} // namespace

TEST(SaveData, WritesEachPetAsTheseBytes)
{
    // The fields left unset are expected as 0, which pins the defaults of a new record as well as
    // the number form: a space or a minus sign, the digits, then a space. The name's own spaces
    // are written as they are, giving " a " and not "a".
    PetRecord extremes;
    extremes.PetName = " a ";
    extremes.Age = -32768;
    extremes.AgeTicks = 32767;
    extremes.Shape = -1;
    struct Case {
        const char* what;
        PetRecord pet;
        std::string bytes;
    };
    const Case cases[] = {
        {"the fixture", ponipura(), fixtureBytes()},
        {"extremes in the number line's form", extremes,
         " a \r\n-32768 \r\n 32767 \r\n-1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const Expected<> outcome = SaveData(c.pet, folder.path());
        ASSERT_TRUE(outcome.ok()) << sentence(outcome.error());
        EXPECT_EQ(readBytes(folder.path() / "data.brizel"), c.bytes);
    }
}

TEST(SaveData, TheSaveFileIsDataBrizelInTheSaveFolder)
{
    // The name is spelled out here because existing saves depend on it: under a changed name, a
    // pet already saved would no longer be found.
    EXPECT_EQ(saveFilePath("/game"), fs::path("/game") / "data.brizel");
}

// Every line end is read, the last may be missing and what follows the twelfth line is ignored;
// the animation frame is no part of the file and stays as it was.
TEST(LoadData, ReadsEachFileAsItsRecord)
{
    const std::string good = fileWith(" 17 ");
    std::string mixed = good;
    mixed.erase(mixed.find("\r\n 2 \r\n") + 1, 1); // CR alone after line 3
    mixed.erase(mixed.find("\r\n 299 ") + 0, 1);   // LF alone after line 5
    PetRecord fixture = ponipura();
    // The loads below start from untouched(), whose AnimFrame is 1, so the expected record needs
    // that 1 for the comparison to show that the loader left it alone.
    fixture.AnimFrame = 1;
    PetRecord shortName = fixture;
    shortName.PetName = "ぽに";
    PetRecord noName = fixture;
    noName.PetName = "";
    struct Case {
        const char* what;
        std::string bytes;
        PetRecord pet;
    };
    // In the last case substr(5) drops the four name bytes and their CR, and the CR put in front
    // then ends an empty first line. The eleven numbers keep their places, so an empty name is
    // read as a name and not skipped as a blank line.
    const Case cases[] = {
        {"the fixture", fixtureBytes(), fixture},
        {"CR", fileWith(" 17 ", "\r"), shortName},
        {"CR LF", good, shortName},
        {"LF", fileWith(" 17 ", "\n"), shortName},
        {"mixed line ends", mixed, shortName},
        {"no line end after the last line", good.substr(0, good.size() - 2), shortName},
        {"lines after the twelfth", good + "more\r\nlines\r\nignored\xff\r\n", shortName},
        {"an empty first line", "\r" + fileWith(" 17 ", "\r").substr(5), noName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        writeBytes(saveFilePath(folder.path()), c.bytes);
        PetRecord pet = untouched();
        const Expected<> outcome = LoadData(pet, folder.path());
        ASSERT_TRUE(outcome.ok()) << sentence(outcome.error());
        EXPECT_EQ(pet, c.pet);
    }
}

TEST(SaveFile, RoundTripKeepsEveryField)
{
    PetRecord spaced = ponipura();
    spaced.PetName = "  ぽに ぷら  ";
    PetRecord lowest = ponipura();
    PetRecord highest = ponipura();
    // One pet takes the lowest 16-bit value in each listed number and the other the highest. The
    // names cover the empty one and one mixing half-width kana, ASCII signs and kanji.
    for (auto* pet : {&lowest, &highest}) {
        pet->PetName = pet == &lowest ? "" : "ﾎﾟﾆ~\\ 漢字";
        for (const PetNumber& number : petNumbers)
            pet->*number.field = pet == &lowest ? -32768 : 32767;
    }
    for (const PetRecord& saved : {spaced, lowest, highest}) {
        TempFolder folder;
        ASSERT_TRUE(SaveData(saved, folder.path()).ok());
        PetRecord loaded = untouched();
        ASSERT_TRUE(LoadData(loaded, folder.path()).ok());
        // The file does not carry AnimFrame, so it is made equal before the comparison; otherwise
        // untouched()'s 1 would make the records differ.
        loaded.AnimFrame = saved.AnimFrame;
        EXPECT_EQ(loaded, saved) << saved.PetName;
    }
}

TEST(LoadData, ReadsNumberLinesAsFlooredDoubles)
{
    struct Case {
        std::string text;
        std::int16_t value;
    };
    // Flooring rounds towards minus infinity, not towards zero: -2.5 gives -3 and -0.5 gives -1.
    // The range applies to the floored value, so 32767.9 is accepted as 32767.
    const Case cases[] = {
        {" 4 ", 4},   {"4", 4},    {"2.5", 2},         {"-2.5", -3},       {"  -1  ", -1},
        {"\t7\t", 7}, {"1e1", 10}, {"-0.5", -1},       {"-0", 0},          {".5", 0},
        {"+3", 3},    {"007", 7},  {"32767.9", 32767}, {"-32768", -32768}, {" 1.5e2 ", 150},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        writeBytes(saveFilePath(folder.path()), fileWith(c.text));
        PetRecord pet = untouched();
        const Expected<> outcome = LoadData(pet, folder.path());
        ASSERT_TRUE(outcome.ok()) << c.text << ": " << sentence(outcome.error());
        EXPECT_EQ(pet.Culture, c.value) << c.text;
    }
}

TEST(LoadData, RefusesNumberLinesThatAreNoSixteenBitNumber)
{
    // These fail for different reasons: some are no number at all, 1e400 is too large for a
    // double, and 32768 is one past the range. -32768.5 looks close enough but floors to -32769.
    // The last is a full-width digit, which does not count as a digit here.
    for (const char* text : {"", "   ", "abc", "4x", "4 5", "2,5", "- 1", "--1", "+-1", "0x10", "inf", "-inf",
                             "nan", "1e400", "32768", "-32769", "-32768.5", "\x82\x53"}) {
        TempFolder folder;
        writeBytes(saveFilePath(folder.path()), fileWith(text));
        PetRecord pet = untouched();
        const Expected<> outcome = LoadData(pet, folder.path());
        EXPECT_TRUE(outcome.failedAs(Error::Kind::LineNotANumber)) << text;
        EXPECT_TRUE(mentions(outcome, "7行目")) << sentence(outcome.error());
        EXPECT_EQ(pet, untouched()) << text;
    }
}

// A comma-decimal locale must not change how "2.5" reads: in C (setlocale) where one is
// installed, and in C++ (the global locale) always.
TEST(LoadData, IgnoresACommaDecimalLocale)
{
    struct CommaDecimal : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // Copied into a string at once, because a later setlocale call may overwrite the text that the
    // returned pointer refers to.
    const std::string oldC = std::setlocale(LC_ALL, nullptr);
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
        if (std::setlocale(LC_ALL, name))
            break;
    // The new locale owns the facet and deletes it with its last user, so there is no delete here.
    // Having no name, it is not certain to change the C locale, which is why the loop above sets
    // that one separately.
    const std::locale oldCpp = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));

    TempFolder folder;
    writeBytes(saveFilePath(folder.path()), fileWith("2.5"));
    PetRecord pet = untouched();
    const Expected<> outcome = LoadData(pet, folder.path());

    // Both locales go back before the first assertion, since a failed ASSERT leaves the function
    // and would hand the comma to later tests. The C++ one goes first: making a named locale
    // global also sets the C locale, which the next line then puts right.
    std::locale::global(oldCpp);
    std::setlocale(LC_ALL, oldC.c_str());
    ASSERT_TRUE(outcome.ok()) << sentence(outcome.error());
    EXPECT_EQ(pet.Culture, 2);
}

TEST(LoadData, MalformedFileChangesNothingAndNamesTheLine)
{
    struct Case {
        std::string bytes;
        std::string line;
    };
    const std::string good = fileWith(" 17 ");
    // The cases are a missing line (an empty file stops at 1, two lines stop at 3), name bytes
    // that do not decode, and bad numbers. Positions found in good also fit a fresh fileWith(" 17
    // "), as both hold the same bytes. The last case shows the faulty text quoted back to the
    // player as UTF-8.
    const Case cases[] = {
        {"", "1行目"},
        {good.substr(0, good.rfind(" 0 \r\n")), "12行目"},
        {"\x82\xdb\r\n 4 \r\n", "3行目"},
        {"\x82\r\n" + good.substr(good.find('\n') + 1), "1行目"},
        {"\x80\x81\r\n" + good.substr(good.find('\n') + 1), "1行目"},
        {fileWith(" 17 ").replace(good.find(" 1234 "), 6, "12 34"), "3行目"},
        {fileWith(" 17 ").replace(good.rfind(" 0 "), 3, " 99999 "), "12行目"},
        {fileWith("\x82\x53"), "7行目が読めません: 「４」"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const fs::path file = saveFilePath(folder.path());
        writeBytes(file, c.bytes);
        PetRecord pet = untouched();
        const Expected<> outcome = LoadData(pet, folder.path());
        // The full-width digit is expected as LineNotANumber in the test of number lines and as
        // LoadFailed here, so failedAs has to accept the broader kind too.
        EXPECT_TRUE(outcome.failedAs(Error::Kind::LoadFailed)) << c.line;
        EXPECT_TRUE(mentions(outcome, c.line)) << sentence(outcome.error());
        EXPECT_TRUE(mentions(outcome, pathText(file))) << sentence(outcome.error());
        EXPECT_EQ(pet, untouched()) << c.line;
    }
}

TEST(LoadData, MissingFileIsMissingAndSaysWhichFile)
{
    TempFolder folder;
    PetRecord pet = untouched();
    const Expected<> outcome = LoadData(pet, folder.path());
    EXPECT_TRUE(outcome.failedAs(Error::Kind::Missing));
    EXPECT_TRUE(mentions(outcome, pathText(saveFilePath(folder.path()))));
    EXPECT_EQ(pet, untouched());
}

TEST(LoadData, UnreadableFileFailsWithTheReason)
{
    TempFolder folder;
    // A folder at the save file's name exists but cannot be read as a file, so the outcome must be
    // a failure with a reason, not a missing file that would look like a first start.
    fs::create_directory(saveFilePath(folder.path()));
    PetRecord pet = untouched();
    const Expected<> outcome = LoadData(pet, folder.path());
    EXPECT_TRUE(outcome.failedAs(Error::Kind::Failed));
    EXPECT_TRUE(mentions(outcome, pathText(saveFilePath(folder.path()))));
    EXPECT_TRUE(mentions(outcome, posixReason(EISDIR))) << sentence(outcome.error());
    EXPECT_EQ(pet, untouched());
}

#ifndef _WIN32
// Another user's file, which a save must neither replace nor move aside, is told apart.
TEST(LoadData, FileWithoutReadPermissionIsDenied)
{
    // The folder is opened to everyone so that the refusal comes from the file's own permissions.
    // The load runs as an ordinary player because root may read a file whatever its mode says.
    TempFolder folder;
    openToEveryone(folder.path());
    fs::copy_file(SAVE_FIXTURE, saveFilePath(folder.path()));
    makeUnreadableToThePlayer(saveFilePath(folder.path()));
    asOrdinaryPlayer([&] {
        PetRecord pet = untouched();
        const Expected<> outcome = LoadData(pet, folder.path());
        EXPECT_TRUE(outcome.failedAs(Error::Kind::Denied));
        EXPECT_EQ(sentence(outcome.error()), "セーブファイル「" + pathText(saveFilePath(folder.path())) +
                                                 "」が読めません: " + posixReason(EACCES));
        EXPECT_EQ(pet, untouched());
    });
}
#endif

// A save that fails part way, here on writing its temporary file or on replacing a file that
// another program holds open, leaves the old file as it was and no temporary file behind.
TEST(SaveData, FailureLeavesTheOldFileAsItWas)
{
    TempFolder folder;
    const fs::path file = saveFilePath(folder.path());
    writeBytes(file, fixtureBytes());
    // The lambda ends the block as soon as the save returns, so the checks below and the folder's
    // removal run unhindered.
    const Expected<> outcome = [&] {
        const SaveBlocked blocked(file);
        return SaveData(untouched(), folder.path());
    }();
    EXPECT_TRUE(outcome.failedAs(Error::Kind::Failed));
    EXPECT_TRUE(mentions(outcome, pathText(file))) << sentence(outcome.error());
    EXPECT_EQ(readBytes(file), fixtureBytes());
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"data.brizel"});
}

#ifndef _WIN32
// What stood at the name is handed over as it was, however late it came; what is not kept is
// let go, and what cannot be kept goes back, with nothing written.
TEST(ReplaceWholeFile, HandsOverWhatStoodThereAndPutsBackWhatCannotBeKept)
{
    for (const char* ending : {"let go", "kept", "cannot be kept"}) {
        TempFolder folder;
        folder.write("data.brizel", "theirs");
        const std::string end = ending;
        const Expected<> replaced =
            replaceWholeFile(folder.path(), "data.brizel", "mine", AtALink::WriteThrough,
                             [&](Displaced& displaced) -> Expected<> {
                                 // EXPECT is used because a failing ASSERT returns nothing, which
                                 // does not compile in a lambda that returns an Expected.
                                 EXPECT_EQ(displaced.kind(), Displaced::Kind::File);
                                 const Expected<std::string> bytes = displaced.bytes(100);
                                 EXPECT_TRUE(bytes.ok() && *bytes == "theirs");
                                 if (end == "kept")
                                     return displaced.keepAs(folder.path() / "kept");
                                 if (end == "cannot be kept")
                                     return Error{.kind = Error::Kind::VersionNotKept};
                                 return success();
                             });
        std::set<std::string> left = {"data.brizel"};
        if (end == "kept")
            left.insert("kept");
        // The exact set of names also shows that no temporary or displaced file is left over,
        // whichever way the callback ended.
        EXPECT_EQ(namesIn(folder.path()), left) << end;
        if (end == "cannot be kept") {
            EXPECT_TRUE(replaced.failedAs(Error::Kind::VersionNotKept));
            EXPECT_EQ(folder.read("data.brizel"), "theirs");
            continue;
        }
        EXPECT_TRUE(replaced.ok()) << end;
        EXPECT_EQ(folder.read("data.brizel"), "mine");
        if (end == "kept") {
            EXPECT_EQ(folder.read("kept"), "theirs");
        }
    }
}

// The error names the file it is about: here the temporary file, which the player may look for.
TEST(SaveData, FailureOnTheTemporaryFileNamesIt)
{
    TempFolder folder;
    const fs::path file = saveFilePath(folder.path());
    const Expected<> outcome = [&] {
        const SaveBlocked blocked(file);
        return SaveData(untouched(), folder.path());
    }();
    EXPECT_TRUE(mentions(outcome, "一時ファイル「" + pathText(file) + ".tmp.")) << sentence(outcome.error());
    EXPECT_TRUE(mentions(outcome, posixReason(EFBIG))) << sentence(outcome.error());
}
#endif

TEST(SaveData, FailsWhereNoFileCanBe)
{
    TempFolder folder;
    // A plain file cannot be renamed over a folder, and the folder inside shows that the save did
    // not clear the way by deleting what it found.
    fs::create_directories(saveFilePath(folder.path()) / "keep");
    const Expected<> onFolder = SaveData(ponipura(), folder.path());
    EXPECT_TRUE(onFolder.failedAs(Error::Kind::Failed));
    EXPECT_TRUE(fs::is_directory(saveFilePath(folder.path()) / "keep"));
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"data.brizel"});

    const Expected<> noFolder = SaveData(ponipura(), folder.path() / "gone");
    EXPECT_TRUE(noFolder.failedAs(Error::Kind::Missing));
    EXPECT_TRUE(mentions(noFolder, posixReason(ENOENT))) << sentence(noFolder.error());
    EXPECT_TRUE(mentions(noFolder, pathText(folder.path() / "gone")));
}

// What killed saves left is removed by the next save: the older versions' fixed name, even
// read-only, and the file of a writer that no longer runs. A running writer's file stays.
TEST(SaveData, StaleTemporaryFileDoesNotStopTheNextSave)
{
    TempFolder folder;
    const fs::path file = saveFilePath(folder.path());
    const fs::path fixedName = folder.path() / "data.brizel.tmp";
    writeBytes(fixedName, "half a save from a crash, and longer than a whole one would be.......");
    // Windows refuses to delete a file marked read-only, so there the mark has to be cleared
    // before the leftover can go.
    fs::permissions(fixedName, fs::perms::owner_read);
    // Larger than any process id either system gives.
    writeBytes(temporaryFilePath(file, 99999999, 0xabc), "half a save");
    // This has the name of a dead writer's file but is a folder, so the clean-up must look at the
    // type and not at the name alone.
    fs::create_directory(temporaryFilePath(file, 99999999, 0xdef)); // not a file: not ours
    std::set<std::string> kept = {"data.brizel",
                                  temporaryFilePath(file, 99999999, 0xdef).filename().string()};
#ifndef _WIN32
    // The parent process stands for another writer that still runs: its id is real and differs
    // from this test's own.
    writeBytes(temporaryFilePath(file, static_cast<unsigned long>(::getppid()), 1), "a save under way");
    kept.insert(temporaryFilePath(file, static_cast<unsigned long>(::getppid()), 1).filename().string());
#endif
    const Expected<> outcome = SaveData(ponipura(), folder.path());
    ASSERT_TRUE(outcome.ok()) << sentence(outcome.error());
    EXPECT_EQ(readBytes(file), fixtureBytes());
    EXPECT_EQ(namesIn(folder.path()), kept);
}

TEST(SaveData, UnsavableNameWritesNothing)
{
    struct Case {
        std::string name;
        std::string named;
    };
    // A line break in the name would end the first line early and shift the numbers after it. The
    // first bad character is the one reported, so "\r\n" gives U+000D.
    const Case cases[] = {{"ぽに€", "「€」(U+20AC)"}, {"ぽに\r\n", "(U+000D)"}, {"ぽに\n", "(U+000A)"}};
    for (const auto& c : cases) {
        TempFolder folder;
        const fs::path file = saveFilePath(folder.path());
        writeBytes(file, fixtureBytes());
        PetRecord pet = ponipura();
        pet.PetName = c.name;
        // The fixture holds 4, so a save that went ahead without the bad name would still show in
        // the byte comparison.
        pet.Age = 5;
        const Expected<> outcome = SaveData(pet, folder.path());
        EXPECT_TRUE(outcome.failedAs(Error::Kind::NameNotSavable)) << c.named;
        EXPECT_TRUE(mentions(outcome, c.named)) << sentence(outcome.error());
        EXPECT_EQ(readBytes(file), fixtureBytes()) << c.named;
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1) << c.named;
    }
}
