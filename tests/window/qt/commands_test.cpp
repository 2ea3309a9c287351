// Every button and menu item reaches its command, by click, shortcut and menu, with the
// questions answered Yes and No.
#include "game.h"
#include "pet/rules.h"
#include "save/save_file.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace ponipuramu;

namespace {

const QString appTitle = "ぽにぷらむ";
using Buttons = QList<QMessageBox::StandardButton>;

// The clock state is the one noted while the box was open, so a question must stop the clock
// before it appears. Yes has to be the default button, which the Return rows rely on.
void checkQuestion(const SeenBox& box, const QString& question)
{
    QCOMPARE(box.title, appTitle);
    QCOMPARE(box.text, question);
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, (Buttons{QMessageBox::Yes, QMessageBox::No}));
    QCOMPARE(box.defaultButton, QMessageBox::Yes);
    QVERIFY(!box.clockRunning);
}

// Makes three rows for each trigger, so two triggers give six. In the Return row NoButton means
// that no button is picked, and the expected result is that of Yes, the default.
void addAnswerRows(const QStringList& triggers)
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("yes");
    for (const QString& trigger : triggers) {
        QTest::addRow("%s, Yes", qPrintable(trigger)) << trigger << int(QMessageBox::Yes) << true;
        QTest::addRow("%s, No", qPrintable(trigger)) << trigger << int(QMessageBox::No) << false;
        QTest::addRow("%s, Return", qPrintable(trigger)) << trigger << int(QMessageBox::NoButton) << true;
    }
}

} // namespace

// Qt Test runs each private slot as a test and first calls the slot of the same name ending in
// _data, if there is one. QFETCH finds a column by the variable's name, so the two must be spelled
// alike.
class CommandsTest : public QObject {
    Q_OBJECT

