// Form1's controls, panels, menu and focus against the window's tables, and a screenshot of each
// panel in the build folder.
#include "game.h"

#include "window/form1_controls.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <cmath>

using namespace ponipuramu;

namespace {

// Selects which palette check a row gets. White is looked for in the Window role, which a label
// fills itself with, Pink and Face in the Button role of a push button, and None asks only that
// the control does not fill its own background.
enum class Fill { None, White, Pink, Face };
// The horizontal alignment a label must have; None skips the check, as for Image1 and for the
// controls that are not labels.
enum class Align { Left, Right, None };

// One row of the table below. The panel is the object name the control's parent must have, and the
// last two fields have defaults so that a row names them only where its font differs.
struct ExpectedControl {
    const char* name;
    const char* panel;
    // Relative to the panel's top left corner, as QWidget::geometry is to the parent.
    int left, top, width, height; // twips
    const char* text;
    Fill fill;
    bool border;
    Align align;
    double points = 9.6;
    bool bold = false;
};

// Places in twips and looks, as the window's tables give them.
const ExpectedControl controls[] = {
    {"Label6", "Frame1", 0, 120, 495, 255, "名前", Fill::None, false, Align::Left},
    {"Label2", "Frame1", 480, 120, 1095, 255, "", Fill::White, true, Align::Left},
    {"Label5", "Frame1", 1560, 120, 495, 255, "年齢", Fill::None, false, Align::Left},
    {"Label1", "Frame1", 2040, 120, 495, 255, "", Fill::White, true, Align::Right},
    {"Image1", "Frame1", 120, 480, 1500, 1500, "", Fill::None, false, Align::None},
    {"Command1", "Frame1", 1680, 480, 855, 255, "ごはん", Fill::Pink, false, Align::None},
    {"Command2", "Frame1", 1680, 720, 855, 255, "遊び", Fill::Pink, false, Align::None},
    {"Command3", "Frame1", 1680, 960, 855, 255, "勉強", Fill::Pink, false, Align::None},
    {"Command4", "Frame1", 1680, 1200, 855, 255, "リセット", Fill::Pink, false, Align::None},
    {"Command5", "Frame1", 1680, 1440, 855, 255, "セーブ", Fill::Pink, false, Align::None},
    {"Command6", "Frame1", 1680, 1680, 855, 255, "ロード", Fill::Pink, false, Align::None},
    {"Label9", "Frame1", 120, 2040, 2415, 255, " ", Fill::White, false, Align::Left},
    {"Label10(0)", "Frame2", 120, 120, 975, 255, "名前", Fill::None, false, Align::Left, 12, true},
    {"Label10(1)", "Frame2", 120, 480, 855, 255, "年齢", Fill::None, false, Align::Left, 12, true},
    {"Label10(2)", "Frame2", 120, 840, 855, 255, "空腹", Fill::None, false, Align::Left, 12, true},
    {"Label10(4)", "Frame2", 120, 1200, 855, 255, "ストレス", Fill::None, false, Align::Left, 12, true},
    {"Label10(3)", "Frame2", 120, 1560, 855, 255, "教養", Fill::None, false, Align::Left, 12, true},
    {"Label11", "Frame2", 1320, 120, 1095, 255, "", Fill::White, true, Align::Right},
    {"Label12", "Frame2", 1320, 480, 1095, 255, "", Fill::White, true, Align::Right},
    {"Label13", "Frame2", 1320, 840, 1095, 255, "", Fill::White, true, Align::Right},
    {"Label14", "Frame2", 1320, 1200, 1095, 255, "", Fill::White, true, Align::Right},
    {"Label15", "Frame2", 1320, 1560, 1095, 255, "", Fill::White, true, Align::Right},
    {"Command7", "Frame2", 960, 1920, 975, 255, "Ｏ　Ｋ", Fill::Face, false, Align::None},
    {"Label17", "Frame3", 360, 360, 1935, 255, "名前を入力してください", Fill::None, false, Align::Left},
    {"Text1", "Frame3", 240, 840, 2175, 375, "", Fill::None, false, Align::None, 12},
    {"Command8", "Frame3", 720, 1680, 1215, 375, "命名", Fill::Face, false, Align::None},
};

const QColor magenta(255, 0, 255);
const QColor whiteBox(255, 255, 255);
const QColor pink(255, 192, 255);
const QColor green(192, 255, 192);
const QColor orange(255, 192, 128);

// Through the program's one conversion, which PixelRect's own test checks against hand values.
QRect pixels(int left, int top, int width, int height)
{
    // At 15 twips a pixel, Label2's 480, 120, 1095, 255 becomes 32, 8, 73, 17.
    const PixelRect box = pixelRect({left, top, width, height}, standardDpi);
    return {box.left, box.top, box.width, box.height};
}

// Tries the classes in turn, since they share no text() in a common base. The last cast is not
// checked, so a control passed here must be a label, a push button or a line edit.
QString textOf(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QPushButton*>(control))
        return button->text();
    return qobject_cast<QLineEdit*>(control)->text();
}

