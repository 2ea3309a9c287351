#pragma once

#include <cstdlib>
#include <string>
#include <vector>

// A save file as the program writes it: the name line and eleven numbers, each line ended by
// CR LF.
inline std::string saveText(const std::string& name, const std::vector<int>& numbers)
{
    std::string text = name + "\r\n";
    for (int number : numbers)
        text += (number < 0 ? "-" : " ") + std::to_string(std::abs(number)) + " \r\n";
    return text;
}

// A pet the tests start from: Age as given (4 unless told), AgeTicks 100, Shape 1, Hunger 5,
// HungerTicks 20, Culture 7, CultureTicks 30, Stress 3, StressTicks 40, StressStep 2 and the given
// GameOver (0: it lives, and the clock runs at start; 1: its life has ended).
inline std::string petFile(const std::string& name = "momo", int gameOver = 0, int age = 4)
{
    return saveText(name, {age, 100, 1, 5, 20, 7, 30, 3, 40, 2, gameOver});
}

// petFile(name) after one meal: Hunger 2 and HungerTicks 0.
inline std::string fedPetFile(const std::string& name = "momo")
{
    return saveText(name, {4, 100, 1, 2, 0, 7, 30, 3, 40, 2, 0});
}
