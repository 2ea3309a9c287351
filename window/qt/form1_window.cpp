#include "form1_window.h"

#include "window/description/form1_controls.h"
#include "application.h"
#include "window/description/picture_description.h"
#include "control_style.h"
#include "single_line_validator.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>
#include <variant>
#include <vector>

namespace ponipuramu {

Form1Window::Form1Window(GameFolders folders, Watching watching) : pictures_(folders, watching)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(gothic(FontKind::Normal));
    // The menu bar above the client area, both at their own sizes and nothing around them.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    buildControls();
    buildMenu();

    timer1_ = new QTimer(this);
    timer1_->setObjectName("Timer1");
    timer1_->setTimerType(Qt::PreciseTimer);
    timer1_->setInterval(1000);
    connect(timer1_, &QTimer::timeout, this, [this] { form_->Timer1_Timer(); });
    timer1_->start();

    form_ = std::make_unique<Form1>(*this, *this, *this, std::move(folders));

    // A logout closes the window as the user would; any other end of the program still unloads.
    connect(qApp, &QGuiApplication::commitDataRequest, this, &QWidget::close);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &Form1Window::unload);
}

Form1Window::~Form1Window() = default;

void Form1Window::buildControls()
{
    auto* client = client_ = new QWidget;
    client->setFixedSize(pixels(clientRect).size());
    fill(*client, formBackground);
    layout()->addWidget(client);

    // Created in this order and raised in turn, so the naming panel lies above the status panel
    // above the main one.
    for (const PanelRow& row : form1Panels()) {
        auto* panel = new QWidget(client);
        panel->setObjectName(row.name);
        panel->setGeometry(pixels(panelRect));
        fill(*panel, panelBackground(row.panel));
        panel->raise();
        panels_[static_cast<std::size_t>(row.panel)] = panel;
    }

    QLabel* lastLabel = nullptr;
    for (const ControlRow& entry : form1Controls()) {
        QWidget* panel = panels_[static_cast<std::size_t>(entry.panel)];
        QWidget* control = nullptr;
        switch (entry.kind) {
        case ControlKind::Label:
            control = lastLabel = new QLabel(entry.text, panel);
            break;
        case ControlKind::Image:
            control = new QLabel(panel);
            control->setAccessibleName(noPictureDescription);
            break;
        case ControlKind::Button: {
            auto* button = new QPushButton(entry.text, panel);
            connect(button, &QPushButton::clicked, this,
                    [this, click = std::get<Handler>(entry.role)] { std::invoke(click, *form_); });
            control = button;
            break;
        }
        case ControlKind::TextBox:
            // Made when its panel is first shown (makeTextBox): a named pet's start never needs
            // it, and a text box is the dearest control to make.
            textBoxLabel_ = lastLabel;
            break;
        }
        if (control)
            setUpControl(*control, entry);
        controls_.push_back(control);
    }
    orderTabs();
}

QWidget* Form1Window::control(const ControlRole& role) const
{
    return controls_[controlIndex(form1Control(role))];
}

void Form1Window::makeTextBox()
{
    const ControlRow& entry = form1Control(NameTextBox{});
    auto* text1 = new QLineEdit(panels_[static_cast<std::size_t>(entry.panel)]);
    text1->setValidator(new SingleLineValidator(text1));
    text1->installEventFilter(this);
    // A screen reader names the text box by the label before it, as Windows does.
    if (textBoxLabel_)
        text1->setAccessibleName(textBoxLabel_->text());
    setUpControl(*text1, entry);
    text1->show();
    controls_[controlIndex(entry)] = text1;
    orderTabs();
}

void Form1Window::orderTabs()
{
    QWidget* previous = nullptr;
    for (const ControlRole& role : form1TabOrder()) {
        QWidget* widget = control(role);
        if (!widget) // the text box, until it is made
            continue;
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }
}

void Form1Window::buildMenu()
{
    menuBar_ = new QMenuBar(this);
    // Inside the window on every desktop, so the client area lies right below it.
    menuBar_->setNativeMenuBar(false);
    layout()->setMenuBar(menuBar_);
    QMenu* menu = nullptr; // that of the last bar item
    for (const MenuItem& item : form1Menu()) {
        const bool onBar = item.level == MenuLevel::Bar;
        if (onBar && !item.click) {
            menu = menuBar_->addMenu(item.caption);
            menu->setObjectName(item.name);
            continue;
        }
        if (!item.caption) {
            menu->addSeparator()->setObjectName(item.name);
            continue;
        }
        QAction* action = onBar ? menuBar_->addAction(item.caption) : menu->addAction(item.caption);
        action->setObjectName(item.name);
        if (item.ctrlKey) {
            action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(item.ctrlKey)));
            // Held by the window as well, so that the shortcut works on every panel with the menu closed.
            addAction(action);
        }
        connect(action, &QAction::triggered, this,
                [this, click = item.click] { std::invoke(click, *form_); });
    }
}

void Form1Window::start()
{
    form_->Form_Load();
    show();
    for (const ControlRole& role : form1TabOrder()) {
        QWidget* widget = control(role);
        if (widget && widget->isVisible()) {
            widget->setFocus();
            break;
        }
    }
}

