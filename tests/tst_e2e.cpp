#include "formcontrols.h"
#include "formscale.h"
#include "modalboxes.h"
#include "plotimage.h"
#include "tform1.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <cstring>

#include <utility>

// The real window on a real X server, driven from the keyboard as a user would.
class tst_EndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void drawSpiralThenStartAgainThenQuit();
    void presentationFillsTheScreenAndReturns();
    void presentationReturnsMaximised_data();
    void presentationReturnsMaximised();
    void burstOfTogglesEndsAsOneToggle_data();
    void burstOfTogglesEndsAsOneToggle();

private:
    QImage screenShot() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }
    // A key as the user presses it: to whatever has the keyboard focus, which only an active
    // window gives.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTRY_VERIFY2(
            QApplication::focusWidget(), "no widget has the focus: the window is not active");
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
};

namespace {

// The window manager's word on a window's state, read on a connection of the test's own, so that
// the program itself reads none of it meanwhile.
class WindowManagerState
{
public:
    explicit WindowManagerState(xcb_window_t window)
        : m_connection(xcb_connect(nullptr, nullptr))
        , m_window(window)
    {
        m_state = atom("_NET_WM_STATE");
        m_fullScreen = atom("_NET_WM_STATE_FULLSCREEN");
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_connection, m_window, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
    }
    ~WindowManagerState() { xcb_disconnect(m_connection); }

    // Waits, for ten seconds at most, until the window manager has made the window full screen.
    bool waitForFullScreen()
    {
        for (int waits = 0; waits < 100; ++waits) {
            if (fullScreen())
                return true;
            pollfd socket{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&socket, 1, 100);
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
                free(event);
        }
        return fullScreen();
    }

private:
    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(m_connection,
            xcb_intern_atom(m_connection, false, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return atom;
    }
    bool fullScreen()
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(m_connection,
            xcb_get_property(m_connection, false, m_window, m_state, XCB_ATOM_ATOM, 0, 32),
            nullptr);
        bool found = false;
        if (reply) {
            const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
            const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
            found = std::find(atoms, atoms + count, m_fullScreen) != atoms + count;
        }
        free(reply);
        return found;
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_window;
    xcb_atom_t m_state;
    xcb_atom_t m_fullScreen;
};

// The window manager's frame round a window, as the X server has it, read on a connection of the
// test's own. Qt's own idea of the frame (frameGeometry) can stay as it measured it while the
// window manager was still making the frame, 1 x 1 pixels.
QRect managedFrame(const QWidget &window)
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    xcb_window_t id = xcb_window_t(window.winId());
    QRect frame;
    for (;;) {
        xcb_query_tree_reply_t *tree
            = xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr);
        if (!tree)
            break;
        const xcb_window_t parent = tree->parent;
        const xcb_window_t root = tree->root;
        free(tree);
        if (parent == root || parent == XCB_WINDOW_NONE) {
            xcb_get_geometry_reply_t *geometry
                = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr);
            if (geometry) {
                const int border = geometry->border_width;
                frame = QRect(geometry->x, geometry->y, geometry->width + 2 * border,
                    geometry->height + 2 * border);
                free(geometry);
            }
            break;
        }
        id = parent;
    }
    xcb_disconnect(connection);
    return frame;
}

// The window shown and active, in its designed frame.
bool shown(TForm1 &form)
{
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        return false;
    return QTest::qWaitFor([&] { return managedFrame(form).size() == QSize(1003, 670); }, 30000);
}

QKeySequence keys(const QString &way)
{
    return way == QLatin1String("Esc") ? QKeySequence(Qt::Key_Escape) : QKeySequence(way);
}

} // namespace

