// Image1 shows the file of the current name at every tick, but decodes a file only when it is
// new or changed, kept scaled to the box in device pixels.
#include "game.h"
#include "stderr_capture.h"

#include <QLabel>
#include <QSet>
#include <QTest>

#include <filesystem>
#include <unistd.h>

using namespace ponipuramu;

namespace {

void writePicture(const Game& game, const char* name, QSize size, QColor colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    // BMP: the file's size depends on the picture's size only, not on its colours.
    QVERIFY(picture.save(game.picture(name), "BMP"));
}

QColor shownColour(Game& game)
{
    return game.control("Image1")->grab().toImage().pixelColor(50, 50);
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

  private slots:
    void aPictureReplacedOnDiskShowsAtTheNextTick_data()
    {
        QTest::addColumn<QSize>("replacementSize");
        QTest::newRow("a different size") << QSize(20, 30);
        QTest::newRow("the same size, a newer time") << QSize(10, 10);
    }

    void aPictureReplacedOnDiskShowsAtTheNextTick()
    {
        QFETCH(QSize, replacementSize);
        Game game(petFile("momo")); // age 4, shape 1: frames mf410 and mf411
        writePicture(game, "mf410.kelo", {10, 10}, Qt::red);
        writePicture(game, "mf411.kelo", {10, 10}, Qt::blue);
        game.tick();
        QCOMPARE(shownColour(game), QColor(Qt::red));
        game.tick();
        QCOMPARE(shownColour(game), QColor(Qt::blue));

        const std::filesystem::path file = game.picture("mf410.kelo").toStdString();
        const auto sizeBefore = std::filesystem::file_size(file);
        const auto timeBefore = std::filesystem::last_write_time(file);
        writePicture(game, "mf410.kelo", replacementSize, Qt::green);
        // A coarse clock may give the same time: the replacement is a second newer in any case.
        std::filesystem::last_write_time(file, timeBefore + std::chrono::seconds(1));
        QCOMPARE(std::filesystem::file_size(file) == sizeBefore, replacementSize == QSize(10, 10));
        game.tick();
        QCOMPARE(shownColour(game), QColor(Qt::green));
    }

    void aPictureMadeUnreadableAfterItWasShownIsReportedOnceAndTheBoxEmpties_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("removed") << "remove";
        QTest::newRow("replaced by a folder") << "folder";
        QTest::newRow("its read permission taken") << "chmod";
    }

    void aPictureMadeUnreadableAfterItWasShownIsReportedOnceAndTheBoxEmpties()
    {
        QFETCH(QString, how);
        Game game(petFile("momo"));
        writePicture(game, "mf410.kelo", {10, 10}, Qt::red);
        writePicture(game, "mf411.kelo", {10, 10}, Qt::blue);
        game.tick();
        game.tick();
        auto* image = game.control<QLabel>("Image1");
        QVERIFY(!image->pixmap().isNull());

        const std::filesystem::path file = game.picture("mf410.kelo").toStdString();
        if (how == "chmod") {
            std::filesystem::permissions(file, std::filesystem::perms::none);
            if (access(file.c_str(), R_OK) == 0)
                QSKIP("permissions do not bind this user (root)");
        } else {
            std::filesystem::remove(file);
            if (how == "folder")
                std::filesystem::create_directory(file);
        }
        StderrCapture errors;
        for (int i = 0; i < 3; ++i) {
            game.tick();
            QVERIFY(image->pixmap().isNull());
            game.tick();
            QVERIFY(!image->pixmap().isNull());
        }
        const QStringList lines = errors.lines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(
            lines[0].startsWith("ponipuramu: cannot show the picture " + game.picture("mf410.kelo") + ": "),
            qPrintable(lines[0]));
    }

    void aThousandTicksOverTheSameTwoFramesDecodeEachFileOnce()
    {
        Game game(petFile("momo"));
        writePicture(game, "mf410.kelo", {256, 256}, Qt::red);
        writePicture(game, "mf411.kelo", {256, 256}, Qt::blue);
        auto* image = game.control<QLabel>("Image1");
        QSet<qint64> decoded; // every decode makes a new pixmap, with a key of its own
        for (int tick = 0; tick < 1000; ++tick) {
            game.tick();
            decoded.insert(image->pixmap().cacheKey());
            game.pet().AgeTicks = 0; // no birthday, no hunger: the same two frames throughout
            game.pet().HungerTicks = 0;
        }
        QCOMPARE(decoded.size(), 2);
        // Scaled once, to the box in device pixels, so the label draws it as it is.
        const QPixmap shown = image->pixmap();
        QCOMPARE(shown.size(), image->size() * image->devicePixelRatio());
        QCOMPARE(shown.devicePixelRatio(), image->devicePixelRatio());
    }
};

WIDGET_TEST_MAIN(PicturesTest)
#include "pictures_test.moc"
