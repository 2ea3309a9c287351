#include "pet/pictures.h"
#include "window/commands/game_folders.h"

#include <QImageReader>

#include <gtest/gtest.h>

#include <vector>

using namespace ponipuramu;

namespace {
const std::filesystem::path kelo = pictureFolder(portableFolders(PONIPURAMU_GAME_DIR));

struct Pose {
    int age;
    int shape;
};

// Ordinary play shows babies (ages 0 to 2) with shape 0 only, and ages 3 to 9 with each shape.
std::vector<Pose> ordinaryPoses()
{
    std::vector<Pose> poses;
    for (int age = 0; age <= 9; ++age) {
        for (int shape = 0; shape <= (age < 3 ? 0 : 2); ++shape) {
            poses.push_back({age, shape});
        }
    }
    return poses;
}

std::filesystem::path frameFile(Pose pose, int frame)
{
    PetRecord pet;
    pet.Age = static_cast<std::int16_t>(pose.age);
    pet.Shape = static_cast<std::int16_t>(pose.shape);
    pet.AnimFrame = static_cast<std::int16_t>(frame);
    return pictureFile(kelo, framePicture(pet));
}

std::vector<std::filesystem::path> ordinaryPictures()
{
    std::vector<std::filesystem::path> files{pictureFile(kelo, deadPicture({})),
                                             pictureFile(kelo, endingPicture({}))};
    for (const Pose& pose : ordinaryPoses()) {
        files.push_back(frameFile(pose, 0));
        files.push_back(frameFile(pose, 1));
    }
    return files;
}

// Like the game's loader, ignore the ".kelo" extension and tell the format by the content.
QImage readByContent(const std::filesystem::path& file)
{
    QImageReader reader(QString::fromStdString(file.string()));
    reader.setDecideFormatFromContent(true);
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// The share of pixels that visibly differ (not by antialiasing noise) between two pictures.
double differingShare(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) {
        return 1.0;
    }
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                    std::abs(qBlue(p) - qBlue(q)) >
                48) {
                ++differing;
            }
        }
    }
    return static_cast<double>(differing) / (a.width() * a.height());
}

class OrdinaryPicture : public testing::TestWithParam<std::filesystem::path> {};

TEST_P(OrdinaryPicture, IsASquareOpaquePictureOfAtLeast200Pixels)
{
    const std::filesystem::path& file = GetParam();
    ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file;
    const QImage image = readByContent(file);
    ASSERT_FALSE(image.isNull()) << file << " does not decode";
    EXPECT_EQ(image.width(), image.height());
    EXPECT_GE(image.width(), 200);
    // The window behind the picture is magenta; nothing of it may show through.
    int seeThrough = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            seeThrough += qAlpha(image.pixel(x, y)) < 255 ? 1 : 0;
        }
    }
    EXPECT_EQ(seeThrough, 0);
}

INSTANTIATE_TEST_SUITE_P(Kelo, OrdinaryPicture, testing::ValuesIn(ordinaryPictures()),
                         [](const testing::TestParamInfo<std::filesystem::path>& info) {
                             return info.param.stem().string();
                         });

TEST(Pictures, TheTwoFramesOfEveryAgeAndShapeVisiblyDiffer)
{
    for (const Pose& pose : ordinaryPoses()) {
        const double share =
            differingShare(readByContent(frameFile(pose, 0)), readByContent(frameFile(pose, 1)));
        EXPECT_GT(share, 0.03) << "age " << pose.age << " shape " << pose.shape;
    }
}

TEST(Pictures, TheThreeShapesOfEveryGrownAgeVisiblyDiffer)
{
    for (int age = 3; age <= 9; ++age) {
        for (int frame = 0; frame <= 1; ++frame) {
            for (const auto& [first, second] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}}) {
                const double share = differingShare(readByContent(frameFile({age, first}, frame)),
                                                    readByContent(frameFile({age, second}, frame)));
                EXPECT_GT(share, 0.1)
                    << "age " << age << " frame " << frame << ": shapes " << first << " and " << second;
            }
        }
    }
}

TEST(Pictures, ThePetGrowsFromYearToYear)
{
    // A grown-up pet covers more of the meadow than it did the year before; the meadow shows
    // where the two frames agree with the background of the egg's first frame.
    const QImage meadow = readByContent(frameFile({0, 0}, 0));
    double previous = 0;
    for (int age = 1; age <= 9; ++age) {
        const double covered = differingShare(meadow, readByContent(frameFile({age, 0}, 0)));
        EXPECT_GT(covered, previous) << "age " << age;
        previous = covered;
    }
}
} // namespace
