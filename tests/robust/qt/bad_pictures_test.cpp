// A picture file that cannot be shown leaves the box empty with one warning, costs no more memory
// than a picture should, and the clock goes on.
#include "window/qt/game.h"
#include "window/qt/stderr_capture.h"

#include <QBuffer>
#include <QLabel>
#include <QTest>

#include <cstdio>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ponipuramu;

namespace {

QByteArray pngOf(QColor colour)
{
    QImage picture(120, 90, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

QByteArray fileBytes(const char* path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", path);
    return file.readAll();
}

long peakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

class BadPicturesTest : public QObject {
    Q_OBJECT

  private slots:
    void aBadPictureEmptiesTheBoxWarnsOnceAndTheClockGoesOn_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("truncated") << pngOf(Qt::blue).left(60);
        QTest::newRow("unknown format")
            << QByteArray("KELO\x01\x02 a picture of a kind no reader knows\n", 44);
        // A header that declares 60000 by 60000 pixels: 14 GB if a reader believed it.
        QTest::newRow("huge") << fileBytes(HUGE_PNG);
    }

    void aBadPictureEmptiesTheBoxWarnsOnceAndTheClockGoesOn()
    {
        QFETCH(QByteArray, bytes);
        Game game(petFile("momo")); // age 4, shape 1: frames mf410 and mf411
        writeBytes(frame(game, "mf411.kelo"), bytes.toStdString());
        showsTheBadFrameEmptyWithOneWarning(game);
    }

    // Files that are no pictures at all must never hold the window: a FIFO would block an
    // ordinary open for ever, and /dev/zero would be read without end.
    void aFileThatIsNoPictureIsRefusedWithoutBeingRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a FIFO") << "fifo";
        QTest::newRow("a link to /dev/zero") << "zero";
        QTest::newRow("more than 16 MiB") << "large";
        QTest::newRow("more than 4096 pixels a side") << "wide";
    }

    void aFileThatIsNoPictureIsRefusedWithoutBeingRead()
    {
        QFETCH(QString, kind);
        Game game(petFile("momo"));
        const std::filesystem::path file = frame(game, "mf411.kelo");
        if (kind == "fifo") {
            QCOMPARE(mkfifo(file.c_str(), 0600), 0);
        } else if (kind == "zero") {
            std::filesystem::create_symlink("/dev/zero", file);
        } else if (kind == "large") {
            // A valid picture at its start, then 16 MiB of nothing (a sparse file).
            writeBytes(file, pngOf(Qt::blue).toStdString());
            std::filesystem::resize_file(file, 16 * 1024 * 1024 + 1);
        } else {
            QImage picture(5000, 10, QImage::Format_Mono);
            picture.fill(0);
            QVERIFY(picture.save(QString::fromStdString(file.string()), "PNG"));
        }
        showsTheBadFrameEmptyWithOneWarning(game);
    }

  private:
    static std::filesystem::path frame(const Game& game, const char* name)
    {
        return game.folder().path() / "kelo" / name;
    }

    // mf410 is a good picture and mf411 the bad one; six ticks show both in turn.
    static void showsTheBadFrameEmptyWithOneWarning(Game& game)
    {
        writeBytes(frame(game, "mf410.kelo"), pngOf(Qt::red).toStdString());
        const int ticksBefore = game.pet().AgeTicks;
        const long peakBefore = peakResidentKiB();

        StderrCapture errors;
        QStringList firstRead;
        constexpr int ticks = 6;
        for (int tick = 0; tick < ticks; tick += 2) {
            game.tick();
            QVERIFY(!game.control<QLabel>("Image1")->pixmap().isNull());
            game.tick();
            QVERIFY(game.control<QLabel>("Image1")->pixmap().isNull());
            if (tick == 0)
                firstRead = errors.lines();
        }

        QCOMPARE(game.pet().AgeTicks, ticksBefore + ticks);
        QVERIFY(game.timerRunning());
        const long grownMiB = (peakResidentKiB() - peakBefore) / 1024;
        QVERIFY2(grownMiB < 200, qPrintable(QString("the peak memory grew by %1 MiB").arg(grownMiB)));

        const QStringList lines = errors.lines();
        const QStringList ours = lines.filter("ponipuramu: ");
        QCOMPARE(ours.size(), 1);
        QVERIFY2(ours[0].contains(QString::fromStdString(frame(game, "mf411.kelo").string())),
                 qPrintable(ours[0]));
        // The libraries may add a line of their own when the file is first read, but a bad frame
        // met every second must not write to the log every second.
        QVERIFY2(lines == firstRead, qPrintable(lines.join('\n')));
    }
};

WIDGET_TEST_MAIN(BadPicturesTest)
#include "bad_pictures_test.moc"