void tst_EndToEnd::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void tst_EndToEnd::drawSpiralThenStartAgainThenQuit()
{
    TForm1 form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The window manager's frame is part of the designed outer size.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The window manager takes its time, more of it under the sanitizers on a busy machine.
    QTRY_COMPARE_WITH_TIMEOUT(managedFrame(form).size(), QSize(1003, 670), 30000);
    // Centred on the 1280 x 800 screen of the test's X server; the window manager applies the
    // move after the resize, in its own time.
    QCOMPARE(screen.size(), QSize(1280, 800));
    QTRY_COMPARE(managedFrame(form).topLeft(), QPoint(138, 65));

    // Before the first OK the plot area shows the window's background. Where the plot is on the
    // screen is asked each time: Qt learns where the window manager put the window in its own time.
    auto plotOrigin = [&] { return image1(form)->mapToGlobal(QPoint(0, 0)); };
    QPoint plot = plotOrigin();
    const QColor background = form.palette().color(QPalette::Window);
    QCOMPARE(screenShot().pixelColor(plot + QPoint(280, 288)), background);

    // Type the angle, Tab past OK and New input to the coefficient, back to OK, press Space.
    QCOMPARE(QApplication::focusWidget(), edit(form, 1));
    QTest::keyClicks(edit(form, 1), QStringLiteral("800"));
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), edit(form, 2));
    QTest::keyClicks(edit(form, 2), QStringLiteral("20"));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), button(form, 1));
    press(Qt::Key_Space);
    QTRY_VERIFY(image1(form)->isVisible());

    // 134 ticks of 100 ms: the spiral reaches its tip at (309, 9) after 13.4 s.
    QTRY_COMPARE_WITH_TIMEOUT(form.spiral().step, 134.0, 30000);
    plot = plotOrigin();
    QTRY_COMPARE(screenShot().pixelColor(plot + QPoint(309, 9)), QColor(Qt::black));
    QImage shot = screenShot();
    QCOMPARE(shot.pixelColor(plot + QPoint(551, 288)), QColor(Qt::yellow));
    QCOMPARE(shot.pixelColor(plot + QPoint(10, 288)), QColor(Qt::white));
    QCOMPARE(shot.pixelColor(plot), QColor(Qt::white));

    // A bad angle: the message is centred on the screen and the ticks go on behind it.
    QCOMPARE(edit(form, 1)->text(), QStringLiteral("800"));
    edit(form, 1)->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(edit(form, 1), QStringLiteral("2,5"));
    QPoint boxCentre;
    {
        // Centred with its frame, once the window manager has put one round it.
        BoxAnswerer answerer(Qt::Key_Return, [&](QMessageBox &box) {
            QTRY_VERIFY(box.frameGeometry().size() != box.size());
            QTRY_VERIFY((box.frameGeometry().center() - screen.center()).manhattanLength() <= 2);
            boxCentre = box.frameGeometry().center();
        });
        button(form, 1)->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
        QTRY_COMPARE(answerer.seen.size(), 1);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // The window manager gives the focus back to the window.
        QTRY_VERIFY(form.isActiveWindow());
    }
    QVERIFY((boxCentre - screen.center()).manhattanLength() <= 2);
    QCOMPARE(form.spiral().fi, 2.0);

    // New input from the keyboard empties the fields and hides the plot.
    button(form, 3)->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    QCOMPARE(edit(form, 1)->text(), QString());
    QCOMPARE(QApplication::focusWidget(), edit(form, 1));
    QTRY_COMPARE(screenShot().pixelColor(plot + QPoint(309, 9)), background);

    // End: No keeps the window, Yes closes it.
    {
        BoxAnswerer answerer(Qt::Key_Escape);
        button(form, 2)->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
        QTRY_COMPARE(answerer.seen.size(), 1);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(form.isVisible());
    }
    {
        BoxAnswerer answerer(Qt::Key_Return);
        button(form, 2)->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
        QTRY_COMPARE(answerer.seen.size(), 1);
        QTRY_VERIFY(!form.isVisible());
    }
}

