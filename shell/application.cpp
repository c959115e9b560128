#include "application.h"

#include <QList>

#include <cstdio>
#include <cstdlib>
#include <tuple>

namespace {

const char *const noDisplay
    = "spirala needs a graphical display and could not open one; start it from a desktop session, "
      "or under a virtual X server: xvfb-run spirala\n";

bool displayNamed()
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
// few warnings. While the application object is made, the messages are held back: the fatal one
// becomes the same single sentence, the others are passed on afterwards.
void startupMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fputs(noDisplay, stderr);
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages.append({type, message});
}

} // namespace

std::unique_ptr<QApplication> openDisplay(int &argc, char **argv)
{
    if (!displayNamed()) {
        std::fputs(noDisplay, stderr);
        return nullptr;
    }
    qtHandler = qInstallMessageHandler(startupMessageHandler);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(qtHandler);
    for (const auto &[type, message] : std::as_const(heldMessages))
        qtHandler(type, QMessageLogContext(), message);
    heldMessages.clear();
    return app;
}
