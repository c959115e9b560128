/*
 * Drives spiralTick() by hand, with no timer, and checks what a tick does to the SpiralState, the
 * bitmap and the widget. While the angle fi is not yet reached, a tick moves on by one piece of 6
 * degrees and raises step by one; after that it changes nothing. Plot joins a PlotImage to the
 * PlotArea that the tick draws through, and the tests read the pixels back from the canvas.
 * Expected positions come from SpiralPoint(), and PaintRecorder tells which region of the shown
 * widget was repainted.
 */
#include "plotimage.h"
#include "spiral.h"
#include "spiraltick.h"

#include <QPaintEvent>
#include <QTest>

#include <limits>

namespace {

const double inf = std::numeric_limits<double>::infinity();
// qRgb() sets full alpha, so these compare equal to what QImage::pixel() returns for an opaque
// pixel.
const QRgb black = qRgb(0, 0, 0);
const QRgb white = qRgb(255, 255, 255);

// The plot area at its size in the window, with its bitmap made unless asked not to.
struct Plot
{
    PlotImage image;
    // Constructed from image, so it has to be declared after it.
    PlotArea area{image};
    explicit Plot(bool withBitmap = true)
    {
        image.resize(561, 577);
        if (withBitmap)
            area.moveTo({0, 0});
    }
    void tick(SpiralState &state) { spiralTick(state, area); }
    // A reference to the canvas's own image, not a snapshot: a test that compares before and after
    // has to take a copy() first.
    const QImage &bitmap() const { return image.canvas().image(); }
    // The end of piece n for the coefficient a, about the middle pixel of the area: 561 = 2 * 280
    // + 1 and 577 = 2 * 288 + 1.
    QPoint point(double n, double a) const
    {
        const PixelPoint p = SpiralPoint(n, a, 280, 288);
        return {p.x, p.y};
    }
};

// The area of the pixels that differ between two bitmaps of the same size.
QRect changedArea(const QImage &before, const QImage &after)
{
    // Starts null and grows by one-pixel rectangles, so equal bitmaps give an empty area.
    QRect area;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                area |= QRect(x, y, 1, 1);
    return area;
}

// Unites the regions of the paint events that reach the watched widget until the test clears
// `painted`.
class PaintRecorder : public QObject
{
public:
    QRegion painted;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted |= static_cast<QPaintEvent *>(event)->region();
        // The event is passed on, so the widget still paints itself.
        return false;
    }
};

} // namespace

class tst_SpiralTick : public QObject
{
    Q_OBJECT

private slots:
    void ticks_data();
    void ticks();
    void idleTicksNeverTouchTheBitmap_data();
    void idleTicksNeverTouchTheBitmap();
    void spiralOf800DegreesEndsAtItsTip();
    void newCoefficientContinuesFromRecomputedTip();
    void hiddenPlotStillDraws();
    void hugeCoefficientsRunWithoutTrouble_data();
    void hugeCoefficientsRunWithoutTrouble();
    void tickRepaintsOnlyThePiece();
};

void tst_SpiralTick::ticks_data()
{
    QTest::addColumn<double>("fi");
    QTest::addColumn<double>("a");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<double>("endStep");
    QTest::addColumn<int>("drawingTicks");

    // The number of pieces is fi / 6 rounded up: 7 degrees take 2, and 800 / 6 = 133.3 takes 134,
    // which leaves 16 of that row's 150 ticks without effect.
    QTest::newRow("6 degrees: one piece") << 6.0 << 20.0 << 5 << 1.0 << 1;
    QTest::newRow("7 degrees: two pieces") << 7.0 << 20.0 << 5 << 2.0 << 2;
    QTest::newRow("half a degree: one piece") << 0.5 << 20.0 << 3 << 1.0 << 1;
    QTest::newRow("800 degrees: 134 pieces, then zero-length ticks")
        << 800.0 << 20.0 << 150 << 134.0 << 134;
    QTest::newRow("zero coefficient: step advances, nothing drawn")
        << 60.0 << 0.0 << 20 << 10.0 << 0;
    QTest::newRow("infinite angle keeps growing") << inf << 20.0 << 120 << 120.0 << 120;
}

// Counts the ticks that changed the bitmap: each piece changes it, a zero-length tick does not.
void tst_SpiralTick::ticks()
{
    QFETCH(double, fi);
    QFETCH(double, a);
    QFETCH(int, ticks);
    QFETCH(double, endStep);
    QFETCH(int, drawingTicks);

    Plot plot;
    SpiralState state{fi, a, 0};
    int drawing = 0;
    QImage before = plot.bitmap().copy();
    for (int i = 0; i < ticks; ++i) {
        plot.tick(state);
        const QImage &after = plot.bitmap();
        if (after != before) {
            ++drawing;
            before = after.copy();
        }
    }
    QCOMPARE(state.step, endStep);
    QCOMPARE(drawing, drawingTicks);
    QCOMPARE(state.fi, fi);
    QCOMPARE(state.a, a);
}

void tst_SpiralTick::idleTicksNeverTouchTheBitmap_data()
{
    QTest::addColumn<double>("fi");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -100.0;
}

void tst_SpiralTick::idleTicksNeverTouchTheBitmap()
{
    QFETCH(double, fi);

    // Without a bitmap at the start, because a drawing tick would create one and so give itself
    // away.
    Plot plot(false);
    SpiralState state{fi, 20, 5};
    for (int i = 0; i < 50; ++i)
        plot.tick(state);
    QVERIFY(!plot.image.hasBitmap());
    QCOMPARE(state.step, 5.0);
}

