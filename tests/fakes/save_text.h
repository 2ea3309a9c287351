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
