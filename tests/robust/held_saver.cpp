// One copy of the game for a race on a slow disk: loads the save file as its own version, saves
// its pet under the given name once it reads a byte, and writes what the save kept (its line for
// the player) or why it failed.
#include "save/save_file.h"
#include "window/commands/failure_words.h"

#include <cstdio>

using namespace ponipuramu;

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const std::filesystem::path folder = argv[1];
    PetRecord pet;
    SeenSave seen;
    if (!LoadData(pet, folder, seen).ok() || std::fgetc(stdin) == EOF)
        return 2;
    pet.PetName = argv[2];
    const Expected<KeptBeside> saved = SaveData(pet, folder, seen);
    const std::filesystem::path file = saveFilePath(folder);
    std::fputs((saved.ok() ? keptBesideLine(*saved, file) : sentence(saved.error())).c_str(), stdout);
    return saved.ok() ? 0 : 1;
}
