#include "tform1.h"
#include "windowfont.h"

#include <QApplication>
#include <QIcon>
#include <QList>

#include <cstdio>
#include <cstdlib>
#include <tuple>

namespace {

const char *const noDisplay
    = "spirala needs a graphical display and could not open one; start it from a desktop session, "
      "or under a virtual X server: xvfb-run spirala\n";

// Without any display Qt would abort with a long platform-plugin message; say it in one sentence.
bool displayAvailable()
{
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char *value = std::getenv(variable);
        if (value && *value)
            return true;
    }
    return false;
}

QtMessageHandler qtHandler = nullptr;
QList<std::tuple<QtMsgType, QString>> heldMessages;

// A display that is named but cannot be opened ends in Qt's fatal platform-plugin message, after a
// few warnings. While the application object is made, hold the messages back: on the fatal one say
// the same single sentence, otherwise pass them on afterwards.
void startupMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fputs(noDisplay, stderr);
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages.append({type, message});
}

} // namespace

int main(int argc, char *argv[])
{
    if (!displayAvailable()) {
        std::fputs(noDisplay, stderr);
        return EXIT_FAILURE;
    }
    qtHandler = qInstallMessageHandler(startupMessageHandler);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
    for (const auto &[type, message] : std::as_const(heldMessages))
        qtHandler(type, QMessageLogContext(), message);
    heldMessages.clear();
    app.setWindowIcon(QIcon(QStringLiteral(":/icons/spirala.png")));
    // The whole program speaks in the window's font, message boxes included. A new field lays out
    // its empty text in the application font before it takes its own, so this also spares loading
    // a second font at start-up.
    QApplication::setFont(windowFont());
    // Task bars match the window with its menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(SPIRALA_APP_ID));

    TForm1 Form1;
    Form1.show();
    return app.exec();
}