  private slots:
    // Each care button reaches its action, which the message line shows; the actions' rules are
    // the care tests' (Meal, Play, Study).
    void careButtonsReachTheirAction_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::newRow("meal") << "Command1"
                              << "ご飯を食べました";
        QTest::newRow("play") << "Command2"
                              << "遊びました";
        QTest::newRow("study") << "Command3"
                               << "嫌々勉強しました";
    }

    void careButtonsReachTheirAction()
    {
        QFETCH(QString, button);
        QFETCH(QString, message);
        Game game(petFile("momo"));
        game.click(button.toLatin1());
        QCOMPARE(game.control<QLabel>("Label9")->text(), message);
        QVERIFY(game.timerRunning());
    }

    void saveWritesThePetWithoutAWord_data()
    {
        QTest::addColumn<QString>("trigger");
        for (const char* trigger : {"click Command5", "key Ctrl+S", "menu IDsave"})
            QTest::newRow(trigger) << trigger;
    }

    void saveWritesThePetWithoutAWord()
    {
        QFETCH(QString, trigger);
        // An answer is kept ready in case a box opens, and the check below demands that none did.
        BoxAnswers boxes({QMessageBox::Ok});
        Game game(petFile("momo"));
        // Feeding makes the pet in memory differ from the file on disk; otherwise the file would
        // look right even if nothing had been saved.
        game.click("Command1");
        game.trigger(trigger);
        QCOMPARE(game.saveFile(), fedPetFile());
        QVERIFY(boxes.seen.empty());
        QVERIFY(game.timerRunning());
    }

    void loadAsksThenReadsOnlyOnYes_data() { addAnswerRows({"click Command6", "key Ctrl+L", "menu IDload"}); }

    void loadAsksThenReadsOnlyOnYes()
    {
        QFETCH(QString, trigger);
        QFETCH(int, answer);
        QFETCH(bool, yes);
        Game game(petFile("momo"));
        // The meal sets the pet in memory apart from its own save, so that after No the hunger
        // check also shows that nothing was reloaded.
        game.click("Command1");
        const std::string nana = saveText("nana", {6, 1, 2, 3, 4, 5, 6, 7, 8, 1, 0});
        // Written after the game has started, so only the load command can bring nana in. Her
        // first number is the age, 6, and her fourth the hunger, 3.
        game.folder().write("data.brizel", nana);

        // Must exist before the trigger, since the question is asked and answered while the
        // trigger runs.
        BoxAnswers boxes({QMessageBox::StandardButton(answer)});
        game.trigger(trigger);
        QCOMPARE(boxes.seen.size(), std::size_t(1));
        checkQuestion(boxes.seen[0], "ロードしますか？");
        QCOMPARE(game.pet().PetName, yes ? "nana" : "momo");
        QCOMPARE(game.pet().Age, yes ? 6 : 4);
        QCOMPARE(game.pet().Hunger, yes ? 3 : fed(startPet()).Hunger);
        QVERIFY(game.timerRunning());
        // The caption keeps the name of the start-up.
        QCOMPARE(game.window().windowTitle(), QString("momo - ぽにぷらむ"));
        QVERIFY(game.shown("Frame1"));
    }

    void resetAsksThenStartsANewPetOnlyOnYes_data() { addAnswerRows({"click Command4", "menu IDreset"}); }

    void resetAsksThenStartsANewPetOnlyOnYes()
    {
        QFETCH(QString, trigger);
        QFETCH(int, answer);
        QFETCH(bool, yes);
        Game game(petFile("momo"));
        BoxAnswers boxes({QMessageBox::StandardButton(answer)});
        game.trigger(trigger);
        QCOMPARE(boxes.seen.size(), std::size_t(1));
        checkQuestion(boxes.seen[0], "リセットしますか？");
        QCOMPARE(game.pet().Age, yes ? 0 : 4);
        // The name stays the same for both answers; after Yes only the age falls from 4 to 0 and
        // the naming panel, Frame3, takes the place of Frame1.
        QCOMPARE(game.pet().PetName, "momo");
        QCOMPARE(game.shown("Frame3"), yes);
        QCOMPARE(game.shown("Frame1"), !yes);
        QVERIFY(game.timerRunning());
        // Even after Yes the old save is still on disk, because a reset alone writes nothing.
        QCOMPARE(game.saveFile(), petFile("momo"));
    }

    void statusShowsTheFiguresWithTheClockStoppedUntilOk()
    {
        Game game(petFile("momo"));
        game.chooseMenuItem("idsta");
        QVERIFY(game.shown("Frame2"));
        QVERIFY(!game.shown("Frame1"));
        QVERIFY(!game.timerRunning());
        QStringList values;
        // The labels are read in a fixed order and compared as one list, so a right figure in the
        // wrong label fails too.
        for (const char* name : {"Label11", "Label12", "Label13", "Label14", "Label15"})
            values << game.control<QLabel>(name)->text();
        QCOMPARE(values, (QStringList{"momo", "4", "5", "3", "7"}));

        // Command7 is the way back: it undoes all three changes checked above, the two panels and
        // the stopped clock.
        game.click("Command7");
        QVERIFY(!game.shown("Frame2"));
        QVERIFY(game.shown("Frame1"));
        QVERIFY(game.timerRunning());
    }

    // The text box gives its text as typed; the default for an empty one is the naming rule's
    // (Form1Test.NamingTakesTheTextAsTypedOrTheDefaultAndSaves).
    void namingTakesTheTextAsTypedAndSaves_data()
    {
        QTest::addColumn<QString>("name");
        // Two spaces are not an empty name, so they must come through untrimmed and without the
        // default being put in.
        QTest::newRow("spaces stay") << "  ";
        QTest::newRow("japanese") << "ぽち";
    }

    void namingTakesTheTextAsTypedAndSaves()
    {
        QFETCH(QString, name);
        // Without a save the game opens on the naming panel, so the text box is there to type
        // into.
        Game game;
        game.type("Text1", name);
        game.click("Command8");
        QCOMPARE(QString::fromStdString(game.pet().PetName), name);
        // After naming, the caption is the bare name, unlike the caption of a pet loaded at
        // start-up, which also carries the program's title.
        QCOMPARE(game.window().windowTitle(), name);
        QVERIFY(!game.shown("Frame3"));
        QVERIFY(game.shown("Frame1"));
        QVERIFY(game.timerRunning());
        // Reading the file back into a fresh record shows that the name survived the encoding on
        // disk, not just that it was set in memory.
        PetRecord saved;
        QVERIFY(LoadData(saved, game.folder().path()).ok());
        QCOMPARE(QString::fromStdString(saved.PetName), name);
        QCOMPARE(saved.StressStep, rules::newPetStressStep);
    }

    void namingRefusesACharacterTheSaveFileCannotHold()
    {
        Game game;
        // The Japanese part can be saved, as the naming test above shows, so the emoji alone
        // causes the refusal, and the message must quote it.
        game.type("Text1", "ぽち😀");
        BoxAnswers boxes({QMessageBox::Ok});
        game.click("Command8");
        QCOMPARE(boxes.seen.size(), std::size_t(1));
        QVERIFY2(boxes.seen[0].text.contains("😀"), qPrintable(boxes.seen[0].text));
        QCOMPARE(boxes.seen[0].buttons, Buttons{QMessageBox::Ok});
        // After a refusal the player is still at the naming panel with the clock stopped, and can
        // type another name.
        QVERIFY(game.shown("Frame3"));
        QVERIFY(!game.timerRunning());
    }

    void versionShowsTwoLinesWhileTheClockRuns()
    {
        Game game(petFile("momo"));
        BoxAnswers boxes({QMessageBox::Ok});
        game.chooseMenuItem("IDhelp");
        QCOMPARE(boxes.seen.size(), std::size_t(1));
        const SeenBox& box = boxes.seen[0];
        // The version macro must expand to a string literal, since it is joined to the text before
        // it at compile time.
        QCOMPARE(box.text, QString("ぽにぷらむ\nバージョン " PONIPURAMU_VERSION));
        QCOMPARE(box.title, appTitle);
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, Buttons{QMessageBox::Ok});
        // Unlike the questions, this box leaves the clock alone: it runs while the box is open and
        // also afterwards.
        QVERIFY(box.clockRunning);
        QVERIFY(game.timerRunning());
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it, or the program would not link.
WIDGET_TEST_MAIN(CommandsTest)
#include "commands_test.moc"
