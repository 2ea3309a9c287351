// Saves on command, to race another racer on one save file. For every byte it reads it saves
// its pet three times, its name given, AgeTicks the number of the round and HungerTicks the
// number of the save in it, and writes one byte a save: '1' for success, '0' for failure.
#include "save/save_file.h"

#include <cstdio>

using namespace ponipuramu;

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const std::filesystem::path folder = argv[1];
    PetRecord pet;
    pet.PetName = argv[2];
    for (std::int16_t round = 1; std::fgetc(stdin) != EOF; ++round) {
        pet.AgeTicks = round;
        for (pet.HungerTicks = 0; pet.HungerTicks < 3; ++pet.HungerTicks)
            std::fputc(SaveData(pet, folder).ok() ? '1' : '0', stdout);
        std::fflush(stdout);
    }
}
