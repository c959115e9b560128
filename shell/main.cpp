#include "tform1.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

namespace {

const char *const noDisplay
    = "spirala needs a graphical display and found none; start it from a desktop session, "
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

// A display that is named but cannot be opened ends in a fatal message too.
void startupMessageHandler(
    QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fputs(noDisplay, stderr);
        std::_Exit(EXIT_FAILURE);
    }
    qtHandler(type, context, message);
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
    app.setWindowIcon(QIcon(QStringLiteral(":/icons/spirala.png")));

    TForm1 Form1;
    Form1.show();
    return app.exec();
}
