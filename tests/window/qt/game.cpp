/*
 * Drives the real window from a test and answers the message boxes that come up meanwhile. A Game
 * fills a temporary folder, starts the window on it and then sends mouse, key, input-method and
 * timer events to widgets found by object name. A box run by exec() blocks the call that opened
 * it, so BoxAnswers works from a 5 ms timer that fires inside the box's own event loop, records
 * the box and takes the next answer. A BoxAnswers must therefore exist before the step that raises
 * a box.
 */
#include "game.h"

#include "application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace ponipuramu {

// Delegates with an empty list to get the poll started; the answers may follow, since the timer
// cannot fire before an event loop runs.
BoxAnswers::BoxAnswers(const std::vector<QMessageBox::StandardButton>& buttons)
    : BoxAnswers(std::initializer_list<Answer>{})
{
    for (const QMessageBox::StandardButton button : buttons)
        answers_.push_back([button](QMessageBox& box) {
            if (button == QMessageBox::NoButton)
                QTest::keyClick(&box, Qt::Key_Return);
            else
                box.button(button)->click();
        });
}

BoxAnswers::BoxAnswers(std::initializer_list<Answer> answers) : answers_(answers)
{
    connect(&poll_, &QTimer::timeout, this, &BoxAnswers::answerOpenBox);
    poll_.start(5);
}

void BoxAnswers::answerOpenBox()
{
    // With no modal widget, or one of another kind, this tick does nothing and the next looks
    // again.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
        return;
    bool clockRunning = false;
    // A window without a Timer1 leaves the value alone; among several that have one, the last
    // decides.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* timer = window->findChild<QTimer*>("Timer1"))
            clockRunning = timer->isActive();
    SeenBox look{box->windowTitle(), box->text(), box->textFormat(), box->icon(), {}, {}, false, {},
                 clockRunning};
    look.defaultButton = box->standardButton(box->defaultButton());
    QList<QAbstractButton*> buttons = box->buttons();
    for (QAbstractButton* button : buttons) {
        look.buttons << box->standardButton(button);
        look.buttonIcons = look.buttonIcons || !button->icon().isNull();
    }
    // buttons() need not follow the screen, so the texts are sorted by position, while
    // look.buttons keeps the box's own order.
    std::sort(buttons.begin(), buttons.end(), [](const QAbstractButton* a, const QAbstractButton* b) {
        return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
    });
    for (const QAbstractButton* button : buttons)
        look.buttonTexts << button->text();
    seen.push_back(look);
    // A box beyond the expected ones is closed too, so that the test fails instead of hanging.
    if (seen.size() > answers_.size()) {
        box->reject();
        return;
    }
    // An answer may wait for the box to become active, while the poll must not see it again.
    poll_.stop();
    // The box just recorded has number seen.size(), so the first takes answers_[0]. With two
    // answers, a third box makes the size 3 and was rejected above.
    answers_[seen.size() - 1](*box);
    poll_.start();
}

namespace {

// Null until the first Game. A second installation would store quietOffscreen as its own
// successor, and it would call itself without end.
QtMessageHandler testHandler = nullptr;

// Qt's offscreen platform warns of every fixed-size window it cannot tell a window manager about.
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static const QStringList unsupported{"This plugin does not support propagateSizeHints()",
                                         "This plugin does not support raise()",
                                         "This plugin does not support grabbing the keyboard"};
    if (!unsupported.contains(message))
        testHandler(type, context, message);
}

} // namespace

Game::Game(const std::string& saveFile, Watching watching)
{
    // Installed inside the test run, so that QtTest's own handler takes the rest.
    if (!testHandler)
        testHandler = qInstallMessageHandler(quietOffscreen);
    // An empty string writes no file at all, not an empty one.
    if (!saveFile.empty())
        folder_.write("data.brizel", saveFile);
    std::filesystem::create_directory(folder_.path() / "kelo");
    window_ = std::make_unique<Form1Window>(portableFolders(folder_.path()), watching);
    window_->start();
    window_->activateWindow();
    if (!QTest::qWaitForWindowActive(window_.get()))
        qWarning("the window did not become active");
}

// Members go in reverse order, so the window is destroyed before the folder it runs on.
Game::~Game() = default;

QString Game::picture(const char* name) const
{
    return QString::fromStdString((folder_.path() / "kelo" / name).string());
}

QAction* Game::action(const char* name) const
{
    return window_->findChild<QAction*>(name);
}

bool Game::shown(const char* panel) const
{
    // A visible panel counts even when another covers it; panelSeenAt tells which one is on top.
    return control(panel)->isVisible();
}

bool Game::timerRunning() const
{
    return control<QTimer>("Timer1")->isActive();
}

void Game::click(const char* button)
{
    QWidget* target = control(button);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
}

void Game::press(QKeyCombination key)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window_.get();
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
}

void Game::type(const char* name, const QString& text)
{
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(control(name), &commit);
}

void Game::chooseMenuItem(const char* name)
{
    QMenuBar* bar = window_->menuBar();
    QAction* item = action(name);
    auto* file = window_->findChild<QMenu*>("IDfile");
    if (!file->actions().contains(item)) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(item).center());
        return;
    }
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
    if (!QTest::qWaitForWindowExposed(file))
        qWarning("the file menu did not open");
    // In the open menu the item is reached by the arrow keys and taken by Enter, as a player may
    // on every Qt: on Qt 6.8's offscreen platform a synthetic click there only closes the menu.
    for (qsizetype step = 0; file->activeAction() != item && step < file->actions().size(); ++step)
        QTest::keyClick(file, Qt::Key_Down);
    if (file->activeAction() != item) {
        qWarning("the menu item %s cannot be reached", name);
        QTest::keyClick(file, Qt::Key_Escape);
        return;
    }
    QTest::keyClick(file, Qt::Key_Return);
}

void Game::trigger(const QString& how)
{
    // "key Ctrl+S" gives "key" and "Ctrl+S"; everything after the first space belongs to the
    // second part.
    const QString way = how.section(' ', 0, 0);
    const QByteArray what = how.section(' ', 1).toUtf8();
    if (way == "click")
        click(what);
    else if (way == "key")
        press(QKeySequence(QString(what))[0]);
    else
        chooseMenuItem(what);
}

void Game::tick()
{
    // Invoked by name because timeout is a private signal. It fires even while the timer is
    // stopped.
    QMetaObject::invokeMethod(control<QTimer>("Timer1"), "timeout");
}

QString Game::panelSeenAt(QPoint point) const
{
    QWidget* client = window_->client();
    QWidget* seen = client->childAt(point);
    // childAt gives the innermost widget, so a point on a button climbs to the panel holding it.
    while (seen && seen->parentWidget() != client)
        seen = seen->parentWidget();
    return seen ? seen->objectName() : QString();
}

int runWidgetTest(QObject& test, int argc, char** argv)
{
    // Must precede QApplication, which picks its platform plugin on construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    prepareApplication();
    return QTest::qExec(&test, argc, argv);
}

} // namespace ponipuramu
