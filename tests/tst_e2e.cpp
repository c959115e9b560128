#include "formscale.h"
#include "modalboxes.h"
#include "plotimage.h"
#include "tform1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <utility>

// The real window on a real X server, driven from the keyboard as a user would.
class tst_EndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void drawSpiralThenStartAgainThenQuit();
    void presentationFillsTheScreenAndReturns();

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
    QTRY_VERIFY_WITH_TIMEOUT(form.frameGeometry().size() != form.size(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(form.frameGeometry().size(), QSize(1003, 670), 30000);
    // Centred on the 1280 x 800 screen of the test's X server; the window manager applies the
    // move after the resize, in its own time.
    QCOMPARE(screen.size(), QSize(1280, 800));
    QTRY_COMPARE(form.frameGeometry().topLeft(), QPoint(138, 65));

    // Before the first OK the plot area shows the window's background. Where the plot is on the
    // screen is asked each time: Qt learns where the window manager put the window in its own time.
    auto plotOrigin = [&] { return form.Image1->mapToGlobal(QPoint(0, 0)); };
    QPoint plot = plotOrigin();
    const QColor background = form.palette().color(QPalette::Window);
    QCOMPARE(screenShot().pixelColor(plot + QPoint(280, 288)), background);

    // Type the angle, Tab past OK and New input to the coefficient, back to OK, press Space.
    QCOMPARE(QApplication::focusWidget(), form.Edit1);
    QTest::keyClicks(form.Edit1, QStringLiteral("800"));
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Edit2);
    QTest::keyClicks(form.Edit2, QStringLiteral("20"));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), form.Button1);
    press(Qt::Key_Space);
    QTRY_VERIFY(form.Image1->isVisible());

    // 134 ticks of 100 ms: the spiral reaches its tip at (309, 9) after 13.4 s.
    QTRY_COMPARE_WITH_TIMEOUT(form.spiral().step, 134.0, 30000);
    plot = plotOrigin();
    QTRY_COMPARE(screenShot().pixelColor(plot + QPoint(309, 9)), QColor(Qt::black));
    QImage shot = screenShot();
    QCOMPARE(shot.pixelColor(plot + QPoint(551, 288)), QColor(Qt::yellow));
    QCOMPARE(shot.pixelColor(plot + QPoint(10, 288)), QColor(Qt::white));
    QCOMPARE(shot.pixelColor(plot), QColor(Qt::white));

    // A bad angle: the message is centred on the screen and the ticks go on behind it.
    QCOMPARE(form.Edit1->text(), QStringLiteral("800"));
    form.Edit1->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(form.Edit1, QStringLiteral("2,5"));
    QPoint boxCentre;
    {
        // Centred with its frame, once the window manager has put one round it.
        BoxAnswerer answerer(Qt::Key_Return, [&](QMessageBox &box) {
            QTRY_VERIFY(box.frameGeometry().size() != box.size());
            QTRY_VERIFY((box.frameGeometry().center() - screen.center()).manhattanLength() <= 2);
            boxCentre = box.frameGeometry().center();
        });
        form.Button1->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
        QTRY_COMPARE(answerer.seen.size(), 1);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // The window manager gives the focus back to the window.
        QTRY_VERIFY(form.isActiveWindow());
    }
    QVERIFY((boxCentre - screen.center()).manhattanLength() <= 2);
    QCOMPARE(form.spiral().fi, 2.0);

    // New input from the keyboard empties the fields and hides the plot.
    form.Button3->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    QCOMPARE(form.Edit1->text(), QString());
    QCOMPARE(QApplication::focusWidget(), form.Edit1);
    QTRY_COMPARE(screenShot().pixelColor(plot + QPoint(309, 9)), background);

    // End: No keeps the window, Yes closes it.
    {
        BoxAnswerer answerer(Qt::Key_Escape);
        form.Button2->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
        QTRY_COMPARE(answerer.seen.size(), 1);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(form.isVisible());
    }
    {
        BoxAnswerer answerer(Qt::Key_Return);
        form.Button2->setFocus(Qt::TabFocusReason);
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
    QTRY_COMPARE_WITH_TIMEOUT(form.frameGeometry().size(), QSize(1003, 670), 30000);
    form.move(50, 40);
    QTRY_COMPARE(form.frameGeometry().topLeft(), QPoint(50, 40));
    const QRect frame = form.frameGeometry();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QTest::keyClicks(form.Edit1, QStringLiteral("800"));
    form.Edit2->setText(QStringLiteral("20"));
    form.Button1->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    QTRY_VERIFY(form.Image1->hasBitmap());

    // Right of where the window was, the screen shows the plot's white once the view is on.
    const QRect plot = presentationScale(screen.size()).plotPlace();
    const QPoint beyondTheWindow(plot.right() - 8, plot.center().y());
    QVERIFY(!frame.contains(beyondTheWindow));
    for (const auto &[enter, end] :
        {std::pair{QKeySequence(Qt::Key_F11), QKeySequence(Qt::Key_Escape)},
            std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), QKeySequence(Qt::Key_F11)}}) {
        press(enter[0].key(), enter[0].keyboardModifiers());
        QTRY_VERIFY_WITH_TIMEOUT(form.windowHandle()->windowStates() & Qt::WindowFullScreen, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(form.frameGeometry(), screen, 10000);
        QTRY_COMPARE(form.Image1->geometry(), plot);
        QTRY_COMPARE(screenShot().pixelColor(beyondTheWindow), QColor(Qt::white));
        press(end[0].key(), end[0].keyboardModifiers());
        QTRY_VERIFY_WITH_TIMEOUT(
            !(form.windowHandle()->windowStates() & Qt::WindowFullScreen), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(form.frameGeometry(), frame, 10000);
        QTRY_VERIFY(screenShot().pixelColor(beyondTheWindow) != QColor(Qt::white));
    }
}

QTEST_MAIN(tst_EndToEnd)
#include "tst_e2e.moc"
