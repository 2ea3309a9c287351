// What the window adds to the commands: pictures read by content, the clock's beat, the single
// line of Text1, the caption, and the ways the program ends.
#include "close_on_signals.h"
#include "game.h"
#include "stderr_capture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

using namespace ponipuramu;

namespace {

// The format is passed explicitly because the ending .kelo tells Qt nothing. A failed QVERIFY
// returns from this helper only: the test is marked as failed, but its caller runs on.
void writePicture(const Game& game, const char* name, QColor colour, const char* format)
{
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(colour);
    QVERIFY(picture.save(game.picture(name), format));
}

// Gives a bool, so that the caller's own QVERIFY can stop the test; a short write counts as a
// failure.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Renders the control itself, so the colour is the one after stretching; the point is in the
// control's own coordinates.
QColor shownColour(Game& game, QPoint at)
{
    return game.control("Image1")->grab().toImage().pixelColor(at);
}

} // namespace

// The tests drive a whole window through Game and judge it by its controls, its save file, the
// boxes it opened and what it wrote to standard error. Some touch state of the whole process, such
// as signal handlers, the clipboard and descriptor 2, which has to be put back or set afresh for
// each test.
class WindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs this after every test function and data row. Signal handlers belong to the
    // process, so one left in place would outlast the window it was set for.
    void cleanup()
    {
        for (const int signal : {SIGTERM, SIGINT, SIGHUP})
            std::signal(signal, SIG_DFL);
    }

    void picturesAreReadAnewByContentAndStretchedToTheBox()
    {
        Game game(petFile("momo")); // age 4, shape 1: frames mf410 and mf411
        writePicture(game, "mf410.kelo", Qt::red, "PNG");
        writePicture(game, "mf411.kelo", Qt::blue, "BMP");
        game.tick();
        QCOMPARE(shownColour(game, {0, 0}), QColor(Qt::red));
        // The picture is only 10 by 10, so red at (99, 99) shows that it was stretched.
        QCOMPARE(shownColour(game, {99, 99}), QColor(Qt::red));
        game.tick();
        QCOMPARE(shownColour(game, {50, 50}), QColor(Qt::blue));
        // The ticks alternate between the two files, so the third comes back to mf410 and must
        // show the new green, not the red decoded on the first.
        writePicture(game, "mf410.kelo", Qt::green, "PNG");
        game.tick();
        QCOMPARE(shownColour(game, {50, 50}), QColor(Qt::green));
        // A format that Qt reads only through a plug-in is told by its content as well.
        writePicture(game, "mf411.kelo", Qt::white, "JPEG");
        game.tick();
        QCOMPARE(shownColour(game, {50, 50}), QColor(Qt::white));
    }

    void aPictureThatCannotBeShownEmptiesTheBoxAndIsReportedOnce_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("unreadable") << QByteArray("not a picture");
    }

    void aPictureThatCannotBeShownEmptiesTheBoxAndIsReportedOnce()
    {
        QFETCH(QByteArray, bytes);
        Game game(petFile("momo"));
        // Only mf410 is good, so the ticks alternate between a picture and an empty box.
        writePicture(game, "mf410.kelo", Qt::red, "PNG");
        if (!bytes.isEmpty())
            QVERIFY(writeFile(game.picture("mf411.kelo"), bytes));
        BoxAnswers boxes({QMessageBox::Ok});
        // Made after the Game, so lines written during start-up are not counted.
        StderrCapture errors;
        // Two rounds bring up the bad frame twice, yet a single line may be reported. The good
        // frame shown in between must not cause a second report.
        for (int i = 0; i < 2; ++i) {
            game.tick();
            QVERIFY(!game.control<QLabel>("Image1")->pixmap().isNull());
            game.tick();
            QVERIFY(game.control<QLabel>("Image1")->pixmap().isNull());
        }
        const QStringList lines = errors.lines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].contains(game.picture("mf411.kelo")), qPrintable(lines[0]));
        QVERIFY(boxes.seen.empty());
    }

    void theClockTicksEverySecondOnTheWindowsThread()
    {
        Game game(petFile("momo"));
        auto* timer = game.control<QTimer>("Timer1");
        // The beat is checked by the timer's interval and thread, and the tick is then made
        // directly, so the test need not wait a second.
        QCOMPARE(timer->interval(), 1000);
        QCOMPARE(timer->thread(), game.window().thread());
        QVERIFY(timer->isActive());
        game.tick();
        QCOMPARE(game.pet().AgeTicks, 101);
        QCOMPARE(game.control<QLabel>("Label1")->text(), QString("4才"));
    }

    void enablingTheRunningClockKeepsItsBeat()
    {
        Game game(petFile("momo"));
        BoxAnswers boxes({QMessageBox::Yes});
        game.click("Command4"); // naming after a reset: the clock runs
        auto* timer = game.control<QTimer>("Timer1");
        // Waits until the beat is visibly under way. With 985 ms left, for example, a restarted
        // timer would jump back to about 1000 and fail the comparison below, while an undisturbed
        // one can only have less left.
        QTRY_VERIFY(timer->isActive() && timer->remainingTime() < 990);
        const int before = timer->remainingTime();
        game.click("Command8"); // enables the clock again
        QVERIFY(timer->isActive());
        QVERIFY2(timer->remainingTime() <= before, qPrintable(QString::number(timer->remainingTime())));
    }

    void pastedLineBreaksDoNotEnterTheName()
    {
        Game game;
        auto* text1 = game.control<QLineEdit>("Text1");
        // One break lies inside the text and one at its end; both must vanish, leaving 2 + 3 = 5
        // characters with the cursor behind them.
        QGuiApplication::clipboard()->setText("po\nchi\r\n");
        game.press(QKeyCombination(Qt::ControlModifier, Qt::Key_V));
        QCOMPARE(text1->text(), QString("pochi"));
        QCOMPARE(text1->cursorPosition(), 5);
        game.press(Qt::Key_Return);
        QCOMPARE(text1->text(), QString("pochi"));
        game.click("Command8");
        QCOMPARE(game.pet().PetName, "pochi");
    }

    void theMenuShortcutsWinOverTheTextBox()
    {
        Game game(petFile("momo", 1));
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("Text1"));
        // Answering No is enough: the question itself proves that the shortcut reached the menu
        // although the text box had the focus.
        BoxAnswers boxes({QMessageBox::No});
        game.press(QKeyCombination(Qt::ControlModifier, Qt::Key_L));
        QCOMPARE(boxes.seen.size(), std::size_t(1));
        QCOMPARE(boxes.seen[0].text, QString("ロードしますか？"));
    }

    void theWindowsShortcutsWinOverTheTextBoxsOwnKeys()
    {
        Game game(petFile("momo", 1));
        // On X11 the text box claims Ctrl+E for the end of the line, which Qt's offscreen platform
        // does not; Ctrl+A, its select-all on every platform, stands in for it.
        QAction stand_in;
        stand_in.setShortcut(QKeySequence("Ctrl+A"));
        bool triggered = false;
        connect(&stand_in, &QAction::triggered, [&triggered] { triggered = true; });
        // The action is declared after the Game and so destroyed before it; a QAction takes itself
        // off its widgets when it is destroyed.
        game.window().addAction(&stand_in);
        // Without text there would be nothing to select, and the last check would pass even if the
        // text box had taken the key.
        game.type("Text1", "momo");
        game.press(QKeyCombination(Qt::ControlModifier, Qt::Key_A));
        QVERIFY(triggered);
        QVERIFY(!game.control<QLineEdit>("Text1")->hasSelectedText());
    }

    void theCaptionShowsTheNameAsItIs()
    {
        Game game;
        game.type("Text1", "[*] momo");
        game.click("Command8");
        // Qt treats "[*]" in a widget's title as the placeholder for its modified mark, and
        // windowTitle() returns the text as it was set. The title of the QWindow is the one handed
        // to the platform, so only there would a lost "[*]" show.
        QCOMPARE(game.window().windowHandle()->title(), QString("[*] momo"));
    }

    void closingSavesOnce()
    {
        Game game(petFile("momo"));
        game.click("Command1");
        QVERIFY(game.window().close());
        QCOMPARE(game.saveFile(), fedPetFile());
        QVERIFY(!game.timerRunning());

        // With the file gone, a second save would give itself away by creating it again.
        std::filesystem::remove(game.folder().path() / "data.brizel");
        game.window().close();
        // aboutToQuit is a private signal that code outside its class cannot emit, so it is
        // invoked by name.
        QMetaObject::invokeMethod(qApp, "aboutToQuit");
        QVERIFY(!game.folder().exists("data.brizel"));
    }

    void theEndOfTheApplicationSavesWhenTheWindowWasNotClosed()
    {
        Game game(petFile("momo"));
        game.click("Command1");
        // The window is still open here, so this signal alone has to bring about the save.
        QMetaObject::invokeMethod(qApp, "aboutToQuit");
        QCOMPARE(game.saveFile(), fedPetFile());
    }

    void aCloseThatCannotSaveSaysSoAndStillCloses()
    {
        Game game(petFile("momo"));
        std::filesystem::remove(game.folder().path() / "data.brizel");
        // A folder in the file's place makes the save fail even for root, whom file permissions
        // would not stop.
        std::filesystem::create_directory(game.folder().path() / "data.brizel");
        BoxAnswers boxes({QMessageBox::Ok});
        // close() is true only when the close was accepted, so the failed save must not keep the
        // window open.
        QVERIFY(game.window().close());
        QCOMPARE(boxes.seen.size(), std::size_t(1));
        QVERIFY2(boxes.seen[0].text.startsWith("ペットを保存できませんでした。"),
                 qPrintable(boxes.seen[0].text));
        QVERIFY(!game.window().isVisible());
    }

    void signalsCloseTheWindowSoItSaves_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    void signalsCloseTheWindowSoItSaves()
    {
        QFETCH(int, signal);
        Game game(petFile("momo"));
        closeOnSignals(game.window());
        game.click("Command1");
        QCOMPARE(std::raise(signal), 0);
        // The close may come only through the event loop, which this check keeps running while it
        // waits.
        QTRY_VERIFY(!game.window().isVisible());
        QCOMPARE(game.saveFile(), fedPetFile());
    }

    // A shutdown sends its signals again while the closing save's failure waits in its box: that
    // box is answered at once, its text kept on standard error, and the close ends.
    void aSecondSignalWhileTheClosingSaveFailsEndsAtOnce_data() { signalsCloseTheWindowSoItSaves_data(); }

    void aSecondSignalWhileTheClosingSaveFailsEndsAtOnce()
    {
        QFETCH(int, signal);
        Game game(petFile("momo"));
        closeOnSignals(game.window());
        std::filesystem::remove(game.folder().path() / "data.brizel");
        std::filesystem::create_directory(game.folder().path() / "data.brizel");
        const StderrCapture stderrCapture;
        // This answer is a function that runs while the box is open. It presses no button: the
        // second signal alone has to make the box go away.
        BoxAnswers boxes({[signal](QMessageBox& box) {
            QCOMPARE(std::raise(signal), 0);
            QTRY_VERIFY(!box.isVisible());
        }});
        // The first signal is SIGTERM in every row; the row's own signal is the second, so the
        // SIGINT row also covers a mixed pair.
        QCOMPARE(std::raise(SIGTERM), 0);
        QTRY_VERIFY(!game.window().isVisible());
        QCOMPARE(boxes.seen.size(), std::size_t(1));
        // contains() on a list compares whole entries, so the message must stand on a line of its
        // own.
        QVERIFY(stderrCapture.lines().contains("ペットを保存できませんでした。"));
        QVERIFY(game.window().form().finalSaveFailed());
    }

    void exitEndsAtOnceWithoutSaving_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("trigger");
        const QByteArray living = QByteArray::fromStdString(petFile("momo"));
        const QByteArray finished = QByteArray::fromStdString(petFile("momo", 1));
        QTest::newRow("shortcut on the main panel") << living << "key Ctrl+E";
        QTest::newRow("shortcut in the text box") << finished << "key Ctrl+E";
        QTest::newRow("menu") << living << "menu IDend";
    }

    void exitEndsAtOnceWithoutSaving()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, trigger);
        Game game(file.toStdString());
        // Changes the pet first, so that a save on the way out would show in the file.
        game.click("Command1");
        // The program ends for real, so in a child process of its own.
        const pid_t child = ::fork();
        if (child == 0) {
            game.trigger(trigger);
            // Reached only if the trigger returns; status 3 then tells a program that did not end
            // from one that ended with 0.
            std::_Exit(3);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        // The child worked on the same folder, so a save made there would be seen here.
        QCOMPARE(game.saveFile(), SaveText(file.toStdString()));
    }
};

WIDGET_TEST_MAIN(WindowTest)
#include "window_test.moc"
