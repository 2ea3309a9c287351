// Image1 shows the picture's file as it is at every tick, but decodes a file only when it is new
// or changed, kept scaled to the box in device pixels; with the folder watched or without a watch.
#include "game.h"
#include "stderr_capture.h"
#include "support/png_file.h"

#include <QBuffer>
#include <QLabel>
#include <QSet>
#include <QTest>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

using namespace ponipuramu;

Q_DECLARE_METATYPE(PngKind)

namespace {

void writePicture(const Game& game, const char* name, QSize size, QColor colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    // BMP: the file's size depends on the picture's size only, not on its colours.
    QVERIFY(picture.save(game.picture(name), "BMP"));
}

// Frame 0 of the pet momo red and frame 1 blue, each shown once.
void showRedThenBlue(Game& game)
{
    writePicture(game, "mf410.kelo", {10, 10}, Qt::red);
    writePicture(game, "mf411.kelo", {10, 10}, Qt::blue);
    game.tick();
    game.tick();
}

QColor shownColour(Game& game)
{
    return game.control("Image1")->grab().toImage().pixelColor(50, 50);
}

void addWatchColumn()
{
    QTest::addColumn<Watching>("watching");
}

const char* watchName(Watching watching)
{
    return watching == Watching::On ? "watched" : "without a watch";
}

// One row with the folder watched and one without.
void watchedAndNot()
{
    addWatchColumn();
    for (const Watching watching : {Watching::On, Watching::Off})
        QTest::addRow("%s", watchName(watching)) << watching;
}

Rgba rgba(QColor colour)
{
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue()), static_cast<std::uint8_t>(colour.alpha())};
}

