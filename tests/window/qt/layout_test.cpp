// Form1's controls, panels, menu and focus against the window's tables, and a screenshot of each
// panel in the build folder.
#include "game.h"

#include "window/description/form1_controls.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>
#include <vector>

using namespace ponipuramu;

namespace {

// Written out here instead of taken from the window's table, so that a wrong colour there cannot
// confirm itself.
const QColor magenta(255, 0, 255);
const QColor whiteBox(255, 255, 255);
const QColor pink(255, 192, 255);
const QColor green(192, 255, 192);
const QColor orange(255, 192, 128);

// Through the program's one conversion, which PixelRect's own test checks against hand values.
QRect pixels(TwipsRect rect)
{
    const PixelRect box = pixelRect(rect, standardDpi);
    return {box.left, box.top, box.width, box.height};
}

QColor colourOf(Rgb rgb)
{
    return {rgb.red, rgb.green, rgb.blue};
}

// Labels and images are both QLabels, so this cannot tell the two apart;
// theImageBoxStretchesItsPicture checks what sets the image box off.
bool isA(QWidget* control, ControlKind kind)
{
    // There is no default case, so a compiler that checks switches over enums can point out a kind
    // added later.
    switch (kind) {
    case ControlKind::Label:
    case ControlKind::Image:
        return qobject_cast<QLabel*>(control);
    case ControlKind::Button:
        return qobject_cast<QPushButton*>(control);
    case ControlKind::TextBox:
        return qobject_cast<QLineEdit*>(control);
    }
    return false;
}

QString textOf(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QPushButton*>(control))
        return button->text();
    // Neither a label nor a button, so it has to be a text box. The cast is not checked, hence
    // callers confirm the kind with isA first.
    return qobject_cast<QLineEdit*>(control)->text();
}

// Far enough from the colour for a gradient, an edge or a rounding to pass, not a wrong colour.
bool near(QColor seen, QColor wanted)
{
    // The differences of the three channels are added up. The closest two of the five colours
    // above, white and pink, are 192 against 255 in green alone, a sum of 63, so a limit of 40
    // still keeps them apart.
    return std::abs(seen.red() - wanted.red()) + std::abs(seen.green() - wanted.green()) +
               std::abs(seen.blue() - wanted.blue()) <
           40;
}

void saveScreenshot(QWidget& window, const char* name)
{
    // SCREENSHOT_DIR comes from the build and must be a string literal, as QStringLiteral accepts
    // nothing else.
    const QString folder = QStringLiteral(SCREENSHOT_DIR);
    QDir().mkpath(folder);
    // A failed QVERIFY returns from this helper alone: the failure is recorded, but the calling
    // test runs on.
    QVERIFY(window.grab().save(folder + "/" + name));
}

QPoint centreOf(QWidget* control, QWidget* window)
{
    // The centre is in the control's own coordinates and is mapped to the window's, since the
    // pixel is looked up in a grab of the whole window.
    return control->mapTo(window, control->rect().center());
}

} // namespace

