// The floor for a Qt Widgets program: one window that shows one picture, given by its path, and
// when a text is given too, that text below it (the first text a program shows loads its fonts).
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* picture = new QLabel;
    if (argc > 1)
        picture->setPixmap(QPixmap(QString::fromLocal8Bit(argv[1])));
    layout->addWidget(picture);
    if (argc > 2)
        layout->addWidget(new QLabel(QString::fromLocal8Bit(argv[2])));
    window.show();
    return app.exec();
}