// Far enough from the colour for a gradient, an edge or a rounding to pass, not a wrong colour.
bool near(QColor seen, QColor wanted)
{
    // The three channel differences are added up, and a sum of 40 already fails. The closest two
    // of the colours above, pink and white, differ by 63 in green alone, so neither can pass for
    // the other.
    return std::abs(seen.red() - wanted.red()) + std::abs(seen.green() - wanted.green()) +
               std::abs(seen.blue() - wanted.blue()) <
           40;
}

// QVERIFY leaves only the function it stands in, with a plain return. This helper must therefore
// return void, and after a failed save the calling test is marked failed but still runs on to its
// colour checks.
void saveScreenshot(QWidget& window, const char* name)
{
    const QString folder = QStringLiteral(SCREENSHOT_DIR);
    // QPixmap::save does not create folders, so the folder has to exist first.
    QDir().mkpath(folder);
    QVERIFY(window.grab().save(folder + "/" + name));
}

// The window must be an ancestor of the control, which mapTo requires. The point is in the
// window's coordinates, which are also those of a grabbed image while the device pixel ratio is 1.
QPoint centreOf(QWidget* control, QWidget* window)
{
    return control->mapTo(window, control->rect().center());
}

} // namespace

// Each test builds a Game of its own, so no panel, focus or pet state passes from one to the next.
// A slot ending in _data supplies the rows for the slot of the same name.
class LayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void everyControlHasItsPlaceAndLook_data()
    {
        // The column holds an index into the table rather than the row itself, so ExpectedControl
        // need not be a type that Qt's meta-type system knows.
        QTest::addColumn<int>("row");
        for (int row = 0; row < static_cast<int>(std::size(controls)); ++row)
            QTest::newRow(controls[row].name) << row;
    }

    // Runs once for each table row, under the control's name. The first mismatch ends that row
    // only, and the others still run.
    void everyControlHasItsPlaceAndLook()
    {
        QFETCH(int, row);
        const ExpectedControl& want = controls[row];
        // No pet file is given, so the value labels must still hold their starting text: empty, or
        // a single space in Label9.
        Game game;
        QWidget* control = game.control(want.name);
        QVERIFY(control);
        QCOMPARE(control->parentWidget()->objectName(), QString(want.panel));
        QCOMPARE(control->geometry(), pixels(want.left, want.top, want.width, want.height));
        QCOMPARE(textOf(control), QString(want.text));

        const QFont font = control->font();
        // The order of the families matters: the first is tried first, and the IPA font is the
        // fallback.
        QCOMPARE(font.families().value(0), QString("ＭＳ Ｐゴシック"));
        QVERIFY(font.families().contains("IPAPGothic"));
        // pointSizeF keeps the fraction of 9.6, which the integer pointSize would round to 10.
        QCOMPARE(font.pointSizeF(), want.points);
        QCOMPARE(font.bold(), want.bold);
        // Without the Windows font the IPA font, installed by the set-up, draws the text.
        QVERIFY2(QStringList({"ＭＳ Ｐゴシック", "IPAPGothic"}).contains(QFontInfo(font).family()),
                 qPrintable(QFontInfo(font).family()));

        const QPalette palette = control->palette();
        switch (want.fill) {
        case Fill::None:
            QVERIFY(!control->autoFillBackground());
            break;
        case Fill::White:
            QVERIFY(control->autoFillBackground());
            QCOMPARE(palette.color(QPalette::Window), whiteBox);
            break;
        case Fill::Pink:
            QCOMPARE(palette.color(QPalette::Button), pink);
            break;
        case Fill::Face:
            // Compared with the application's palette at run time, not with a fixed colour, so the
            // check holds whatever grey the style chooses.
            QCOMPARE(palette.color(QPalette::Button), QApplication::palette().color(QPalette::Button));
            break;
        }

        // Border and alignment are checked on labels only; for buttons and the line edit the cast
        // gives null and those two columns are not read.
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->frameShape(), want.border ? QFrame::Box : QFrame::NoFrame);
            if (want.border) {
                QCOMPARE(label->frameShadow(), QFrame::Plain);
                QCOMPARE(label->lineWidth(), 1);
            }
            // The mask drops the vertical bits, so a label that is left aligned and vertically
            // centred still compares equal to AlignLeft.
            if (want.align != Align::None)
                QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask,
                         want.align == Align::Left ? Qt::AlignLeft : Qt::AlignRight);
        }
    }

    // Worked out by hand: 15 twips make a device-independent pixel.
    void controlsSitAtTheirPixelsWorkedOutByHand()
    {
        // These numbers do not pass through pixelRect, so a mistake there, which the table test
        // would share, shows here. For Command1, 1680, 480, 855 and 255 twips divided by 15 give
        // 112, 32, 57 and 17.
        const std::pair<const char*, QRect> places[] = {
            {"Label6", {0, 8, 33, 17}},       {"Image1", {8, 32, 100, 100}}, {"Command1", {112, 32, 57, 17}},
            {"Command6", {112, 112, 57, 17}}, {"Label9", {8, 136, 161, 17}}, {"Label10(4)", {8, 80, 57, 17}},
            {"Command7", {64, 128, 65, 17}},  {"Text1", {16, 56, 145, 25}},  {"Command8", {48, 112, 81, 25}},
        };
        Game game;
        for (const auto& [name, box] : places)
            QCOMPARE(game.control(name)->geometry(), box);
        QCOMPARE(game.window().centralWidget()->size(), QSize(177, 161));
        QCOMPARE(game.control("Frame1")->geometry(), QRect(0, 0, 177, 161));
    }

    void theStatusValuesAreBlackAsTheirOwnSetting()
    {
        Game game;
        for (const char* name : {"Label11", "Label12", "Label13", "Label14", "Label15"})
            QCOMPARE(game.control(name)->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    void theImageBoxStretchesItsPicture()
    {
        Game game;
        auto* image = game.control<QLabel>("Image1");
        // The label then stretches a picture of any size over its whole box, and without a frame
        // nothing is taken off the box's edges.
        QVERIFY(image->hasScaledContents());
        QCOMPARE(image->frameShape(), QFrame::NoFrame);
    }

    // The panels share one rectangle, so what the user sees depends only on which are visible and
    // on their stacking order.
    void thePanelsFillTheClientAreaStackedThreeOverTwoOverOne()
    {
        Game game;
        QWidget* client = game.window().centralWidget();
        const std::pair<const char*, QColor> panels[] = {
            {"Frame1", magenta}, {"Frame2", green}, {"Frame3", orange}};
        for (const auto& [name, colour] : panels) {
            QWidget* panel = game.control(name);
            QCOMPARE(panel->parentWidget(), client);
            QCOMPARE(panel->geometry(), pixels(0, 0, 2655, 2415));
            QVERIFY(panel->autoFillBackground());
            QCOMPARE(panel->palette().color(QPalette::Window), colour);
        }
        // Children are stacked in list order, the last on top.
        QList<QWidget*> order;
        // children() may also list objects that are not widgets, which the cast leaves out.
        for (QObject* child : client->children())
            if (auto* panel = qobject_cast<QWidget*>(child))
                order << panel;
        QCOMPARE(order,
                 QList<QWidget*>({game.control("Frame1"), game.control("Frame2"), game.control("Frame3")}));
    }

    void theWindowIsMagentaOfFixedSizeWithoutMaximizeButton()
    {
        Game game;
        Form1Window& window = game.window();
        QWidget* client = window.centralWidget();
        // 2652 by 2412 twips is 176.8 by 160.8 pixels, which must round to the same 177 by 161
        // that the panels' 2655 by 2415 gives exactly.
        QCOMPARE(client->size(), pixels(0, 0, 2652, 2412).size());
        // QRect::bottom() is the last row inside the rectangle, top + height - 1, so the client
        // area starts one below it.
        QCOMPARE(client->geometry().top(), window.menuBar()->geometry().bottom() + 1);
        QVERIFY(client->autoFillBackground());
        QCOMPARE(client->palette().color(QPalette::Window), magenta);
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QCOMPARE(window.size(), window.minimumSize());
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        // The window shows the program's icon.
        QCOMPARE(window.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
        // Two null icons would also have equal cache keys, so the comparison above proves
        // something only together with this check.
        QVERIFY(!QApplication::windowIcon().isNull());
        QCOMPARE(QApplication::windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
        QCOMPARE(QApplication::style()->name(), QString("fusion"));
    }

    void theMenuHasItsItemsAndShortcutsAllEnabled()
    {
        struct Item {
            const char* name;
            const char* caption;
            const char* shortcut;
        };
        const Item file[] = {{"IDsave", "保存", "Ctrl+S"}, {"IDload", "呼出", "Ctrl+L"},
                             {"IDreset", "リセット", ""},  {"idsta", "ステータス", ""},
                             {"separator", "", ""},        {"IDend", "終了", "Ctrl+E"}};
        Game game;
        QMenuBar* bar = game.window().menuBar();
        QVERIFY(!bar->isNativeMenuBar());
        auto* fileMenu = game.window().findChild<QMenu*>("IDfile");
        QCOMPARE(bar->actions().size(), 2);
        // A menu appears in its bar as its menuAction(), so the bar's first entry must be that
        // very object.
        QCOMPARE(bar->actions()[0], fileMenu->menuAction());
        QCOMPARE(fileMenu->title(), QString("ファイル"));
        QCOMPARE(bar->actions()[1], game.action("IDhelp"));
        QCOMPARE(game.action("IDhelp")->text(), QString("バージョン"));
        // Without a submenu, the entry acts at once when it is clicked.
        QVERIFY(!game.action("IDhelp")->menu());

        const QList<QAction*> items = fileMenu->actions();
        // A wrong count ends the test here, which keeps the loop from reading past the end of the
        // expected items.
        QCOMPARE(items.size(), static_cast<qsizetype>(std::size(file)));
        for (qsizetype i = 0; i < items.size(); ++i) {
            QCOMPARE(items[i]->objectName(), QString(file[i].name));
            QCOMPARE(items[i]->isSeparator(), QString(file[i].name) == "separator");
            QCOMPARE(items[i]->text(), QString(file[i].caption));
            // An empty string makes an empty key sequence, which equals that of an item without a
            // shortcut.
            QCOMPARE(items[i]->shortcut(), QKeySequence(file[i].shortcut));
        }

        // Enabled on each panel: main, status, naming.
        for (const char* panel : {"Frame1", "Frame2", "Frame3"}) {
            // The last digit of the name gives the enumerator: "Frame3" ends in 3, so it becomes
            // Frame(2). The inner loop shows one panel and hides the other two.
            for (const char* other : {"Frame1", "Frame2", "Frame3"})
                game.window().setFrameVisible(Frame(QString(other).back().digitValue() - 1), other == panel);
            for (QAction* item : bar->actions() + items)
                QVERIFY2(item->isEnabled(), panel);
        }
    }

    void tabRunsFromTheBottomButtonUpAndSkipsHiddenPanels_data()
    {
        QTest::addColumn<QList<bool>>("shown"); // Frame1, Frame2, Frame3
        QTest::addColumn<QStringList>("order");
        const QStringList main{"Command6", "Command5", "Command4", "Command3", "Command2", "Command1"};
        QTest::newRow("main") << QList<bool>{true, false, false} << main;
        QTest::newRow("status") << QList<bool>{false, true, false} << QStringList{"Command7"};
        QTest::newRow("naming") << QList<bool>{false, false, true} << QStringList{"Text1", "Command8"};
        // With two panels visible at once, both take part in the tab order, one panel's controls
        // after the other's.
        QTest::newRow("status behind main")
            << QList<bool>{true, true, false} << main + QStringList{"Command7"};
        QTest::newRow("naming over status")
            << QList<bool>{false, true, true} << QStringList{"Command7", "Text1", "Command8"};
        QTest::newRow("all") << QList<bool>{true, true, true}
                             << main + QStringList{"Command7", "Text1", "Command8"};
    }

    void tabRunsFromTheBottomButtonUpAndSkipsHiddenPanels()
    {
        QFETCH(QList<bool>, shown);
        QFETCH(QStringList, order);
        Game game(petFile("momo"));
        // Visibility is set before the focus, because hiding a panel that holds the focus would
        // move it elsewhere.
        for (int i = 0; i < 3; ++i)
            game.window().setFrameVisible(Frame(i), shown[i]);
        game.control(order.first().toLatin1())->setFocus();
        QStringList seen;
        // One step more than there are controls, so the order must also wrap round to its start.
        // For the status panel alone that means Command7 twice.
        for (qsizetype i = 0; i < order.size() + 1; ++i) {
            seen << QApplication::focusWidget()->objectName();
            game.press(Qt::Key_Tab);
        }
        QCOMPARE(seen, order + QStringList{order.first()});
    }

    void screenshotsShowEachPanelInItsColours()
    {
        Game game(petFile("momo"));
        QImage picture(40, 40, QImage::Format_RGB32);
        picture.fill(QColor(40, 160, 40));
        // The format is named because the extension .kelo tells QImage nothing. The file must be
        // there before the tick, which is what puts it on show.
        QVERIFY(picture.save(game.picture("mf410.kelo"), "PNG"));
        game.tick();
        Form1Window& window = game.window();
        saveScreenshot(window, "widget-main.png");
        const QImage main = window.grab().toImage();
        // The point (2, 60) lies on bare panel: beside it Image1 starts only at x = 8. The same
        // point is free of controls on the other two panels.
        QVERIFY(near(main.pixelColor(game.control("Frame1")->mapTo(&window, QPoint(2, 60))), magenta));
        // Three pixels in is past the one-pixel border, and the right-aligned text leaves this
        // side empty.
        QVERIFY(near(main.pixelColor(game.control("Label1")->mapTo(&window, QPoint(3, 8))), whiteBox));
        QVERIFY(near(main.pixelColor(centreOf(game.control("Image1"), &window)), QColor(40, 160, 40)));
        // Fusion draws the face as a gradient of its colour.
        QVERIFY(near(main.pixelColor(game.control("Command1")->mapTo(&window, QPoint(4, 12))), pink));
        QCOMPARE(game.control<QLabel>("Label1")->text(), QString("4才"));

        game.chooseMenuItem("idsta");
        saveScreenshot(window, "widget-status.png");
        const QImage status = window.grab().toImage();
        QVERIFY(near(status.pixelColor(game.control("Frame2")->mapTo(&window, QPoint(2, 60))), green));
        QVERIFY(near(status.pixelColor(game.control("Label11")->mapTo(&window, QPoint(3, 8))), whiteBox));

        // A Game started without a pet file opens on the naming panel, so no panel has to be
        // switched here.
        Game naming;
        saveScreenshot(naming.window(), "widget-naming.png");
        const QImage named = naming.window().grab().toImage();
        const QPoint inFrame3 = naming.control("Frame3")->mapTo(&naming.window(), QPoint(2, 60));
        QVERIFY(near(named.pixelColor(inFrame3), orange));
    }
};

WIDGET_TEST_MAIN(LayoutTest)
#include "layout_test.moc"
