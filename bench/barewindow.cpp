// A bare Qt Widgets window of the program's size with an idle 100 ms timer: what start-up, memory
// and idle CPU of spirala are compared with. "barewindow label" adds one line of text, to show what
// any text costs: the font configuration, the font database and the text shaping libraries.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.resize(1003, 670);
    if (argc > 1 && QByteArrayView(argv[1]) == "label")
        (new QLabel(QStringLiteral("Pohyb po spirále"), &window))->move(16, 16);
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [] {});
    timer.start(100);
    window.show();
    return app.exec();
}
