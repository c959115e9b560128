#include "formcontrols.h"
#include "namedscreen.h"
#include "plotimage.h"
#include "testwindow.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

// Run on two offscreen screens side by side: "dense", 640 x 400 at a ratio of 2 (the primary
// screen, 1280 x 800 device pixels), and "plain", a small one at a ratio of 1. The middle of the
// desktop they make lies on the dense one.
class tst_Screens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowFitsTheDenseScreen();
    void plotFollowsTheScreen();
    void pictureIsTheDevicePicture();
};

namespace {

// What the plot area shows on the screen, in device pixels.
QImage shown(PlotImage &image)
{
    return image.grab().toImage().convertToFormat(QImage::Format_RGB16);
}

// OK for 800 and 20, and the spiral drawn to its end.
void drawTheSpiral(TestWindow &w)
{
    w.ok(QStringLiteral("800"), QStringLiteral("20"));
    w.ticks(140);
}

// OK again for 810, and two more ticks: the spiral goes on from its tip.
void drawOn(TestWindow &w)
{
    w.ok(QStringLiteral("810"), QStringLiteral("20"));
    w.ticks(2);
}

// A shown window, put on the named screen before anything is drawn.
bool shownOn(TestWindow &w, const QString &screen)
{
    if (!QTest::qWaitForWindowExposed(&w.form))
        return false;
    w.form.windowHandle()->setScreen(screenNamed(screen));
    return QTest::qWaitFor([&] { return w.form.screen()->name() == screen; });
}

} // namespace

void tst_Screens::initTestCase()
{
    QVERIFY(screenNamed(QStringLiteral("dense")));
    QVERIFY(screenNamed(QStringLiteral("plain")));
    QCOMPARE(QGuiApplication::primaryScreen()->name(), QStringLiteral("dense"));
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(640, 400));
}

// The window scales with the screen and so would be 2006 x 1340 device pixels: it opens no larger
// than the screen, and the scroll bars reach the rest.
void tst_Screens::windowFitsTheDenseScreen()
{
    TestWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QTRY_VERIFY(screen.contains(w.form.frameGeometry()));
    QCOMPARE(w.form.frameGeometry(), screen);
    auto *area = w.form.findChild<QScrollArea *>();
    QVERIFY(area->horizontalScrollBar()->isVisible());
    QVERIFY(area->verticalScrollBar()->isVisible());
    // Scrolled down, the lowest control comes into view; scrolled to the right as well, the plot's
    // far corner.
    const QRect view = area->viewport()->rect();
    auto inView = [&](QWidget *control) {
        return view.contains(control->mapTo(area->viewport(), control->rect().bottomRight()));
    };
    QVERIFY(!inView(label(w.form, 6)));
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QVERIFY(inView(label(w.form, 6)));
    QVERIFY(!inView(image1(w.form)));
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    QVERIFY(inView(image1(w.form)));
}

// Drawn at ratio 2 on the dense screen, the picture is drawn again at ratio 1 when the window
// moves to the plain screen, exactly as the program draws it in a window that was there from the
// start; the spiral goes on there, and the same holds on the way back.
void tst_Screens::plotFollowsTheScreen()
{
    TestWindow moved;
    QVERIFY(shownOn(moved, QStringLiteral("dense")));
    drawTheSpiral(moved);
    PlotImage &image = *image1(moved.form);
    QCOMPARE(image.canvas().ratio(), 2.0);
    QCOMPARE(image.canvas().image().size(), QSize(1122, 1154));
    QCOMPARE(shown(image), moved.bitmap());

    TestWindow plain;
    QVERIFY(shownOn(plain, QStringLiteral("plain")));
    drawTheSpiral(plain);
    QCOMPARE(image1(plain.form)->canvas().ratio(), 1.0);

    moved.form.windowHandle()->setScreen(screenNamed(QStringLiteral("plain")));
    QTRY_COMPARE(image.canvas().ratio(), 1.0);
    QCOMPARE(moved.bitmap(), plain.bitmap());
    QCOMPARE(shown(image), plain.bitmap());

    drawOn(moved);
    drawOn(plain);
    QCOMPARE(moved.form.spiral().step, 135.0);
    QCOMPARE(moved.bitmap(), plain.bitmap());

    TestWindow dense;
    QVERIFY(shownOn(dense, QStringLiteral("dense")));
    drawTheSpiral(dense);
    drawOn(dense);
    moved.form.windowHandle()->setScreen(screenNamed(QStringLiteral("dense")));
    QTRY_COMPARE(image.canvas().ratio(), 2.0);
    QCOMPARE(moved.bitmap(), dense.bitmap());
    QCOMPARE(shown(image), dense.bitmap());
}

// Copied at a ratio of 2, the picture is the sharp one of 1122 x 1154 pixels, recorded at 192 dpi
// so that it prints at the plot's size.
void tst_Screens::pictureIsTheDevicePicture()
{
    TestWindow w;
    QVERIFY(shownOn(w, QStringLiteral("dense")));
    drawTheSpiral(w);
    w.form.action(Command::CopyPicture)->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), QSize(1122, 1154));
    QCOMPARE(copied.convertToFormat(QImage::Format_RGB16), w.bitmap());
    QCOMPARE(copied.dotsPerMeterX(), 7559);
    QCOMPARE(copied.dotsPerMeterY(), 7559);
}

QTEST_MAIN(tst_Screens)
#include "tst_screens.moc"
