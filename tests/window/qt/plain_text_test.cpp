// A name is shown as it was typed wherever it shows: markup, entities and '&' stay characters.
#include "game.h"

#include "window/description/form1_controls.h"

#include <QLabel>
#include <QTest>
#include <QWindow>

using namespace ponipuramu;

namespace {

// A failed check returns from this helper only; the calling test runs on, though it is still
// marked as failed.
void checkShownAsIs(const QLabel* label, const QString& text)
{
    // Stops here on a missing label, before the lines below read through the pointer.
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    // text() gives back the string as it was set even when the label draws it as markup, so the
    // format needs a check of its own.
    QCOMPARE(label->textFormat(), Qt::PlainText);
}

} // namespace

class PlainTextTest : public QObject {
    Q_OBJECT

  private slots:
    void aNameOfMarkupShowsItsVeryCharacters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("bold") << "<b>x</b>";
        QTest::newRow("local picture") << "<img src=\"/etc/hostname\" width=400>";
        // Read as markup, &amp; would show as a single &.
        QTest::newRow("entity and ampersand") << "&amp; &x";
    }

    void aNameOfMarkupShowsItsVeryCharacters()
    {
        QFETCH(QString, name);
        Game game;
        game.type("Text1", name);
        game.click("Command8");
        QCOMPARE(game.window().windowHandle()->title(), name);
        game.tick();
        checkShownAsIs(game.control<QLabel>("Label2"), name);
        game.chooseMenuItem("idsta");
        checkShownAsIs(game.control<QLabel>("Label11"), name);
    }

    void everyLabelOfTheWindowShowsPlainText()
    {
        Game game;
        // Each label is compared with its own text, which cannot differ, so what counts here is
        // that the label exists and its format is plain. Going through the control table covers a
        // label added to it later.
        for (const ControlRow& entry : form1Controls())
            if (entry.kind == ControlKind::Label)
                checkShownAsIs(game.control<QLabel>(entry.name), game.control<QLabel>(entry.name)->text());
    }

    void theRefusalOfANameShowsItsTextAsPlainText()
    {
        Game game;
        game.type("Text1", "<b>x</b>😀");
        BoxAnswers boxes({QMessageBox::Ok});
        game.click("Command8");
        QCOMPARE(boxes.seen.size(), std::size_t(1));
        // Only the emoji is quoted as refused; the markup before it is accepted as part of a name.
        QCOMPARE(boxes.seen[0].text, QString("「😀」は名前に使えません。"));
        QCOMPARE(boxes.seen[0].textFormat, Qt::PlainText);
    }
};

WIDGET_TEST_MAIN(PlainTextTest)
#include "plain_text_test.moc"
