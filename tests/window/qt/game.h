#pragma once

#include "support/save_text.h"
#include "support/temp_folder.h"
#include "form1_window.h"

#include <QMessageBox>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;

// How QtTest prints a save file that differs: by its lines' fields, as GoogleTest does.
inline char* toString(const SaveText& text)
{
    return qstrdup(ponipuramu::fieldsInALine(fieldLines(text)).c_str());
}

namespace ponipuramu {

// What a message box showed before it was answered.
struct SeenBox {
    QString title;
    QString text;
    Qt::TextFormat textFormat;
    QMessageBox::Icon icon;
    QList<QMessageBox::StandardButton> buttons;
    QStringList buttonTexts; // from left to right
    bool buttonIcons;        // any of its buttons shows an icon
    QMessageBox::StandardButton defaultButton;
    bool clockRunning; // Timer1's state while the box was up
};

// Answers the message boxes that come up, in turn, with the given buttons or the given actions
// of the player's (a key, the close button). NoButton stands for the Return key, which takes the
// default button. Boxes beyond those are recorded and closed.
class BoxAnswers : public QObject {
  public:
    using Answer = std::function<void(QMessageBox&)>;
    explicit BoxAnswers(const std::vector<QMessageBox::StandardButton>& buttons);
    BoxAnswers(std::initializer_list<Answer> answers);

    std::vector<SeenBox> seen;

  private:
    void answerOpenBox();

    std::vector<Answer> answers_;
    QTimer poll_;
};

// The real window on a program folder of the test's own.
class Game {
  public:
    // Starts the program; with a save file when the bytes are given.
    explicit Game(const std::string& saveFile = {}, Watching watching = Watching::On);
    ~Game();

    Form1Window& window() { return *window_; }
    PetRecord& pet() { return window_->form().pet(); }
    const TempFolder& folder() const { return folder_; }
    SaveText saveFile() const { return SaveText(folder_.read("data.brizel")); }
    // A picture file in the program folder's kelo/.
    QString picture(const char* name) const;

    template <class T = QWidget> T* control(const char* name) const { return window_->findChild<T*>(name); }
    QAction* action(const char* name) const;
    bool shown(const char* panel) const;
    bool timerRunning() const;

    void click(const char* button);
    // Types the key into the widget that has the focus, as the keyboard would.
    void press(QKeyCombination key);
    // Enters the text into the control as an input method commits it, the way Japanese is typed.
    void type(const char* name, const QString& text);
    // Opens the menu and takes the item by the keyboard; "バージョン" is clicked on the menu bar itself.
    void chooseMenuItem(const char* name);
    // A click, a key or a menu item: "click Command5", "key Ctrl+S" or "menu IDsave".
    void trigger(const QString& how);
    // What Timer1 does once a second.
    void tick();
    // The panel that the user sees at a point of the client area.
    QString panelSeenAt(QPoint point) const;

  private:
    TempFolder folder_;
    std::unique_ptr<Form1Window> window_;
};

// Runs a QtTest class on Qt's offscreen platform with the program's style and icon.
int runWidgetTest(QObject& test, int argc, char** argv);

#define WIDGET_TEST_MAIN(TestClass)                                                                          \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        TestClass test;                                                                                      \
        return runWidgetTest(test, argc, argv);                                                              \
    }

} // namespace ponipuramu
