// The window's start-up: the panel, focus and caption it shows, and the box of a malformed save
// file. Which start-up each save file calls for is the command layer's test (Form1Test.StartUp*).
#include "game.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

using namespace ponipuramu;

// Each test hands the text of a save file to a Game and reads the window that comes up. Where a
// box may open during start-up, BoxAnswers is made before the Game, so that it is already there to
// answer and record.
class StartupTest : public QObject {
    Q_OBJECT

  private slots:
    void startsOnThePanelTheSaveFileCallsFor_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<bool>("clock");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("focus");
        QTest::newRow("living") << QByteArray::fromStdString(petFile("momo")) << "Frame1" << true
                                << "momo - ぽにぷらむ"
                                << "Command6";
        // A finished pet keeps its name in the caption, but the clock must stand still and the
        // focus must be in the text box.
        QTest::newRow("finished") << QByteArray::fromStdString(petFile("momo", 1)) << "Frame3" << false
                                  << "momo - ぽにぷらむ"
                                  << "Text1";
    }

    void startsOnThePanelTheSaveFileCallsFor()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, panel);
        QFETCH(bool, clock);
        QFETCH(QString, caption);
        QFETCH(QString, focus);
        BoxAnswers boxes({QMessageBox::Ok});
        Game game(file.toStdString());

        // The panels exclude each other: for "living", Frame1 must be shown and both Frame2 and
        // Frame3 hidden.
        for (const char* frame : {"Frame1", "Frame2", "Frame3"})
            QCOMPARE(game.shown(frame), panel == frame);
        QCOMPARE(game.timerRunning(), clock);
        QCOMPARE(game.window().windowTitle(), caption);
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QVERIFY(boxes.seen.empty());
        // Until the first tick the picture, the age and the name are empty.
        QVERIFY(game.control<QLabel>("Image1")->pixmap().isNull());
        QCOMPARE(game.control<QLabel>("Label1")->text(), QString());
        QCOMPARE(game.control<QLabel>("Label2")->text(), QString());
        QCOMPARE(game.control<QLabel>("Label9")->text(), QString(" "));
        QCOMPARE(game.window().typedName(), std::string());
        // Starting alone must leave the save file as it was found.
        QCOMPARE(game.saveFile(), SaveText(file.toStdString()));
    }

    void namingAfterAFinishedStartSetsTheCaptionToTheNameAlone()
    {
        Game game(petFile("momo", 1));
        game.type("Text1", "ぽち");
        game.click("Command8");
        // The " - ぽにぷらむ" that follows the name in the caption after a start must be gone once a
        // pet is named.
        QCOMPARE(game.window().windowTitle(), QString("ぽち"));
        QVERIFY(game.shown("Frame1"));
        QVERIFY(!game.shown("Frame3"));
        QVERIFY(game.timerRunning());
        QCOMPARE(game.pet().PetName, "ぽち");
    }

    void aMalformedSaveFileIsToldOfInABoxBeforeANewPetIsNamed()
    {
        // The third line breaks the format, since it holds words where a number belongs.
        const std::string malformed = "momo\r\n 4 \r\n not a number \r\n";
        BoxAnswers boxes({QMessageBox::Ok});
        Game game(malformed);

        QCOMPARE(boxes.seen.size(), std::size_t(1));
        const SeenBox& box = boxes.seen.front();
        QCOMPARE(box.title, QString("ぽにぷらむ"));
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        const auto broken = game.folder().path() / "data.brizel.broken";
        // The message has to give the full path of the .broken file, so that the player can find
        // it.
        QVERIFY2(box.text.contains(QString::fromStdString(broken.string())), qPrintable(box.text));

        // Frame3 is also the panel that a finished pet's file leads to, the one from which a new
        // pet is named.
        QVERIFY(game.shown("Frame3"));
        // No tick ran behind the message.
        QCOMPARE(game.control<QLabel>("Label1")->text(), QString());
        QVERIFY(game.window().isVisible());
    }
};

WIDGET_TEST_MAIN(StartupTest)
#include "startup_test.moc"
