// What a screen reader hears of the window: every control's name, the picture's in words.
#include "game.h"

#include "window/description/form1_controls.h"

#include <QAccessible>
#include <QTest>

using namespace ponipuramu;

namespace {

// Reads the name through Qt's accessibility interface, the way assistive tools get it, and not
// from the widget's own text.
QString nameOf(QWidget* control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void everyControlSaysWhatItIsInJapanese()
    {
        Game game(petFile("momo"));
        // Rows whose text is an empty string are skipped, as they have no wording to compare.
        for (const ControlRow& entry : form1Controls())
            if (*entry.text)
                QCOMPARE(nameOf(game.control(entry.name)), QString(entry.text));
        // Until the first tick the picture has only a general name; the tick replaces it with the
        // pet's name and age.
        QCOMPARE(nameOf(game.control("Image1")), QString("ペットの絵"));
        game.tick();
        QCOMPARE(nameOf(game.control("Image1")), QString("momo、4才"));
        QCOMPARE(nameOf(game.control("Label2")), QString("momo"));
        QCOMPARE(nameOf(game.control("Label1")), QString("4才"));
    }

    void theTextBoxIsNamedByTheLabelBeforeIt()
    {
        Game game(petFile("momo"));
        // Made only when the naming panel is first shown, as after a reset.
        QVERIFY(!game.window().findChild<QWidget*>("Text1"));
        game.window().setPanelVisible(Panel::Naming, true);
        QCOMPARE(nameOf(game.control("Text1")), QString("名前を入力してください"));
    }

    void thePictureSaysThatThePetHasDied()
    {
        // The save holds a pet one tick short of starving, so the single tick below causes the
        // death that the name must report.
        Game game(saveText(aboutToStarve(startPet("momo"))));
        game.tick();
        QCOMPARE(nameOf(game.control("Image1")), QString("momoは死んでしまいました"));
    }
};

WIDGET_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