QString text(const Rgba& colour)
{
    return QString::asprintf("#%02x%02x%02x", colour.red, colour.green, colour.blue);
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

  private slots:
    void aPictureReplacedOnDiskShowsAtTheNextTick_data()
    {
        QTest::addColumn<QSize>("replacementSize");
        QTest::addColumn<bool>("renamedOver");
        addWatchColumn();
        for (const Watching watching : {Watching::On, Watching::Off}) {
            QTest::addRow("a different size, %s", watchName(watching)) << QSize(20, 30) << false << watching;
            QTest::addRow("the same size, a newer time, %s", watchName(watching))
                << QSize(10, 10) << false << watching;
            QTest::addRow("another file renamed over it, %s", watchName(watching))
                << QSize(10, 10) << true << watching;
        }
    }

    void aPictureReplacedOnDiskShowsAtTheNextTick()
    {
        QFETCH(QSize, replacementSize);
        QFETCH(bool, renamedOver);
        QFETCH(Watching, watching);
        Game game(petFile("momo"), watching); // age 4, shape 1: frames mf410 and mf411
        writePicture(game, "mf410.kelo", {10, 10}, Qt::red);
        writePicture(game, "mf411.kelo", {10, 10}, Qt::blue);
        game.tick();
        QCOMPARE(shownColour(game), QColor(Qt::red));
        game.tick();
        QCOMPARE(shownColour(game), QColor(Qt::blue));

        const std::filesystem::path file = game.picture("mf410.kelo").toStdString();
        const auto sizeBefore = std::filesystem::file_size(file);
        const auto timeBefore = std::filesystem::last_write_time(file);
        const std::filesystem::path written = renamedOver ? file.parent_path() / "new.png" : file;
        writePicture(game, written.filename().string().c_str(), replacementSize, Qt::green);
        // A coarse clock may give the same time: the replacement is a second newer in any case.
        std::filesystem::last_write_time(written, timeBefore + std::chrono::seconds(1));
        if (renamedOver)
            std::filesystem::rename(written, file);
        QCOMPARE(std::filesystem::file_size(file) == sizeBefore, replacementSize == QSize(10, 10));
        game.tick();
        QCOMPARE(shownColour(game), QColor(Qt::green));
    }

    void aPictureMadeUnreadableAfterItWasShownIsReportedOnceAndTheBoxEmpties_data()
    {
        QTest::addColumn<QString>("how");
        addWatchColumn();
        for (const Watching watching : {Watching::On, Watching::Off}) {
            QTest::addRow("removed, %s", watchName(watching)) << "remove" << watching;
            QTest::addRow("replaced by a folder, %s", watchName(watching)) << "folder" << watching;
            QTest::addRow("its read permission taken, %s", watchName(watching)) << "chmod" << watching;
        }
    }

    void aPictureMadeUnreadableAfterItWasShownIsReportedOnceAndTheBoxEmpties()
    {
        QFETCH(QString, how);
        QFETCH(Watching, watching);
        Game game(petFile("momo"), watching);
        showRedThenBlue(game);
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

    void theFolderReplacedByAnotherShowsItsPicturesAtTheNextTick_data() { watchedAndNot(); }

    void theFolderReplacedByAnotherShowsItsPicturesAtTheNextTick()
    {
        QFETCH(Watching, watching);
        Game game(petFile("momo"), watching);
        showRedThenBlue(game);
        QCOMPARE(shownColour(game), QColor(Qt::blue));

        // Another folder, laid in the old one's place as an update would; the old one is kept.
        const std::filesystem::path kelo = game.folder().path() / "kelo";
        const std::filesystem::path update = game.folder().path() / "kelo.new";
        std::filesystem::rename(kelo, game.folder().path() / "kelo.old");
        std::filesystem::create_directory(update);
        for (const auto& [name, colour] :
             {std::pair{"mf410.kelo", Qt::green}, std::pair{"mf411.kelo", Qt::yellow}}) {
            QImage picture(10, 10, QImage::Format_RGB32);
            picture.fill(colour);
            QVERIFY(picture.save(QString::fromStdString((update / name).string()), "BMP"));
        }
        std::filesystem::rename(update, kelo);
        game.tick();
        QCOMPARE(shownColour(game), QColor(Qt::green));
        game.tick();
        QCOMPARE(shownColour(game), QColor(Qt::yellow));

        // And a picture changed in the new folder still shows, so the watch follows the new folder.
        writePicture(game, "mf410.kelo", {20, 20}, Qt::red);
        game.tick();
        QCOMPARE(shownColour(game), QColor(Qt::red));
    }

    // The game's folder renamed while it runs: its pictures follow it, as its saves do.
    void thePicturesFollowTheirFolderRenamed_data() { watchedAndNot(); }

    void thePicturesFollowTheirFolderRenamed()
    {
        QFETCH(Watching, watching);
        Game game(petFile("momo"), watching);
        showRedThenBlue(game);
        const std::filesystem::path folder = game.folder().path();
        const std::filesystem::path moved = folder.string() + ".moved";
        std::filesystem::rename(folder, moved);
        game.tick();
        const QColor afterTheMove = shownColour(game);
        QImage green(10, 10, QImage::Format_RGB32);
        green.fill(Qt::green);
        QVERIFY(green.save(QString::fromStdString((moved / "kelo" / "mf411.kelo").string()), "BMP"));
        game.tick();
        const QColor changedThere = shownColour(game);
        game.window().form().IDsave_Click();
        const bool savedThere = std::filesystem::exists(moved / "data.brizel");
        std::filesystem::rename(moved, folder);
        QCOMPARE(afterTheMove, QColor(Qt::red));
        QCOMPARE(changedThere, QColor(Qt::green));
        QVERIFY(savedThere);
    }

    // Each kind of PNG file, enlarged to the box and made smaller: every cell of its pattern
    // shows its colour, the transparent ones the panel behind the box.
    void everyKindOfPngShowsAsItIs_data()
    {
        QTest::addColumn<PngKind>("kind");
        QTest::addColumn<int>("cell");
        for (const PngKind& kind : everyPngKind()) {
            QTest::addRow("%s, enlarged", kind.name().c_str()) << kind << 3;
            QTest::addRow("%s, made smaller", kind.name().c_str()) << kind << 100;
        }
    }

    void everyKindOfPngShowsAsItIs()
    {
        QFETCH(PngKind, kind);
        QFETCH(int, cell);
        const std::vector<Rgba> colours = pngColours(kind);
        showsTheCells(colours, pngFile(kind, PngPicture::cells(colours, columns, rows, cell)));
    }

    // The same for a one-bit picture of another format, made smaller.
    void aOneBitBmpMadeSmallerShowsItsColours()
    {
        const std::vector<Rgba> colours{{255, 0, 0}, {0, 0, 255}};
        const PngPicture cells = PngPicture::cells(colours, columns, rows, 100);
        QImage picture(cells.width, cells.height, QImage::Format_Mono);
        picture.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
        for (int y = 0; y < cells.height; ++y)
            for (int x = 0; x < cells.width; ++x)
                picture.setPixel(x, y, cells.pixels[y * cells.width + x] == colours[0] ? 0 : 1);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "BMP"));
        showsTheCells(colours, bytes.toStdString());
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

  private:
    // The cells of the patterns these tests show, across and down.
    static constexpr int columns = 5;
    static constexpr int rows = 4;

    // The file shown as frame 0 of the pet momo: each cell's centre shows its colour (drawn over
    // the panel) in the box.
    static void showsTheCells(const std::vector<Rgba>& colours, const std::string& file)
    {
        Game game(petFile("momo"));
        auto* image = game.control<QLabel>("Image1");
        const Rgba panel = rgba(image->grab().toImage().pixelColor(0, 0)); // no picture yet
        writeBytes(game.picture("mf410.kelo").toStdString(), file);
        game.tick();
        QVERIFY(!image->pixmap().isNull());
        const QImage shown = image->grab().toImage();
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const Rgba expected = shownOver(colours[(row * columns + column) % colours.size()], panel);
                const QPoint centre((2 * column + 1) * shown.width() / (2 * columns),
                                    (2 * row + 1) * shown.height() / (2 * rows));
                const Rgba seen = rgba(shown.pixelColor(centre));
                QVERIFY2(nearlyEqual(seen, expected),
                         qPrintable(QString("cell %1 of row %2: %3 shown, %4 expected")
                                        .arg(column)
                                        .arg(row)
                                        .arg(text(seen), text(expected))));
            }
        }
    }
};

WIDGET_TEST_MAIN(PicturesTest)
#include "pictures_test.moc"
