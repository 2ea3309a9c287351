// The panel stacking of the odd command orders: two panels shown at once, the clock running
// while naming, and the naming panel's text that is never cleared.
#include "game.h"
#include "pet/rules.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace ponipuramu;

namespace {

// A point of the client area that no control covers on any panel.
const QPoint openSpot(4, 150);

} // namespace

// Each test builds its own Game, so no panel, text or clock state passes from one to the next. A
// BoxAnswers is made before the command that opens its question, since the box is answered while
// that command is still running.
class PanelsTest : public QObject {
    Q_OBJECT

  private slots:
    // A pet file made with 1 as its second argument opens on the naming panel with the clock
    // stopped, which is the state this order of commands starts from.
    void statusOnTheNamingPanelStaysBehindItAndCoversTheMainPanelAfterNaming()
    {
        Game game(petFile("momo", 1));
        game.chooseMenuItem("idsta");
        QVERIFY(game.shown("Frame2"));
        QVERIFY(game.shown("Frame3"));
        QVERIFY(!game.shown("Frame1"));
        QVERIFY(!game.timerRunning());
        // Frame2 and Frame3 both count as shown here, so only the panel seen at a bare point tells
        // which of them lies in front.
        QCOMPARE(game.panelSeenAt(openSpot), QString("Frame3"));
        QCOMPARE(game.control<QLabel>("Label11")->text(), QString("momo"));
        // The status panel's OK is reached only with the Tab key.
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("Text1"));
        game.press(Qt::Key_Tab);
        game.press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("Command7"));

        game.type("Text1", "ぽち");
        // Command8 swaps Frame3 for Frame1 but leaves Frame2 shown, so the status panel now covers
        // the main one until Command7 is clicked.
        game.click("Command8");
        QVERIFY(game.shown("Frame1"));
        QVERIFY(game.shown("Frame2"));
        QVERIFY(!game.shown("Frame3"));
        QCOMPARE(game.panelSeenAt(openSpot), QString("Frame2"));
        QVERIFY(game.timerRunning());

        game.click("Command7");
        QCOMPARE(game.panelSeenAt(openSpot), QString("Frame1"));
    }

    void resetFromTheStatusPanelPutsNamingInFrontWithTheClockRunning()
    {
        Game game(petFile("momo"));
        game.chooseMenuItem("idsta");
        BoxAnswers boxes({QMessageBox::Yes});
        game.chooseMenuItem("IDreset");
        QVERIFY(game.shown("Frame3"));
        QVERIFY(game.shown("Frame2"));
        QVERIFY(!game.shown("Frame1"));
        QCOMPARE(game.panelSeenAt(openSpot), QString("Frame3"));
        // Naming reached by a reset runs the clock, unlike naming reached from the file in the
        // test above.
        QVERIFY(game.timerRunning());

        game.click("Command8");
        QCOMPARE(game.panelSeenAt(openSpot), QString("Frame2"));
        QVERIFY(game.timerRunning());
    }

    void theNewPetLivesOnTheHiddenMainPanelWhileItIsNamed()
    {
        Game game(petFile("momo"));
        BoxAnswers boxes({QMessageBox::Yes});
        game.click("Command4");
        QVERIFY(game.timerRunning());
        // The tick fills the labels of the covered panel: the age is already 0, while the old name
        // stays because Command8 has not yet taken a new one.
        game.tick();
        QCOMPARE(game.control<QLabel>("Label1")->text(), QString("0才"));
        QCOMPARE(game.control<QLabel>("Label2")->text(), QString("momo"));
        QCOMPARE(game.panelSeenAt(openSpot), QString("Frame3"));
    }

    void theNameStaysInTheTextBoxForTheNextPet()
    {
        Game game;
        game.type("Text1", "ぽち");
        game.click("Command8");
        BoxAnswers boxes({QMessageBox::Yes});
        game.click("Command4");
        QCOMPARE(game.control<QLineEdit>("Text1")->text(), QString("ぽち"));
        // The pet is given a name that differs from the text box, so finding ぽち after the click
        // proves that it came from Text1 and was not just left in the pet.
        game.pet().PetName = "other";
        game.click("Command8");
        QCOMPARE(game.pet().PetName, "ぽち");
    }

    void savingFromTheNamingPanelWritesTheNewPetUnderTheOldName()
    {
        Game game(petFile("momo", 1));
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("Text1"));
        // The key goes in while Text1 has the focus, so the text box must not keep Ctrl+S from the
        // save command.
        game.press(QKeyCombination(Qt::ControlModifier, Qt::Key_S));
        QCOMPARE(game.saveFile(), saveText(newPet("momo")));
    }

    void theShortcutsWorkOnTheStatusPanel()
    {
        Game game(petFile("momo"));
        // Changes the pet first, so the file compared below is one that the shortcut wrote and not
        // the one the game started from.
        game.click("Command1");
        game.chooseMenuItem("idsta");
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("Command7"));
        game.press(QKeyCombination(Qt::ControlModifier, Qt::Key_S));
        QCOMPARE(game.saveFile(), fedPetFile());
        BoxAnswers boxes({QMessageBox::No});
        game.press(QKeyCombination(Qt::ControlModifier, Qt::Key_L));
        QCOMPARE(boxes.seen.size(), std::size_t(1));
        QVERIFY(game.shown("Frame2"));
    }

    void commandsRestartTheClockOfAFinishedPet()
    {
        PetRecord starving = startPet();
        // At the deadly level already, so a single tick ends the pet and stops the clock.
        starving.Hunger = rules::deadlyLevel;
        Game game(saveText(starving));
        game.tick(); // dies of hunger
        QVERIFY(!game.timerRunning());
        QCOMPARE(game.pet().GameOver, 1);
        // No keeps the finished pet, so the clock restarts through the command itself and not
        // through a pet loaded from a file.
        BoxAnswers boxes({QMessageBox::No});
        game.click("Command6");
        QVERIFY(game.timerRunning());
    }
};

WIDGET_TEST_MAIN(PanelsTest)
#include "panels_test.moc"
