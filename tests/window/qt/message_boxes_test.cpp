// The boxes speak Japanese in whatever locale the program runs (CTest runs this under C.UTF-8,
// en_US.UTF-8 and ja_JP.UTF-8), and a question closed without an answer answers No.
#include "game.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

using namespace ponipuramu;

namespace {

const std::string nana = saveText("nana", {6, 1, 2, 3, 4, 5, 6, 7, 8, 1, 0});

BoxAnswers::Answer byKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    return [key, modifiers](QMessageBox& box) {
        // The offscreen platform leaves the window active; on a desktop, the new box is.
        // At once, as activateWindow() is not: a later activation of the game's window would
        // take the key. Deprecated since Qt 6.5, with nothing that does the same.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(&box);
        QT_WARNING_POP
        QTest::keyClick(&box, key, modifiers);
        // A button's Alt key clicks it as a click is drawn, a moment later.
        if (!QTest::qWaitFor([&box] { return !box.isVisible(); }))
            qWarning("the key left the box open");
    };
}

} // namespace

Q_DECLARE_METATYPE(BoxAnswers::Answer)

class MessageBoxesTest : public QObject {
    Q_OBJECT

  private slots:
    // Guards the three runs against a locale that did not reach the program.
    void runsInTheLocaleCTestGaveIt()
    {
        if (!qEnvironmentVariableIsSet("LC_ALL"))
            QSKIP("run outside CTest, in the caller's locale");
        const QString expected = qEnvironmentVariable("LC_ALL").section('.', 0, 0);
        QCOMPARE(QLocale::system().name(), expected == "C" ? QString("C") : expected);
    }

    void boxesShowJapaneseButtonsWithoutIcons_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QStringList>("buttons");
        const QStringList yesNo{"はい(&Y)", "いいえ(&N)"};
        QTest::newRow("reset") << "click Command4" << yesNo;
        QTest::newRow("load") << "click Command6" << yesNo;
        QTest::newRow("version") << "menu IDhelp" << QStringList{"OK"};
    }

    void boxesShowJapaneseButtonsWithoutIcons()
    {
        QFETCH(QString, trigger);
        QFETCH(QStringList, buttons);
        Game game(petFile("momo"));
        BoxAnswers boxes({byKey(Qt::Key_Return)});
        game.trigger(trigger);
        QCOMPARE(boxes.seen.size(), std::size_t(1));
        const SeenBox& box = boxes.seen[0];
        QCOMPARE(box.buttonTexts, buttons);
        QVERIFY(!box.buttonIcons);
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.title, QString("ぽにぷらむ"));
        if (buttons.size() == 2)
            QCOMPARE(box.defaultButton, QMessageBox::Yes);
    }

    // Only Yes acts; every other way out of a question leaves the pet as it was, and the clock
    // runs again whichever the answer.
    void questionsActOnlyOnYes_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<BoxAnswers::Answer>("answer");
        QTest::addColumn<bool>("yes");
        const std::vector<std::tuple<const char*, BoxAnswers::Answer, bool>> answers{
            {"Return", byKey(Qt::Key_Return), true},
            {"Alt+Y", byKey(Qt::Key_Y, Qt::AltModifier), true},
            {"Alt+N", byKey(Qt::Key_N, Qt::AltModifier), false},
            {"Escape", byKey(Qt::Key_Escape), false},
            {"close button", [](QMessageBox& box) { box.close(); }, false},
        };
        for (const char* trigger : {"click Command4", "click Command6"})
            for (const auto& [way, answer, yes] : answers)
                QTest::addRow("%s, %s", trigger, way) << trigger << answer << yes;
    }

    void questionsActOnlyOnYes()
    {
        QFETCH(QString, trigger);
        QFETCH(BoxAnswers::Answer, answer);
        QFETCH(bool, yes);
        Game game(petFile("momo"));
        game.folder().write("data.brizel", nana);
        BoxAnswers boxes({answer});
        game.trigger(trigger);
        QCOMPARE(boxes.seen.size(), std::size_t(1));
        const bool reset = trigger == "click Command4";
        const bool acted = reset ? game.pet().Age == 0 : game.pet().PetName == "nana";
        QCOMPARE(acted, yes);
        if (!yes) {
            QCOMPARE(game.pet().PetName, "momo");
            QCOMPARE(game.pet().Age, 4);
            QVERIFY(game.shown("Frame1"));
        }
        QCOMPARE(game.shown("Frame3"), reset && yes);
        QVERIFY(game.timerRunning());
    }
};

WIDGET_TEST_MAIN(MessageBoxesTest)
#include "message_boxes_test.moc"
