#include "application.h"

#include <QByteArrayList>
#include <QList>

#ifdef SPIRALA_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const char *const noDisplay
    = "spirala needs a graphical display and could not open one; start it from a desktop session, "
      "or under a virtual X server: xvfb-run spirala\n";

bool platformChosen(int argc, char **argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return false;
}

bool x11Reachable()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
#ifdef SPIRALA_HAVE_XCB
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const bool reached = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return reached;
#else
    return true;
#endif
}

// The compositor's socket: WAYLAND_DISPLAY, absolute or within XDG_RUNTIME_DIR.
bool waylandReachable()
{
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
        return true;
    const QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty())
        return false;
    const QByteArray path = name.startsWith('/') ? name : qgetenv("XDG_RUNTIME_DIR") + '/' + name;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool reached
        = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return reached;
}

QtMessageHandler qtHandler = nullptr;
// A message as Qt gave it; of its context only the category is kept, the one part that is static.
struct HeldMessage
{
    QtMsgType type;
    const char *category;
    QString text;
};
QList<HeldMessage> heldMessages;

QString formatted(QtMsgType type, const char *category, const QString &text)
{
    return qFormatLogMessage(type, QMessageLogContext(nullptr, 0, nullptr, category), text);
}

// While the application object is made, Qt's messages are held back and passed on afterwards, so
// that a failure can end the process with all of them said once, without Qt's abort.
void startupMessageHandler(
    QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        for (const HeldMessage &held : std::as_const(heldMessages))
            std::fprintf(
                stderr, "%s\n", qPrintable(formatted(held.type, held.category, held.text)));
        std::fprintf(stderr, "%s\n", qPrintable(formatted(type, context.category, message)));
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages.append({type, context.category, message});
}

} // namespace

std::unique_ptr<QApplication> openDisplay(int &argc, char **argv)
{
    // X11 first: the window's designed place on the desktop and the centred message boxes need a
    // platform that lets a program place its windows, which Wayland does not.
    if (!platformChosen(argc, argv)) {
        QByteArrayList platforms;
        if (x11Reachable())
            platforms << "xcb";
        if (waylandReachable())
            platforms << "wayland";
        if (platforms.isEmpty()) {
            std::fputs(noDisplay, stderr);
            return nullptr;
        }
        qputenv("QT_QPA_PLATFORM", platforms.join(';'));
    }
    qtHandler = qInstallMessageHandler(startupMessageHandler);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(qtHandler);
    for (const HeldMessage &held : std::as_const(heldMessages))
        qtHandler(held.type, QMessageLogContext(nullptr, 0, nullptr, held.category), held.text);
    heldMessages.clear();
    return app;
}
