// The floor for a Qt Widgets program: one window that shows one picture, given by its path, and
// when a text is given too, that text below it (the first text a program shows loads its fonts).
// With "reread" after the text, a 1 s timer reads the picture from its file again and shows it,
// as a program must that shows the file of the current name every second without a cache (a
// QImage, since QPixmap's own loader would find the file in Qt's pixmap cache). With "controls"
// after that, the window also has the game's kinds of controls: a menu bar with a menu and an
// item, and three push buttons.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* picture = new QLabel;
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (argc > 1)
        picture->setPixmap(QPixmap(file));
    layout->addWidget(picture);
    if (argc > 2)
        layout->addWidget(new QLabel(QString::fromLocal8Bit(argv[2])));
    QTimer reread;
    if (argc > 3 && std::strcmp(argv[3], "reread") == 0) {
        QObject::connect(&reread, &QTimer::timeout, picture,
                         [picture, file] { picture->setPixmap(QPixmap::fromImage(QImage(file))); });
        reread.start(1000);
    }
    if (argc > 4 && std::strcmp(argv[4], "controls") == 0) {
        auto* bar = new QMenuBar;
        bar->setNativeMenuBar(false);
        bar->addMenu("ファイル")->addAction("保存");
        bar->addAction("バージョン");
        layout->setMenuBar(bar);
        for (const char* caption : {"ごはん", "遊び", "勉強"})
            layout->addWidget(new QPushButton(caption));
    }
    window.show();
    return app.exec();
}