// Each test makes its own Game, with a new window and folder, so a panel switched or a focus moved
// in one does not reach the next. Some expected values come from the window's tables, others are
// literals that catch a mistake in the tables themselves.
class LayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void everyControlHasItsPlaceAndLook_data()
    {
        // QtTest runs the function of the same name without _data once for each row. Passing the
        // index keeps ControlRow out of Qt's meta-type system, and naming the row after the
        // control puts that name into a failure message.
        QTest::addColumn<int>("row");
        const std::span<const ControlRow> controls = form1Controls();
        for (std::size_t row = 0; row < controls.size(); ++row)
            QTest::newRow(controls[row].name) << static_cast<int>(row);
    }

    // Each row of the window's table, as the widget shows it.
    void everyControlHasItsPlaceAndLook()
    {
        QFETCH(int, row);
        const ControlRow& want = form1Controls()[static_cast<std::size_t>(row)];
        const StyleParts parts = styleParts(want.style);
        Game game;
        QWidget* control = game.control(want.name);
        // A failed check leaves the function, so the lines below can rely on a control that exists
        // and, after the next check, on its kind.
        QVERIFY(control);
        QVERIFY(isA(control, want.kind));
        // Panels count from 0 and frames from 1: panel 0 is Frame1.
        QCOMPARE(control->parentWidget()->objectName(),
                 QString("Frame%1").arg(static_cast<int>(want.panel) + 1));
        QCOMPARE(control->geometry(), pixels(want.rect));
        QCOMPARE(textOf(control), QString(want.text));

        const QFont font = control->font();
        // Only an installed family is named, since for another Qt would have fontconfig sort every
        // font to stand in for it; the set-up installs the IPA fonts, so a gothic of the list draws.
        QCOMPARE(font.families().size(), 1);
        QVERIFY2(QFontDatabase::hasFamily(font.families()[0]), qPrintable(font.families()[0]));
        // The family asked for and the one drawn may differ; QFontInfo reports the face that Qt
        // really matched.
        QVERIFY2(std::find(gothicFaces.begin(), gothicFaces.end(), QFontInfo(font).family()) !=
                     gothicFaces.end(),
                 qPrintable(QFontInfo(font).family()));
        // Sizes can be fractions, such as the 9.6 points of Label6, so the integer pointSize()
        // would not do.
        QCOMPARE(font.pointSizeF(), fontPoints(parts.font));
        QCOMPARE(font.bold(), parts.font == FontKind::LargeBold);

        const QPalette palette = control->palette();
        // The two button styles are settled first, by their face colour. A label must fill its
        // background exactly when its style is white; what remains, images and text boxes, must
        // not fill it.
        if (want.style == ControlStyle::PinkButton)
            QCOMPARE(palette.color(QPalette::Button), colourOf(pinkFace));
        else if (want.style == ControlStyle::PlainButton)
            QCOMPARE(palette.color(QPalette::Button), QApplication::palette().color(QPalette::Button));
        else if (want.kind == ControlKind::Label)
            QCOMPARE(control->autoFillBackground(), parts.white);
        else
            QVERIFY(!control->autoFillBackground()); // a text box is white by its own base
        // The Window colour matters just where the label fills its background with it.
        if (parts.white && want.kind == ControlKind::Label)
            QCOMPARE(palette.color(QPalette::Window), colourOf(white));
        // Checked in one direction: for a style without blackText no text colour is demanded.
        if (parts.blackText)
            QCOMPARE(palette.color(QPalette::WindowText), QColor(Qt::black));

        // Image boxes come in here too, being QLabels: the frame is checked for both kinds, the
        // alignment for true labels alone.
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->frameShape(), parts.border ? QFrame::Box : QFrame::NoFrame);
            if (parts.border) {
                QCOMPARE(label->frameShadow(), QFrame::Plain);
                QCOMPARE(label->lineWidth(), 1);
            }
            // alignment() also carries the vertical flags, which the mask removes before the
            // comparison.
            if (want.kind == ControlKind::Label)
                QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask,
                         parts.rightAligned ? Qt::AlignRight : Qt::AlignLeft);
        }
    }

    // Worked out by hand, apart from the table: a style of each kind.
    void aFewControlsLookAsWorkedOutByHand()
    {
        Game game;
        QCOMPARE(game.control<QPushButton>("Command1")->text(), QString("ごはん"));
        QCOMPARE(game.control("Command1")->palette().color(QPalette::Button), pink);
        QCOMPARE(game.control<QPushButton>("Command7")->text(), QString("Ｏ　Ｋ"));
        QCOMPARE(game.control("Command7")->palette().color(QPalette::Button),
                 QApplication::palette().color(QPalette::Button));
        auto* age = game.control<QLabel>("Label1");
        QCOMPARE(age->frameShape(), QFrame::Box);
        QCOMPARE(age->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(age->palette().color(QPalette::Window), whiteBox);
        auto* message = game.control<QLabel>("Label9");
        // One space, not an empty text.
        QCOMPARE(message->text(), QString(" "));
        QCOMPARE(message->frameShape(), QFrame::NoFrame);
        QVERIFY(message->autoFillBackground());
        // The index in brackets is part of the object name, so findChild takes it literally.
        auto* heading = game.control<QLabel>("Label10(4)");
        QCOMPARE(heading->text(), QString("ストレス"));
        // Without a fill of its own the heading lets the panel's colour show through.
        QVERIFY(!heading->autoFillBackground());
        QCOMPARE(heading->font().pointSizeF(), 12.0);
        QVERIFY(heading->font().bold());
        QCOMPARE(game.control("Text1")->font().pointSizeF(), 12.0);
        QVERIFY(!game.control("Text1")->font().bold());
        QCOMPARE(game.control("Label6")->font().pointSizeF(), 9.6);
    }

    // Worked out by hand: 15 twips make a device-independent pixel.
    void controlsSitAtTheirPixelsWorkedOutByHand()
    {
        // A left edge of 112 pixels thus stands for 1680 twips. Places count from the corner of
        // the control's own panel, so Image1 and Command7 may overlap in these numbers although
        // they sit on different panels.
        const std::pair<const char*, QRect> places[] = {
            {"Label6", {0, 8, 33, 17}},       {"Image1", {8, 32, 100, 100}}, {"Command1", {112, 32, 57, 17}},
            {"Command6", {112, 112, 57, 17}}, {"Label9", {8, 136, 161, 17}}, {"Label10(4)", {8, 80, 57, 17}},
            {"Command7", {64, 128, 65, 17}},  {"Text1", {16, 56, 145, 25}},  {"Command8", {48, 112, 81, 25}},
        };
        Game game;
        for (const auto& [name, box] : places)
            QCOMPARE(game.control(name)->geometry(), box);
        QCOMPARE(game.window().client()->size(), QSize(177, 161));
        QCOMPARE(game.control("Frame1")->geometry(), QRect(0, 0, 177, 161));
    }

    // The table-driven test asks for black just where the table says so; naming the five labels
    // here catches a setting lost from the table.
    void theStatusValuesAreBlackAsTheirOwnSetting()
    {
        Game game;
        for (const char* name : {"Label11", "Label12", "Label13", "Label14", "Label15"})
            QCOMPARE(game.control(name)->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    // Scaled contents make the label stretch any picture to its own 100 by 100 pixels, such as the
    // 40 by 40 one of the screenshot test.
    void theImageBoxStretchesItsPicture()
    {
        Game game;
        auto* image = game.control<QLabel>("Image1");
        QVERIFY(image->hasScaledContents());
        QCOMPARE(image->frameShape(), QFrame::NoFrame);
    }

    // The panels share one rectangle, so where several are visible the stacking order alone
    // decides which one the player sees.
    void thePanelsFillTheClientAreaStackedThreeOverTwoOverOne()
    {
        Game game;
        QWidget* client = game.window().client();
        const std::pair<const char*, QColor> panels[] = {
            {"Frame1", magenta}, {"Frame2", green}, {"Frame3", orange}};
        for (const auto& [name, colour] : panels) {
            QWidget* panel = game.control(name);
            QCOMPARE(panel->parentWidget(), client);
            QCOMPARE(panel->geometry(), pixels(panelRect));
            QVERIFY(panel->autoFillBackground());
            QCOMPARE(panel->palette().color(QPalette::Window), colour);
        }
        // Children are stacked in list order, the last on top.
        QList<QWidget*> order;
        // children() may also hold objects that are not widgets; the cast leaves those out.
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
        QWidget* client = window.client();
        QCOMPARE(client->size(), pixels(clientRect).size());
        // QRect::bottom() is top + height - 1, so the row after it is the first one below the bar:
        // a bar 22 high from 0 has its bottom at 21, and the client area starts at 22.
        QCOMPARE(client->geometry().top(), window.menuBar()->geometry().bottom() + 1);
        QVERIFY(client->autoFillBackground());
        QCOMPARE(client->palette().color(QPalette::Window), magenta);
        // Equal minimum and maximum sizes are what keep the window from being resized.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QCOMPARE(window.size(), window.minimumSize());
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        // The window shows the program's icon.
        QCOMPARE(window.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
        // Two null icons would also have equal cache keys, so the comparison above needs this
        // check to mean anything.
        QVERIFY(!QApplication::windowIcon().isNull());
        QCOMPARE(QApplication::windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
        // The application's style is a proxy, so Fusion has to be looked for underneath it.
        auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(style);
        QCOMPARE(style->baseStyle()->name(), QString("fusion"));
    }

    void theMenuHasItsItemsAndShortcutsAllEnabled()
    {
        Game game;
        QMenuBar* bar = game.window().menuBar();
        // Game clicks at positions inside the bar, which a native bar, drawn outside the window,
        // would not offer.
        QVERIFY(!bar->isNativeMenuBar());
        auto* fileMenu = game.window().findChild<QMenu*>("IDfile");
        QCOMPARE(bar->actions().size(), 2);
        QCOMPARE(bar->actions()[0], fileMenu->menuAction());
        QCOMPARE(fileMenu->title(), QString("ファイル"));
        QCOMPARE(bar->actions()[1], game.action("IDhelp"));
        QCOMPARE(game.action("IDhelp")->text(), QString("バージョン"));
        // Having no submenu, the item acts on a single click, as chooseMenuItem expects of an item
        // outside the file menu.
        QVERIFY(!game.action("IDhelp")->menu());

        // Each item of the file menu in the window's table, in its order.
        std::vector<MenuItem> table;
        std::ranges::copy_if(form1Menu(), std::back_inserter(table),
                             [](const MenuItem& item) { return item.level == MenuLevel::Menu; });
        const QList<QAction*> items = fileMenu->actions();
        // Equal sizes keep the index below in range for both lists. The cast is needed because
        // QCOMPARE wants the same type on both sides.
        QCOMPARE(items.size(), static_cast<qsizetype>(table.size()));
        for (std::size_t i = 0; i < table.size(); ++i) {
            QAction* item = items[static_cast<qsizetype>(i)];
            QCOMPARE(item->objectName(), QString(table[i].name));
            // A null caption in the table marks a separator, whose text is then expected to be
            // empty.
            QCOMPARE(item->isSeparator(), !table[i].caption);
            QCOMPARE(item->text(), QString(table[i].caption ? table[i].caption : ""));
            // The table holds just the key after "Ctrl+", so S becomes Ctrl+S; without one, an
            // empty sequence stands for no shortcut.
            QCOMPARE(item->shortcut(),
                     QKeySequence(table[i].ctrlKey ? QString("Ctrl+") + table[i].ctrlKey : QString()));
        }
        // Worked out by hand: the first and the last item.
        QCOMPARE(items.first()->text(), QString("保存"));
        QCOMPARE(items.first()->shortcut(), QKeySequence("Ctrl+S"));
        QCOMPARE(items.last()->text(), QString("終了"));
        QCOMPARE(items.last()->shortcut(), QKeySequence("Ctrl+E"));

        // Enabled on each panel: main, status, naming.
        for (const char* panel : {"Frame1", "Frame2", "Frame3"}) {
            for (const char* other : {"Frame1", "Frame2", "Frame3"})
                game.window().setPanelVisible(Panel(QString(other).back().digitValue() - 1), other == panel);
            for (QAction* item : bar->actions() + items)
                QVERIFY2(item->isEnabled(), panel);
        }
    }

    void tabRunsFromTheBottomButtonUpAndSkipsHiddenPanels_data()
    {
        QTest::addColumn<QList<bool>>("shown"); // Frame1, Frame2, Frame3
        QTest::addColumn<QStringList>("order");
        // The order runs against the numbering, from Command6 to Command1.
        const QStringList main{"Command6", "Command5", "Command4", "Command3", "Command2", "Command1"};
        QTest::newRow("main") << QList<bool>{true, false, false} << main;
        QTest::newRow("status") << QList<bool>{false, true, false} << QStringList{"Command7"};
        QTest::newRow("naming") << QList<bool>{false, false, true} << QStringList{"Text1", "Command8"};
        // Being covered is not being hidden: Frame1 and Frame2 are both visible to Qt, so Tab goes
        // on from Command1 to Command7.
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
        // Each panel is set explicitly, so the one the window opened with does not matter.
        for (int i = 0; i < 3; ++i)
            game.window().setPanelVisible(Panel(i), shown[i]);
        // Focus is reported for an active window, which Game's constructor has waited for.
        game.control(order.first().toLatin1())->setFocus();
        QStringList seen;
        // One name more than the order holds is noted, each before its key press, so that the last
        // shows the wrap: "status" must give Command7 twice.
        for (qsizetype i = 0; i < order.size() + 1; ++i) {
            seen << QApplication::focusWidget()->objectName();
            game.press(Qt::Key_Tab);
        }
        QCOMPARE(seen, order + QStringList{order.first()});
    }

    void screenshotsShowEachPanelInItsColours()
    {
        Game game(petFile("momo"));
        // A plain colour far from the panels' own, so a picture that failed to appear cannot pass
        // for it.
        QImage picture(40, 40, QImage::Format_RGB32);
        picture.fill(QColor(40, 160, 40));
        // The format is named because the extension .kelo tells save() nothing.
        QVERIFY(picture.save(game.picture("mf410.kelo"), "PNG"));
        game.tick();
        Form1Window& window = game.window();
        saveScreenshot(window, "widget-main.png");
        const QImage main = window.grab().toImage();
        // The point lies 2 pixels in and 60 down, left of Image1, which starts at 8, so it hits
        // the bare panel.
        QVERIFY(near(main.pixelColor(game.control("Frame1")->mapTo(&window, QPoint(2, 60))), magenta));
        // Three pixels in clears the one-pixel border, and right-aligned text leaves this side
        // white.
        QVERIFY(near(main.pixelColor(game.control("Label1")->mapTo(&window, QPoint(3, 8))), whiteBox));
        QVERIFY(near(main.pixelColor(centreOf(game.control("Image1"), &window)), QColor(40, 160, 40)));
        // Fusion draws the face as a gradient of its colour.
        QVERIFY(near(main.pixelColor(game.control("Command1")->mapTo(&window, QPoint(4, 12))), pink));
        QCOMPARE(game.control<QLabel>("Label1")->text(), QString("4才"));

        game.chooseMenuItem("idsta");
        saveScreenshot(window, "widget-status.png");
        const QImage status = window.grab().toImage();
        // Frame2 is stacked above Frame1, so green here shows that it has become visible.
        QVERIFY(near(status.pixelColor(game.control("Frame2")->mapTo(&window, QPoint(2, 60))), green));
        QVERIFY(near(status.pixelColor(game.control("Label11")->mapTo(&window, QPoint(3, 8))), whiteBox));

        // Without a save file the window opens on the naming panel. The first window may stay
        // open, since grab() renders the widget itself and not the screen.
        Game naming;
        saveScreenshot(naming.window(), "widget-naming.png");
        const QImage named = naming.window().grab().toImage();
        const QPoint inFrame3 = naming.control("Frame3")->mapTo(&naming.window(), QPoint(2, 60));
        QVERIFY(near(named.pixelColor(inFrame3), orange));
    }
};

// The macro expands outside the namespace and finds runWidgetTest through the using directive
// above. The .moc include below is needed because a Q_OBJECT class is defined in a .cpp file.
WIDGET_TEST_MAIN(LayoutTest)
#include "layout_test.moc"
