// Saves the two test pets in turn into the folder it is given, until it is killed. It writes one
// byte to its output before the first save, so the test knows it has started.
#include "save/save_file.h"
#include "two_pets.h"

#include <cstdio>

using namespace ponipuramu;

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const std::filesystem::path folder = argv[1];
    std::fputc('!', stdout);
    std::fflush(stdout);
    for (unsigned long turn = 0;; ++turn)
        if (!SaveData(twoPets[turn % 2], folder).ok())
            return 1;
}