void tst_SpiralTick::spiralOf800DegreesEndsAtItsTip()
{
    Plot plot;
    SpiralState state{800, 20, 0};
    plot.tick(state);
    const QImage &image = plot.bitmap();
    QCOMPARE(image.pixel(280, 288), black);
    QCOMPARE(image.pixel(282, 288), black);
    QCOMPARE(image.pixel(284, 288), white);
    // One tick is already done, so 133 more make 134.
    for (int i = 1; i < 134; ++i)
        plot.tick(state);
    QCOMPARE(state.step, 134.0);
    // 134 pieces reach 804 degrees, 84 past two full turns, at a radius of 20 * 14.03 rad = 280.6:
    // 29 pixels right of the centre and 279 above it.
    QCOMPARE(image.pixel(309, 9), black);
    // Piece 135 would end at (314, 8); the drawing stopped short of it.
    QCOMPARE(image.pixel(314, 8), white);
}

// After a change of a, the next piece starts at the tip recomputed with the new a, not at the
// end of the last piece drawn.
void tst_SpiralTick::newCoefficientContinuesFromRecomputedTip()
{
    Plot plot;
    SpiralState state{800, 20, 0};
    for (int i = 0; i < 40; ++i)
        plot.tick(state);
    const QImage before = plot.bitmap().copy();
    state.a = 40;
    plot.tick(state);
    QCOMPARE(state.step, 41.0);

    // At 240 degrees the radius is about 84 for a = 20 and 168 for a = 40. A piece starting at the
    // old end, near (238, 361), would change pixels far outside the rectangle around (196, 433)
    // and (210, 445).
    const QPoint from = plot.point(40, 40);
    const QPoint to = plot.point(41, 40);
    const QRect piece = QRect(from, to).normalized().adjusted(-2, -2, 2, 2);
    const QRect changed = changedArea(before, plot.bitmap());
    QVERIFY(!changed.isEmpty());
    QVERIFY2(piece.contains(changed), "the piece must run between the tips for a = 40");
    QCOMPARE(plot.bitmap().pixel(from), black);
    QCOMPARE(plot.bitmap().pixel(to), black);
}

void tst_SpiralTick::hiddenPlotStillDraws()
{
    Plot plot(false);
    plot.image.hide();
    SpiralState state{30, 20, 0};
    for (int i = 0; i < 5; ++i)
        plot.tick(state);
    // The bitmap comes from the ticks alone, since a hidden widget gets no paint events.
    QVERIFY(plot.image.hasBitmap());
    QCOMPARE(plot.bitmap().pixel(plot.point(5, 20)), black);
}

void tst_SpiralTick::hugeCoefficientsRunWithoutTrouble_data()
{
    QTest::addColumn<double>("a");
    QTest::newRow("1e9") << 1e9;
    QTest::newRow("1e300") << 1e300;
    QTest::newRow("-1e300") << -1e300;
    QTest::newRow("infinite") << inf;
    QTest::newRow("negative infinite") << -inf;
}

// Every piece runs from the centre region out beyond the edge: each tick paints up to the edge.
void tst_SpiralTick::hugeCoefficientsRunWithoutTrouble()
{
    QFETCH(double, a);

    Plot plot;
    SpiralState state{inf, a, 0};
    for (int i = 0; i < 500; ++i)
        plot.tick(state);
    QCOMPARE(state.step, 500.0);
    const QImage &image = plot.bitmap();
    // One pixel less on each side, so what lies outside it is the outermost ring of the bitmap.
    const QRect inner = image.rect().adjusted(1, 1, -1, -1);
    int edgePixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            edgePixels += !inner.contains(x, y) && image.pixel(x, y) == black;
    QVERIFY(edgePixels > 0);
}

void tst_SpiralTick::tickRepaintsOnlyThePiece()
{
    Plot plot(false);
    PaintRecorder recorder;
    plot.image.installEventFilter(&recorder);
    plot.image.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot.image));

    SpiralState state{800, 20, 0};
    // Waits for the window's first painting and then discards it, so that it is not taken for the
    // work of the tick.
    QTRY_VERIFY(!recorder.painted.isEmpty());
    recorder.painted = {};
    plot.tick(state); // creates the bitmap: the whole area turns white
    QTRY_COMPARE(recorder.painted, QRegion(0, 0, 561, 577));

    for (int i = 0; i < 40; ++i) {
        recorder.painted = {};
        const QImage before = plot.bitmap().copy();
        plot.tick(state);
        QTRY_VERIFY(!recorder.painted.isEmpty());
        // The tick has already raised step, so its piece runs from step - 1 to step.
        const QRect piece
            = QRect(plot.point(state.step - 1, 20), plot.point(state.step, 20)).normalized();
        // Every pixel the piece changed, and no more than the piece and its pen around it.
        QVERIFY(recorder.painted.boundingRect().contains(changedArea(before, plot.bitmap())));
        // Allows 3 pixels on each side for the pen.
        QVERIFY(recorder.painted.boundingRect().width() <= piece.width() + 6);
        QVERIFY(recorder.painted.boundingRect().height() <= piece.height() + 6);
    }

    // A zero-length tick changes nothing and repaints nothing.
    state.fi = 6 * state.step;
    // With step at 41, fi is now 246 degrees, exactly the angle already drawn.
    recorder.painted = {};
    plot.tick(state);
    // The absence of a repaint can't be polled for, so the event loop runs for a while to deliver
    // one if it was requested.
    QTest::qWait(50);
    QVERIFY(recorder.painted.isEmpty());
}

QTEST_MAIN(tst_SpiralTick)
#include "tst_spiraltick.moc"
