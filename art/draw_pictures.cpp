// Draws the pet's pictures into the program folder's "kelo" folder, and the program's icon
// and a contact sheet of every picture into the art folder, with the icon also at each
// launcher's size the build asks for.
//
// Usage: draw_pictures PROGRAM_FOLDER ART_FOLDER [SIZE...]

#include "contact_sheet.h"
#include "icon_file.h"
#include "scenes.h"

#include "pet/pictures.h"
#include "window/commands/game_folders.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

using namespace ponipuramu;
using namespace ponipuramu::art;

namespace {
QString text(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

bool save(const QImage& image, const std::filesystem::path& path)
{
    if (image.save(text(path), "PNG")) {
        return true;
    }
    std::cerr << "draw_pictures: cannot write " << path << '\n';
    return false;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: draw_pictures PROGRAM_FOLDER ART_FOLDER [SIZE...]\n";
        return 2;
    }
    std::vector<int> launcherSizes;
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0) {
            std::cerr << "draw_pictures: not an icon size: " << argv[i] << '\n';
            return 2;
        }
        launcherSizes.push_back(size);
    }
    // Drawing and text need no display; the build may run where there is none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const std::filesystem::path programFolder = argv[1];
    const std::filesystem::path artFolder = argv[2];
    const std::filesystem::path kelo = pictureFolder(portableFolders(programFolder));
    for (const std::filesystem::path& folder : {kelo, artFolder}) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) {
            std::cerr << "draw_pictures: cannot create " << folder << ": " << error.message() << '\n';
            return 1;
        }
    }

    bool ok = true;
    const auto keep = [&ok](const QImage& image, const std::filesystem::path& file) {
        ok = save(image, file) && ok;
        return SheetPicture{text(file.filename()), image};
    };
    std::vector<SheetFrame> frames;
    // The frames of ordinary play: babies have only shape 0; the shape is decided at three.
    for (int age = 0; age <= 9; ++age) {
        for (int shape = 0; shape <= (age < 3 ? 0 : 2); ++shape) {
            for (int frame = 0; frame <= 1; ++frame) {
                PetRecord pet;
                pet.Age = static_cast<std::int16_t>(age);
                pet.Shape = static_cast<std::int16_t>(shape);
                pet.AnimFrame = static_cast<std::int16_t>(frame);
                const Figure figure{age, shape, frame};
                frames.push_back(
                    {figure, keep(drawFramePicture(figure), pictureFile(kelo, framePicture(pet)))});
            }
        }
    }
    const SheetPicture dead = keep(drawDeadPicture(), pictureFile(kelo, deadPicture({})));
    const SheetPicture end = keep(drawEndPicture(), pictureFile(kelo, endingPicture({})));
    ok = save(drawContactSheet(frames, dead, end), artFolder / "contact-sheet.png") && ok;

    const QImage icon = drawIcon();
    ok = save(icon, artFolder / "icon.png") && ok;
    for (int size : launcherSizes)
        ok = save(drawLargeIcon(size), artFolder / ("icon-" + std::to_string(size) + ".png")) && ok;
    if (!writeIconFile(icon, text(artFolder / "icon.ico"))) {
        std::cerr << "draw_pictures: cannot write " << artFolder / "icon.ico" << '\n';
        ok = false;
    }
    return ok ? 0 : 1;
}
