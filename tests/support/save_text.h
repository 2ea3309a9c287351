#pragma once

#include "pet/pet_record.h"
#include "pet/rules.h"
#include "save/codepage.h"
#include "support/pet_printers.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// A save file's bytes, compared as they are. A failed comparison prints them as the save file's
// twelve lines, each by its field: the name read as Shift-JIS, the numbers as numbers; a line that
// the program would not write so is quoted as it stands.
class SaveText {
  public:
    explicit SaveText(std::string bytes) : bytes_(std::move(bytes)) {}
    // To write as a file.
    operator const std::string&() const { return bytes_; }
    bool operator==(const SaveText&) const = default;

  private:
    std::string bytes_;
};

// A save file as the program writes it: the name line (the name's bytes as they are) and eleven
// numbers, each line ended by CR LF.
inline SaveText saveText(const std::string& name, const std::vector<int>& numbers)
{
    std::string text = name + "\r\n";
    for (int number : numbers)
        text += (number < 0 ? "-" : " ") + std::to_string(std::abs(number)) + " \r\n";
    return SaveText(std::move(text));
}

// The record's save file; the name line takes the name's bytes as they are.
inline SaveText saveText(const ponipuramu::PetRecord& pet)
{
    std::vector<int> numbers;
    for (const ponipuramu::PetNumber& number : ponipuramu::petNumbers)
        numbers.push_back(pet.*number.field);
    return saveText(pet.PetName, numbers);
}

// Its lines, each as "field value".
inline std::vector<std::string> fieldLines(const SaveText& text)
{
    const std::string& bytes = text;
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
        const std::string line = bytes.substr(start, end - start);
        const std::size_t index = lines.size();
        if (index == 0) {
            const std::optional<std::string> name = ponipuramu::shiftJisToUtf8(line);
            lines.push_back(name && ponipuramu::utf8ToShiftJis(*name) == line
                                ? "PetName " + ponipuramu::quotedText(*name)
                                : "PetName, not Shift-JIS, " + ponipuramu::quotedText(line, true));
            continue;
        }
        const std::string field = index <= ponipuramu::petNumbers.size()
                                      ? ponipuramu::petNumbers[index - 1].name
                                      : "after GameOver";
        const long number = std::strtol(line.c_str(), nullptr, 10);
        const std::string written = (number < 0 ? "" : " ") + std::to_string(number) + " ";
        lines.push_back(field + " " +
                        (line == written ? std::to_string(number) : ponipuramu::quotedText(line, true)));
    }
    if (start < bytes.size())
        lines.push_back("with no line end " + ponipuramu::quotedText(bytes.substr(start), true));
    return lines;
}

inline void PrintTo(const SaveText& text, std::ostream* out)
{
    ponipuramu::printFields(fieldLines(text), out);
}

// A pet the tests start from: Age as given (4 unless told), AgeTicks 100, Shape 1, Hunger 5,
// HungerTicks 20, Culture 7, CultureTicks 30, Stress 3, StressTicks 40, StressStep 2 and the given
// GameOver (0: it lives, and the clock runs at start; 1: its life has ended).
inline ponipuramu::PetRecord startPet(const std::string& name = "momo", int gameOver = 0, int age = 4)
{
    ponipuramu::PetRecord pet;
    pet.PetName = name;
    pet.Age = static_cast<std::int16_t>(age);
    pet.AgeTicks = 100;
    pet.Shape = 1;
    pet.Hunger = 5;
    pet.HungerTicks = 20;
    pet.Culture = 7;
    pet.CultureTicks = 30;
    pet.Stress = 3;
    pet.StressTicks = 40;
    pet.StressStep = 2;
    pet.GameOver = static_cast<std::int16_t>(gameOver);
    return pet;
}

inline SaveText petFile(const std::string& name = "momo", int gameOver = 0, int age = 4)
{
    return saveText(startPet(name, gameOver, age));
}

// A pet as NewPet leaves it, under the name it had: every number 0 but its stress step.
inline ponipuramu::PetRecord newPet(const std::string& name)
{
    ponipuramu::PetRecord pet;
    pet.PetName = name;
    pet.StressStep = ponipuramu::rules::newPetStressStep;
    return pet;
}

// The care's effects on the start pet by the rules' numbers, for the tests of what reaches the care
// rather than of the care itself (the Meal and Study tests): its hunger of 5 takes a meal without
// upset.
inline ponipuramu::PetRecord fed(ponipuramu::PetRecord pet)
{
    pet.Hunger = static_cast<std::int16_t>(pet.Hunger - ponipuramu::rules::mealHunger);
    pet.HungerTicks = 0;
    return pet;
}
inline ponipuramu::PetRecord taught(ponipuramu::PetRecord pet)
{
    pet.Culture = static_cast<std::int16_t>(pet.Culture + ponipuramu::rules::studyCulture);
    pet.CultureTicks = 0;
    pet.Stress = static_cast<std::int16_t>(pet.Stress + pet.StressStep);
    return pet;
}

// The pet one tick before it dies of hunger, or before its last birthday.
inline ponipuramu::PetRecord aboutToStarve(ponipuramu::PetRecord pet)
{
    pet.Hunger = ponipuramu::rules::deadlyLevel - 1;
    pet.HungerTicks = ponipuramu::rules::ticksPerHunger - 1;
    return pet;
}
inline ponipuramu::PetRecord aboutToGraduate(ponipuramu::PetRecord pet)
{
    pet.Age = ponipuramu::rules::endingAge - 1;
    pet.AgeTicks = ponipuramu::rules::ticksPerYear - 1;
    return pet;
}

// startPet(name) after one meal.
inline SaveText fedPetFile(const std::string& name = "momo")
{
    return saveText(fed(startPet(name)));
}
