// The players' guide, the README's section "遊び方 / How to play", tells the rules in numbers.
// Each claim here is one of its phrases made from the rules' own constants, so that a rule
// changed without its guide, or a guide edited away from its rule, fails.
#include "pet/life.h"
#include "pet/number.h"
#include "pet/rules.h"
#include "save/kept_copy.h"
#include "base/held_folder.h"
#include "window/commands/copy_guard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <initializer_list>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using namespace ponipuramu;
using namespace ponipuramu::rules;

namespace {

const std::string readmePath = PONIPURAMU_SOURCE_DIR "/README.md";

std::string readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// From the guide's heading to the next heading of its level.
std::string guide()
{
    const std::string readme = readFile(readmePath);
    const std::string heading = "\n## 遊び方 / How to play\n";
    const std::size_t start = readme.find(heading);
    if (start == std::string::npos)
        return "";
    return readme.substr(start, readme.find("\n## ", start + heading.size()) - start);
}

// The guide as running text: its lines wrap wherever they do.
std::string prose()
{
    return std::regex_replace(guide(), std::regex("\n +|\n"), " ");
}

// The text with each "{}" replaced by the next number.
std::string phrase(std::string text, std::initializer_list<int> numbers)
{
    for (const int number : numbers)
        text.replace(text.find("{}"), 2, numberText(static_cast<std::int16_t>(number)));
    return text;
}

// The guide speaks of whole minutes and hours of a tick a second.
int minutes(int ticks)
{
    EXPECT_EQ(ticks % 60, 0) << ticks << " ticks are no whole number of minutes";
    return ticks / 60;
}
int hours(int ticks)
{
    EXPECT_EQ(ticks % 3600, 0) << ticks << " ticks are no whole number of hours";
    return ticks / 3600;
}

struct Claim {
    std::string japanese, english;
};

TEST(Guide, TellsTheRulesNumbers)
{
    const std::string text = prose();
    ASSERT_FALSE(text.empty()) << readmePath << " has no guide";
    const auto [leastStep, mostStep] = std::minmax_element(shapeStressStep.begin(), shapeStressStep.end());
    const int firstGrowth = growthTable.front().age, lastGrowth = growthTable.back().age;
    const Claim claims[] = {
        // The care.
        {phrase("空腹が{}へります", {mealHunger}), phrase("hunger goes down by {}", {mealHunger})},
        {phrase("（空腹が{}より少ないとき）", {mealHunger}),
         phrase("(hunger below {}) the meal upsets", {mealHunger})},
        {phrase("空腹は0になり、ストレスが{}ふえます", {upsetStress}),
         phrase("hunger 0 and stress up by {}", {upsetStress})},
        {phrase("ストレスが{}から{}へり", {*leastStep, *mostStep}),
         phrase("stress goes down by {} to {}", {*leastStep, *mostStep})},
        {phrase("教養が{}へります", {playCulture}), phrase("and culture by {}", {playCulture})},
        {phrase("教養が{}ふえ", {studyCulture}), phrase("culture goes up by {}", {studyCulture})},
        // The clock.
        {phrase("{}時間で1才になります", {hours(ticksPerYear)}),
         hours(ticksPerYear) == 1 ? "Every hour is a year" : ""},
        {phrase("空腹は{}分ごとに1ふえます", {minutes(ticksPerHunger)}),
         phrase("Hunger goes up by 1 every {} minutes", {minutes(ticksPerHunger)})},
        {phrase("教養は{}分ごとに1へります", {minutes(ticksPerCultureLoss)}),
         phrase("Culture goes down by 1 every {} minutes", {minutes(ticksPerCultureLoss)})},
        {phrase("空腹が{}より少なければ{}分ごとに1へります",
                {reliefHungerBelow, minutes(ticksPerStressRelief)}),
         phrase("every {} minutes while hunger is below {}",
                {minutes(ticksPerStressRelief), reliefHungerBelow})},
        {phrase("空腹かストレスが{}になると、ペットは死んでしまいます", {deadlyLevel}),
         phrase("When hunger or stress reaches {}, the pet dies", {deadlyLevel})},
        // Growing up.
        {phrase("空腹かストレスが{}になる前に", {deadlyLevel}),
         phrase("its stress reaches {}", {deadlyLevel})},
        {phrase("{}才から{}才までの誕生日ごとに教養で姿が決まり、{}才で卒業します",
                {firstGrowth, lastGrowth, endingAge}),
         phrase("On each birthday from {} to {} its culture decides its look, and at {} it",
                {firstGrowth, lastGrowth, endingAge})},
        {phrase("{}才から{}才までの誕生日ごとに、そのときの教養で", {firstGrowth, lastGrowth}),
         phrase("On each birthday from {} to {}, its culture of the moment", {firstGrowth, lastGrowth})},
        {phrase("姿{}（ストレス{}）と姿{}（ストレス{}）",
                {guideLook(1), shapeStressStep[1], guideLook(2), shapeStressStep[2]}),
         phrase("look {} (stress {}) and for look {} (stress {})",
                {guideLook(1), shapeStressStep[1], guideLook(2), shapeStressStep[2]})},
        {phrase("姿{}で、ストレスは{}ずつ動きます。{}才になるまでは{}ずつです",
                {guideLook(0), shapeStressStep[0], firstGrowth, newPetStressStep}),
         phrase("it takes look {}, and its stress moves by {}. Before its third birthday it moves by {}",
                {guideLook(0), shapeStressStep[0], newPetStressStep})},
        {phrase("{}才の誕生日に卒業します", {endingAge}),
         endingAge == 10 ? "On its tenth birthday it graduates" : ""},
    };
    for (const Claim& claim : claims) {
        EXPECT_TRUE(text.find(claim.japanese) != std::string::npos)
            << "the guide does not say: " << claim.japanese;
        EXPECT_TRUE(!claim.english.empty() && text.find(claim.english) != std::string::npos)
            << "the guide does not say: " << claim.english;
    }
    EXPECT_EQ(firstGrowth, 3) << "the guide says \"third birthday\"";
}

// The table of looks is the rules' table of growth, row by row, its columns the looks that shapes
// 1 and 2 are to the guide.
TEST(Guide, TableOfLooksIsTheGrowthTable)
{
    const std::string text = guide();
    EXPECT_NE(text.find(phrase("| 誕生日 / Birthday | 姿{} / Look {} | 姿{} / Look {} |",
                               {guideLook(1), guideLook(1), guideLook(2), guideLook(2)})),
              std::string::npos);
    const std::regex row(R"(\n\| (\d+) \| (\d+) \| (\d+) \|)");
    std::vector<Growth> rows;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), row); match != std::sregex_iterator();
         ++match)
        rows.push_back({static_cast<std::int16_t>(std::stoi((*match)[1])),
                        static_cast<std::int16_t>(std::stoi((*match)[2])),
                        static_cast<std::int16_t>(std::stoi((*match)[3]))});
    ASSERT_EQ(rows.size(), growthTable.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].age, growthTable[i].age) << "row " << i;
        EXPECT_EQ(rows[i].shape1From, growthTable[i].shape1From) << "age " << rows[i].age;
        EXPECT_EQ(rows[i].shape2From, growthTable[i].shape2From) << "age " << rows[i].age;
    }
}