// The view takes the whole screen, frame and all, and the window manager gives the window back
// where the user had put it, at its size, however the view was entered and ended.
void tst_EndToEnd::presentationFillsTheScreenAndReturns()
{
    TForm1 form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_COMPARE_WITH_TIMEOUT(managedFrame(form).size(), QSize(1003, 670), 30000);
    // Moved by the window's own area, as Qt's idea of the frame round it may be off.
    const QPoint inFrame = form.geometry().topLeft() - managedFrame(form).topLeft();
    form.setGeometry(QRect(QPoint(50, 40) + inFrame, form.size()));
    QTRY_COMPARE(managedFrame(form).topLeft(), QPoint(50, 40));
    const QRect frame = managedFrame(form);
    // Where the window's own area went; Qt may learn the frame round it only later.
    const QRect placed = form.geometry();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QTest::keyClicks(edit(form, 1), QStringLiteral("800"));
    edit(form, 2)->setText(QStringLiteral("20"));
    button(form, 1)->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    QTRY_VERIFY(image1(form)->hasBitmap());

    // Right of where the window was, the screen shows the plot's white once the view is on.
    const QRect plot = presentationScale(screen.size()).plotPlace();
    const QPoint beyondTheWindow(plot.right() - 8, plot.center().y());
    QVERIFY(!frame.contains(beyondTheWindow));
    for (const auto &[enter, end] :
        {std::pair{QKeySequence(Qt::Key_F11), QKeySequence(Qt::Key_Escape)},
            std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), QKeySequence(Qt::Key_F11)}}) {
        press(enter[0].key(), enter[0].keyboardModifiers());
        QTRY_VERIFY_WITH_TIMEOUT(form.windowHandle()->windowStates() & Qt::WindowFullScreen, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(managedFrame(form), screen, 10000);
        QTRY_COMPARE(image1(form)->geometry(), plot);
        QTRY_COMPARE(screenShot().pixelColor(beyondTheWindow), QColor(Qt::white));
        press(end[0].key(), end[0].keyboardModifiers());
        QTRY_VERIFY_WITH_TIMEOUT(
            !(form.windowHandle()->windowStates() & Qt::WindowFullScreen), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(form.geometry(), placed, 10000);
        QTRY_VERIFY(screenShot().pixelColor(beyondTheWindow) != QColor(Qt::white));
    }
}

void tst_EndToEnd::presentationReturnsMaximised_data()
{
    QTest::addColumn<QString>("way");
    for (const char *way : {"Esc", "F11", "Ctrl+Shift+F"})
        QTest::newRow(way) << QString::fromLatin1(way);
}

// Maximised by the window manager, as its title bar's button does, the window goes full screen
// and comes back maximised, however the view is ended; and so again. The window manager takes
// the maximised state off a full-screen window: a program busy laying the view out reads only
// that, once the window manager is done, as it does here the first time.
void tst_EndToEnd::presentationReturnsMaximised()
{
    QFETCH(QString, way);
    TForm1 form;
    QVERIFY(shown(form));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(
        QProcess::execute(QStringLiteral("wmctrl"),
            {"-i", "-r", QString::number(form.winId()), "-b", "add,maximized_vert,maximized_horz"}),
        0);
    // Maximised, the window's own area spans the available area below the title bar.
    const auto maximised = [&] {
        const QRect g = form.geometry();
        return !form.isFullScreen() && form.isMaximized() && g.left() == available.left()
            && g.right() == available.right() && g.bottom() == available.bottom();
    };
    QTRY_VERIFY_WITH_TIMEOUT(maximised(), 10000);

    WindowManagerState windowManager(xcb_window_t(form.winId()));
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const QKeySequence end = keys(way);
    for (bool busy : {true, false}) {
        press(Qt::Key_F11);
        if (busy) {
            // The request goes out; the window manager's answer is read once it is done.
            QCoreApplication::sendPostedEvents();
            xcb_flush(x11->connection());
            QVERIFY(windowManager.waitForFullScreen());
        }
        QTRY_COMPARE_WITH_TIMEOUT(form.geometry(), screen, 10000);
        QTRY_VERIFY(form.findChild<QPushButton *>(QStringLiteral("EndPresentation"))->isVisible());
        press(end[0].key(), end[0].keyboardModifiers());
        QTRY_VERIFY_WITH_TIMEOUT(maximised(), 10000);
    }
}

void tst_EndToEnd::burstOfTogglesEndsAsOneToggle_data()
{
    QTest::addColumn<int>("toggles");
    QTest::addColumn<bool>("firstInPlace");
    for (int toggles : {4, 3}) {
        QTest::addRow("%d at once", toggles) << toggles << false;
        QTest::addRow("%d, the first in place before the rest", toggles) << toggles << true;
    }
}

// F11 pressed again and again faster than the window manager answers: an even number leaves the
// window where it was placed, at its size; an odd number, the view. Round trips after it return
// there. The view of the first press in place before the others come is how a program busy laying
// the view out meets the rest.
void tst_EndToEnd::burstOfTogglesEndsAsOneToggle()
{
    QFETCH(int, toggles);
    QFETCH(bool, firstInPlace);
    TForm1 form;
    QVERIFY(shown(form));
    const QRect placed = form.geometry();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const auto inView = [&] { return form.isFullScreen() && form.geometry() == screen; };
    const auto asItWas = [&] { return !form.isFullScreen() && form.geometry() == placed; };

    if (firstInPlace) {
        press(Qt::Key_F11);
        QTRY_VERIFY_WITH_TIMEOUT(inView(), 10000);
        --toggles;
    }
    for (int i = 0; i < toggles; ++i)
        press(Qt::Key_F11);
    // Every toggle given is taken up before the window is looked at.
    QCoreApplication::sendPostedEvents();
    if ((toggles + firstInPlace) % 2) {
        QTRY_VERIFY_WITH_TIMEOUT(inView(), 10000);
        press(Qt::Key_Escape);
    }
    QTRY_VERIFY_WITH_TIMEOUT(asItWas(), 10000);
    QVERIFY(!form.isMaximized());

    press(Qt::Key_F11);
    QTRY_VERIFY_WITH_TIMEOUT(inView(), 10000);
    press(Qt::Key_F11);
    QTRY_VERIFY_WITH_TIMEOUT(asItWas(), 10000);
}

QTEST_MAIN(tst_EndToEnd)
#include "tst_e2e.moc"
