#include "pictureactions.h"
#include "plotimage.h"
#include "spiral.h"
#include "spiralpicture.h"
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

QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// The window's picture for 800 and 20, drawn at the given ratio.
QImage expectedPicture(qreal ratio)
{
    PlotCanvas canvas(QSize(561, 577), ratio);
    drawAxesAndSpiral(canvas);
    return canvas.image();
}

// What the plot area shows on the screen, in device pixels.
QImage shown(PlotImage &image)
{
    return image.grab().toImage().convertToFormat(QImage::Format_RGB16);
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
    QVERIFY(!inView(w.form.Label6));
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QVERIFY(inView(w.form.Label6));
    QVERIFY(!inView(w.form.Image1));
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    QVERIFY(inView(w.form.Image1));
}

// Drawn at ratio 2 on the dense screen, the picture is drawn again at ratio 1 when the window
// moves to the plain screen, exactly as if it had been drawn there, and back again.
void tst_Screens::plotFollowsTheScreen()
{
    TestWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    w.ok(QStringLiteral("800"), QStringLiteral("20"));
    w.ticks(140);
    PlotImage &image = *w.form.Image1;
    QCOMPARE(image.ratio(), 2.0);
    QCOMPARE(image.canvas().image(), expectedPicture(2));
    QCOMPARE(shown(image), expectedPicture(2));

    w.form.windowHandle()->setScreen(screenNamed(QStringLiteral("plain")));
    QTRY_COMPARE(image.ratio(), 1.0);
    QCOMPARE(image.canvas().image(), expectedPicture(1));
    QCOMPARE(shown(image), expectedPicture(1));
    QCOMPARE(image.canvas().image().pixel(309, 9), qRgb(0, 0, 0));

    // The spiral goes on where it was, at the new ratio.
    w.ok(QStringLiteral("810"), QStringLiteral("20"));
    w.ticks(2);
    QCOMPARE(w.form.spiral.step, 135.0);

    w.form.windowHandle()->setScreen(screenNamed(QStringLiteral("dense")));
    QTRY_COMPARE(image.ratio(), 2.0);
    QCOMPARE(image.canvas().image().size(), QSize(1122, 1154));
    const PixelPoint tip = SpiralPoint(135, 20, 280, 288);
    QCOMPARE(image.canvas().image().pixel(tip.x * 2, tip.y * 2), qRgb(0, 0, 0));
}

// Copied at a ratio of 2, the picture is the sharp one of 1122 x 1154 pixels, recorded at 192 dpi
// so that it prints at the plot's size.
void tst_Screens::pictureIsTheDevicePicture()
{
    TestWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    w.ok(QStringLiteral("800"), QStringLiteral("20"));
    w.ticks(140);
    w.form.findChild<PictureActions *>()->copyAction()->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), QSize(1122, 1154));
    QCOMPARE(copied.convertToFormat(QImage::Format_RGB16), expectedPicture(2));
    QCOMPARE(copied.dotsPerMeterX(), 7559);
    QCOMPARE(copied.dotsPerMeterY(), 7559);
}

QTEST_MAIN(tst_Screens)
#include "tst_screens.moc"