// The messages the guide quotes are the ones the message line shows, from the levels it names.
TEST(Guide, QuotesTheMessageLine)
{
    const std::string text = prose();
    PetRecord hungry;
    hungry.Hunger = hungryLevel;
    PetRecord stressed;
    stressed.Stress = stressedLevel;
    const Claim claims[] = {
        {phrase("空腹が{}以上になると「", {hungryLevel}) + messageLine(hungry) + "」",
         phrase("From hunger {} the message line says 「", {hungryLevel}) + messageLine(hungry) + "」"},
        {phrase("ストレスが{}以上になると「", {stressedLevel}) + messageLine(stressed) + "」",
         phrase("stress {} 「", {stressedLevel}) + messageLine(stressed) + "」"},
    };
    for (const Claim& claim : claims) {
        EXPECT_TRUE(text.find(claim.japanese) != std::string::npos)
            << "the guide does not say: " << claim.japanese;
        EXPECT_TRUE(text.find(claim.english) != std::string::npos)
            << "the guide does not say: " << claim.english;
    }
    // Just below its level the line is empty.
    hungry.Hunger = hungryLevel - 1;
    stressed.Stress = stressedLevel - 1;
    EXPECT_STREQ(messageLine(hungry), "");
    EXPECT_STREQ(messageLine(stressed), "");
}

