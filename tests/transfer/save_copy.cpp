// Reads the save file of one program folder, prints the pet it holds and writes it into another
// program folder. Built for Linux and for Windows, it shows that a save file moves between the
// two programs and reads back as the same pet.
// Usage: save_copy FROM_FOLDER TO_FOLDER
#include "save/save_file.h"
#include "window/commands/failure_words.h"

#include <cstdio>

using namespace ponipuramu;

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: save_copy FROM_FOLDER TO_FOLDER\n");
        return 2;
    }
    PetRecord pet;
    if (const Expected<> read = LoadData(pet, std::filesystem::path(argv[1])); !read.ok()) {
        std::fprintf(stderr, "save_copy: %s\n", sentence(read.error()).c_str());
        return 1;
    }
    std::printf("[%s]\n", pet.PetName.c_str());
    for (int value : {pet.Age, pet.AgeTicks, pet.Shape, pet.Hunger, pet.HungerTicks, pet.Culture,
                      pet.CultureTicks, pet.Stress, pet.StressTicks, pet.StressStep, pet.GameOver})
        std::printf("%d\n", value);
    if (const Expected<> written = SaveData(pet, std::filesystem::path(argv[2])); !written.ok()) {
        std::fprintf(stderr, "save_copy: %s\n", sentence(written.error()).c_str());
        return 1;
    }
    return 0;
}
