#include "application.h"

#include "close_when_destroyed.h"
#include "window/commands/captions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <QPixmap>
#include <QProxyStyle>

#include <cstdio>
#include <utility>

namespace ponipuramu {

namespace {

// Fusion without the icon of the menu bar's extension button, which Qt makes with every menu bar
// though the window's fixed width always holds its two menus: Qt tells that icon's format by
// asking each image plug-in in turn, which loads them all and the libraries behind them.
class GameStyle : public QProxyStyle {
  public:
    GameStyle() : QProxyStyle("Fusion") {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
            return {};
        return QProxyStyle::standardIcon(icon, option, widget);
    }

    // The boxes' buttons as on Windows, whatever the desktop's theme: words alone, no icons, and
    // Yes before No.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        if (hint == SH_DialogButtonLayout)
            return QDialogButtonBox::WinLayout;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// Every message and question of the program, with its buttons worded as Japanese Windows words
// them in every locale. Qt makes No the escape button, which Escape and the close button press,
// and so does a box destroyed by another client; a message's text, which then no one may have
// read, goes to standard error.
QMessageBox::StandardButton runBox(const QString& text, QMessageBox::StandardButtons buttons, QWidget* parent)
{
    QMessageBox box(QMessageBox::NoIcon, productName, text, buttons, parent);
    bool destroyed = false;
    closeWhenDestroyed(box, &destroyed);
    box.setTextFormat(Qt::PlainText);
    for (const auto& [button, words] :
         {std::pair{QMessageBox::Yes, yesButtonText}, std::pair{QMessageBox::No, noButtonText},
          std::pair{QMessageBox::Ok, okButtonText}})
        if (QAbstractButton* shown = box.button(button))
            shown->setText(words);
    if (buttons & QMessageBox::Yes)
        box.setDefaultButton(QMessageBox::Yes);
    const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());
    if (destroyed && buttons == QMessageBox::Ok)
        std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    return answer;
}

} // namespace

void prepareEnvironment()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

void prepareApplication()
{
    QApplication::setStyle(new GameStyle);
    // Qt's own PNG reader, told to guess nothing: guessing loads every image plug-in to ask it.
    QImageReader icon(":/ponipuramu/icon.png", "png");
    icon.setAutoDetectImageFormat(false);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon.read())));
    // The desktop entry's name, whatever the program file is called: Wayland's app id and the
    // class of X11's WM_CLASS, by which docks tie the window to its launcher and icon.
    QCoreApplication::setApplicationName("ponipuramu");
    QGuiApplication::setDesktopFileName("ponipuramu");
}

void showMessageBox(const QString& text, QWidget* parent)
{
    runBox(text, QMessageBox::Ok, parent);
}

bool askYesNoBox(const QString& question, QWidget* parent)
{
    return runBox(question, QMessageBox::Yes | QMessageBox::No, parent) == QMessageBox::Yes;
}

} // namespace ponipuramu