// The files the guide names beside the pet are the names the game gives them, the numbers it
// tells of them and of a second start are the game's, and it says what to do with each.
TEST(Guide, NamesTheFilesBesideThePetAndTheWaitOfASecondStart)
{
    const std::string text = prose();
    const auto kept = [](const char* kind, int number) {
        return "`" + keptCopyPath("", kind, number).string() + "`";
    };
    const std::string save = std::string("`") + saveFolderNames::saveFile + "`";
    const std::string place = std::string("`") + saveFolderNames::windowPlace + "`";
    const std::string other = kept(saveFolderNames::other, 1), broken = kept(saveFolderNames::broken, 1);
    const auto seconds =
        static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(runningCopyAnswerTime).count());
    const Claim claims[] = {
        // Backing up and moving.
        {"ペットのバックアップは、" + save + " をコピー", "To back up the pet, copy " + save},
        {save + " は Linux でも Windows でも同じファイル",
         save + " is the same file on Linux and on Windows"},
        // The kept copies, their numbered names, and what to do with them.
        {other + "：このゲームが読んだあとに", other + ": when another copy of the game"},
        {kept(saveFolderNames::other, 2) + "、" + kept(saveFolderNames::other, 3) + " … の空いている名前",
         kept(saveFolderNames::other, 2) + ", " + kept(saveFolderNames::other, 3) + ", ... (the names never"},
        {"その名前を " + save + " に変えます", "rename the file to " + save},
        {broken + "：読めなかったセーブファイル", broken + ": a save file that could not be read"},
        {kept(saveFolderNames::broken, 2) + "、" + kept(saveFolderNames::broken, 3) + " … の空いている名前",
         kept(saveFolderNames::broken, 2) + ", " + kept(saveFolderNames::broken, 3) + ", ..."},
        {place + "：閉じたときのウィンドウの場所", place + ": where the window was when it closed"},
        // A second start, and a close on the naming panel.
        {phrase("そのゲームが{}秒たっても答えない", {seconds}),
         phrase("does not answer within {} seconds", {seconds})},
        {"名前を入れる画面のままウィンドウを閉じると、新しいペットは名前のないままセーブされ",
         "Closing the window on the naming panel saves the new pet without a name"},
    };
    for (const Claim& claim : claims) {
        EXPECT_TRUE(text.find(claim.japanese) != std::string::npos)
            << "the guide does not say: " << claim.japanese;
        EXPECT_TRUE(text.find(claim.english) != std::string::npos)
            << "the guide does not say: " << claim.english;
    }
}

// The README's first screen points to the guide, by the anchor its heading gets.
TEST(Guide, ReadmeOpensWithALinkToTheGuide)
{
    const std::string readme = readFile(readmePath);
    ASSERT_NE(readme.find("\n## 遊び方 / How to play\n"), std::string::npos);
    const std::size_t link = readme.find("](#遊び方--how-to-play)");
    ASSERT_NE(link, std::string::npos) << "the README links nowhere to its guide";
    EXPECT_LT(std::count(readme.begin(), readme.begin() + static_cast<std::ptrdiff_t>(link), '\n'), 20)
        << "the link to the guide is not on the README's first screen";
}

// The README's first screen shows the game: its screenshot, a PNG that is there.
TEST(Guide, ReadmeOpensWithTheScreenshot)
{
    const std::string readme = readFile(readmePath);
    const std::size_t link = readme.find("](docs/screenshot.png)");
    ASSERT_NE(link, std::string::npos) << "the README shows no docs/screenshot.png";
    EXPECT_LT(std::count(readme.begin(), readme.begin() + static_cast<std::ptrdiff_t>(link), '\n'), 20)
        << "the screenshot is not on the README's first screen";
    EXPECT_EQ(readFile(PONIPURAMU_SOURCE_DIR "/docs/screenshot.png").substr(0, 8), "\x89PNG\r\n\x1a\n");
}

} // namespace
