#include "form1_window.h"

#include "window/description/form1_controls.h"
#include "window/commands/captions.h"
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
#include <utility>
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
    client->setFixedSize(pixels({0, 0, clientWidthTwips, clientHeightTwips}).size());
    fill(*client, formBackground);
    layout()->addWidget(client);

    // Created in this order and raised in turn, so the naming panel lies above the status panel
    // above the main one.
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        auto* panel = new QWidget(client);
        panel->setObjectName(panelName(static_cast<Panel>(i)));
        panel->setGeometry(pixels(panelRect));
        fill(*panel, panelBackground(static_cast<Panel>(i)));
        panel->raise();
        panels_[i] = panel;
    }

    QLabel* lastLabel = nullptr;
    for (const ControlSpec& entry : form1Controls()) {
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
                    [this, command = entry.command] { form_->run(command); });
            control = button;
            break;
        }
        case ControlKind::TextBox:
            // Made when its panel is first shown (makeTextBox): a named pet's start never needs
            // it, and a text box is the dearest control to make.
            textBox_ = &entry;
            textBoxLabel_ = lastLabel;
            continue;
        }
        setUpControl(*control, entry);
    }

    image1_ = findChild<QLabel*>("Image1");
    for (std::size_t i = 0; i < labels_.size(); ++i)
        labels_[i] = findChild<QLabel*>(labelName(static_cast<Label>(i)));
    orderTabs();
}

void Form1Window::makeTextBox()
{
    text1_ = new QLineEdit(panels_[static_cast<std::size_t>(textBox_->panel)]);
    text1_->setValidator(new SingleLineValidator(text1_));
    text1_->installEventFilter(this);
    // A screen reader names the text box by the label before it, as Windows does.
    if (textBoxLabel_)
        text1_->setAccessibleName(textBoxLabel_->text());
    setUpControl(*text1_, *textBox_);
    text1_->show();
    orderTabs();
}

void Form1Window::orderTabs()
{
    QWidget* previous = nullptr;
    for (const char* name : form1TabOrder()) {
        auto* control = findChild<QWidget*>(name);
        if (!control) // the text box, until it is made
            continue;
        if (previous)
            setTabOrder(previous, control);
        previous = control;
    }
}

void Form1Window::buildMenu()
{
    menuBar_ = new QMenuBar(this);
    // Inside the window on every desktop, so the client area lies right below it.
    menuBar_->setNativeMenuBar(false);
    layout()->setMenuBar(menuBar_);
    QMenu* file = menuBar_->addMenu(fileMenuCaption);
    file->setObjectName("IDfile");
    for (const MenuItem& item : fileMenuItems()) {
        if (!item.caption) {
            file->addSeparator()->setObjectName(item.name);
            continue;
        }
        QAction* action = file->addAction(item.caption);
        action->setObjectName(item.name);
        if (item.ctrlKey)
            action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(item.ctrlKey)));
        // Held by the window as well, so the shortcuts work on every panel with the menu closed.
        addAction(action);
        connect(action, &QAction::triggered, this, [this, command = item.command] { form_->run(command); });
    }
    QAction* help = menuBar_->addAction(helpMenuCaption);
    help->setObjectName("IDhelp");
    connect(help, &QAction::triggered, this, [this] { form_->IDhelp_Click(); });
}

void Form1Window::start()
{
    form_->Form_Load();
    show();
    for (const char* name : form1TabOrder()) {
        auto* control = findChild<QWidget*>(name);
        if (control && control->isVisible()) {
            control->setFocus();
            break;
        }
    }
}

void Form1Window::showPicture(const PetPicture& picture)
{
    const qreal ratio = image1_->devicePixelRatio();
    const QSize box = image1_->contentsRect().size() * ratio; // as the label scales its pixmap
    const QPixmap* shown = pictures_.load(picture, {box.width(), box.height()}, ratio);
    // Only a picture that changed is painted again.
    if (const qint64 key = shown ? shown->cacheKey() : 0; std::exchange(shownPicture_, key) != key) {
        if (shown)
            image1_->setPixmap(*shown);
        else
            image1_->clear();
    }
    if (const auto words = words_.changed(picture))
        image1_->setAccessibleName(QString::fromStdString(*words));
}

void Form1Window::setLabel(Label label, const std::string& text)
{
    // A label's new text reaches a screen reader as a change of its accessible name.
    labels_[static_cast<std::size_t>(label)]->setText(QString::fromStdString(text));
}

void Form1Window::setPanelVisible(Panel panel, bool visible)
{
    if (visible && panel == textBox_->panel && !text1_)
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
    return text1_ ? text1_->text().toStdString() : std::string();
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
    if (watched == text1_ && event->type() == QEvent::ShortcutOverride) {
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