void Form1Window::showPicture(const PetPicture& picture)
{
    auto* image1 = static_cast<QLabel*>(control(PictureBox{}));
    const qreal ratio = image1->devicePixelRatio();
    const QSize box = image1->contentsRect().size() * ratio; // as the label scales its pixmap
    const QPixmap* shown = pictures_.load(picture, {box.width(), box.height()}, ratio);
    // Only a picture that changed is painted again.
    if (const qint64 key = shown ? shown->cacheKey() : 0; std::exchange(shownPicture_, key) != key) {
        if (shown)
            image1->setPixmap(*shown);
        else
            image1->clear();
    }
    if (const auto words = words_.changed(picture))
        image1->setAccessibleName(QString::fromStdString(*words));
}

void Form1Window::setLabel(Label label, const std::string& text)
{
    // A label's new text reaches a screen reader as a change of its accessible name.
    static_cast<QLabel*>(control(label))->setText(QString::fromStdString(text));
}

void Form1Window::setPanelVisible(Panel panel, bool visible)
{
    if (visible && panel == form1Control(NameTextBox{}).panel && !control(NameTextBox{}))
        makeTextBox();
    panels_[static_cast<std::size_t>(panel)]->setVisible(visible);
}

void Form1Window::setTimerEnabled(bool enabled)
{
    if (!enabled)
        timer1_->stop();
    else if (!timer1_->isActive()) // starting it again would shift the coming tick
        timer1_->start();
}

std::string Form1Window::typedName() const
{
    const auto* text1 = static_cast<QLineEdit*>(control(NameTextBox{}));
    return text1 ? text1->text().toStdString() : std::string();
}

void Form1Window::setCaption(const std::string& text)
{
    // Qt reads "[*]" in a title as the place of the modified mark; doubled, it stands for itself.
    setWindowTitle(QString::fromStdString(text).replace("[*]", "[*][*]"));
}

bool Form1Window::askYesNo(const std::string& question)
{
    return askYesNoBox(QString::fromStdString(question), this);
}

void Form1Window::showMessage(const std::string& message)
{
    if (withoutBoxes_) {
        std::fprintf(stderr, "%s\n", message.c_str());
        return;
    }
    // The text on screen is kept for standard error, should no one answer its box; a box over
    // another one (the close's over a save's) gives the other's text back when it goes.
    std::string under;
    {
        const std::lock_guard shown(shownLock_);
        under = std::exchange(shownMessage_, message);
    }
    if (unloadHolds_)
        unloadHolds_->unlock();
    showMessageBox(QString::fromStdString(message), this);
    if (unloadHolds_)
        unloadHolds_->lock();
    const std::lock_guard shown(shownLock_);
    shownMessage_ = std::move(under);
}

void Form1Window::endNow()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

void Form1Window::callForAttention()
{
    if (!QApplication::activeWindow())
        QApplication::alert(this);
}

std::optional<WindowPlace> Form1Window::windowPlace() const
{
    // Wayland keeps the place of every window to the compositor.
    if (QGuiApplication::platformName().startsWith("wayland"))
        return std::nullopt;
    return WindowPlace{x(), y()};
}

void Form1Window::moveWindow(WindowPlace place)
{
    // Before the window is shown, its fixed size is that of its layout; its frame is not known yet.
    layout()->activate();
    std::vector<DesktopRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        screens.push_back({area.x(), area.y(), area.width(), area.height()});
    }
    const QSize size = frameGeometry().size();
    const WindowPlace onScreen =
        placeOnScreens({place.left, place.top, size.width(), size.height()}, screens);
    move(onScreen.left, onScreen.top);
}

void Form1Window::closeEvent(QCloseEvent* event)
{
    unload();
    event->accept();
}

bool Form1Window::eventFilter(QObject* watched, QEvent* event)
{
    // The text box claims some Ctrl keys for editing (Ctrl+E is the end of the line on X11); the
    // menu's shortcuts win on the naming panel too.
    if (event->type() == QEvent::ShortcutOverride && watched == control(NameTextBox{})) {
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const QAction* action : actions())
            if (action->shortcut() == pressed)
                return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Form1Window::unloadWithoutDisplay()
{
    withoutBoxes_ = true;
    unload();
    tellShownMessage();
}

void Form1Window::closeOnRequest()
{
    if (!closing_) {
        close();
        return;
    }
    withoutBoxes_ = true;
    tellShownMessage();
    if (QWidget* box = QApplication::activeModalWidget())
        box->close();
}

void Form1Window::tellShownMessage()
{
    const std::lock_guard shown(shownLock_);
    if (!shownMessage_.empty())
        std::fprintf(stderr, "%s\n", std::exchange(shownMessage_, {}).c_str());
}

void Form1Window::unload()
{
    std::unique_lock<std::recursive_mutex> holds(unloading_);
    // A lost display may be reported on another thread, where a timer cannot be stopped; the
    // program ends right after this save anyway.
    const bool windowThread = timer1_->thread() == QThread::currentThread();
    if (windowThread) {
        timer1_->stop();
        closing_ = true;
        unloadHolds_ = &holds;
    }
    form_->Form_Unload();
    if (windowThread)
        unloadHolds_ = nullptr;
}

} // namespace ponipuramu
