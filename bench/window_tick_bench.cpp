// One tick of the real window on Qt's offscreen platform, its picture read from the file and
// painted, against the floor: the same two pictures read and painted in a bare image box.
#include "application.h"
#include "form1_window.h"
#include "ratio_reporter.h"
#include "save/save_file.h"
#include "support/bytes.h"
#include "support/save_text.h"
#include "window/commands/game_folders.h"

#include <QApplication>
#include <QImageReader>
#include <QLabel>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

using namespace ponipuramu;

namespace {

// A program folder of the benchmark's own with the game's pictures and a living pet of age 4
// and shape 1, whose ticks show mf410.kelo and mf411.kelo in turn.
class ProgramFolder {
  public:
    ProgramFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("ponipuramu-bench-" + std::to_string(std::random_device{}())))
    {
        std::filesystem::create_directories(path_);
        std::filesystem::copy(std::filesystem::path(PONIPURAMU_GAME_DIR) / pictureFolderName,
                              pictureFolder(portableFolders(path_)));
        writeBytes(saveFilePath(path_), saveText("momo", {4, 100, 1, 0, 0, 7, 0, 0, 0, 2, 0}));
    }
    ~ProgramFolder() { std::filesystem::remove_all(path_); }

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path frame(int animFrame) const
    {
        const PetPicture picture{PetPicture::Kind::Frame, "momo", 4, 1, static_cast<std::int16_t>(animFrame)};
        return pictureFile(pictureFolder(portableFolders(path_)), picture);
    }

  private:
    std::filesystem::path path_;
};

const ProgramFolder* folder = nullptr;
QSize imageBox; // Image1's size in the window

void windowTick(benchmark::State& state)
{
    Form1Window window(portableFolders(folder->path()));
    window.start();
    QApplication::processEvents();
    for (auto _ : state) {
        window.form().Timer1_Timer();
        window.form().pet().AgeTicks = 0; // every tick does the same work: no birthday, no hunger
        window.form().pet().HungerTicks = 0;
        QApplication::processEvents(); // paints what the tick changed
    }
}

void pictureAlone(benchmark::State& state)
{
    QLabel box;
    box.setScaledContents(true);
    box.setFixedSize(imageBox);
    box.show();
    QApplication::processEvents();
    int animFrame = 0;
    for (auto _ : state) {
        QImageReader reader(QString::fromStdString(folder->frame(animFrame).string()));
        reader.setDecideFormatFromContent(true);
        box.setPixmap(QPixmap::fromImage(reader.read()));
        animFrame = 1 - animFrame;
        QApplication::processEvents();
    }
}

BENCHMARK(windowTick)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(pictureAlone)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    prepareApplication();
    benchmark::Initialize(&argc, argv);
    const ProgramFolder programFolder;
    folder = &programFolder;
    imageBox = Form1Window(portableFolders(programFolder.path())).findChild<QLabel*>("Image1")->size();
    RatioReporter reporter({std::pair<std::string, std::string>{"windowTick", "pictureAlone"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    return 0;
}
