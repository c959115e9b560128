// The pixels a line and a fill paint in the window's bitmap at one device pixel per plot pixel,
// in every direction a line can run: the core's exact picture, as the window shows it.
#include "canvasplot.h"

#include <QTest>

namespace {

const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);
const QRgb yellow = qRgb(255, 255, 0);

QRect paintedArea(const QImage &image)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != white)
                area |= QRect(x, y, 1, 1);
    return area;
}

} // namespace

class tst_PlotCanvas : public QObject
{
    Q_OBJECT

private slots:
    void startsWhite();
    void lineEnds_data();
    void lineEnds();
    void thinLineLeavesEndPixelAsItWas();
    void axisPixels_data();
    void axisPixels();
    void fillRectLeavesRightAndBottomEdge();
    void farLineIsClippedAtTheEdge_data();
    void farLineIsClippedAtTheEdge();
    void changedAreaCoversThePiece();
};

void tst_PlotCanvas::startsWhite()
{
    CanvasPlot plot;
    QCOMPARE(plot.image().size(), QSize(561, 577));
    QVERIFY(paintedArea(plot.image()).isNull());
}

void tst_PlotCanvas::lineEnds_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QPoint>("delta");

    const QPoint deltas[] = {{7, 0}, {-7, 0}, {0, 7}, {0, -7}, {7, 7}, {-7, -7}, {7, -7}, {-7, 7},
        {7, 3}, {-7, -3}, {3, 7}, {-3, -7}, {-7, 3}, {3, -7}, {1, 0}, {0, -1}};
    for (int width : {1, 2})
        for (QPoint d : deltas)
            QTest::addRow("width %d towards (%d, %d)", width, d.x(), d.y()) << width << d;
}

// Whichever way a line runs, its start pixel is painted; a 1-pixel line leaves its end pixel, a
// 2-pixel line with round ends covers it.
void tst_PlotCanvas::lineEnds()
{
    QFETCH(int, width);
    QFETCH(QPoint, delta);

    CanvasPlot plot(QSize(21, 21));
    const QPoint from(10, 10);
    const QPoint to = from + delta;
    plot.drawLine(clBlack, width, {from.x(), from.y()}, {to.x(), to.y()});

    QCOMPARE(plot.image().pixel(from), black);
    QCOMPARE(plot.image().pixel(to), width == 1 ? white : black);
}

void tst_PlotCanvas::thinLineLeavesEndPixelAsItWas()
{
    CanvasPlot plot(QSize(21, 21));
    plot.drawLine(clBlack, 2, {15, 10}, {16, 10});
    plot.drawLine(clYellow, 1, {2, 10}, {15, 10});
    QCOMPARE(plot.image().pixel(14, 10), yellow);
    QCOMPARE(plot.image().pixel(15, 10), black);
}

void tst_PlotCanvas::axisPixels_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("painted");

    QTest::newRow("horizontal axis, drawn right to left")
        << QPoint(551, 288) << QPoint(10, 288) << QRect(QPoint(11, 288), QPoint(551, 288));
    QTest::newRow("vertical axis, drawn bottom to top")
        << QPoint(280, 567) << QPoint(280, 10) << QRect(QPoint(280, 11), QPoint(280, 567));
    QTest::newRow("left to right")
        << QPoint(10, 288) << QPoint(551, 288) << QRect(QPoint(10, 288), QPoint(550, 288));
}

void tst_PlotCanvas::axisPixels()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRect, painted);

    CanvasPlot plot;
    plot.drawLine(clYellow, 1, {from.x(), from.y()}, {to.x(), to.y()});
    QCOMPARE(paintedArea(plot.image()), painted);
    for (int x = painted.left(); x <= painted.right(); ++x)
        for (int y = painted.top(); y <= painted.bottom(); ++y)
            QCOMPARE(plot.image().pixel(x, y), yellow);
}

void tst_PlotCanvas::fillRectLeavesRightAndBottomEdge()
{
    CanvasPlot plot(QSize(20, 20));
    plot.area.setBrush(clBlack);
    plot.area.fillRect(3, 4, 10, 12);
    QCOMPARE(paintedArea(plot.image()), QRect(QPoint(3, 4), QPoint(9, 11)));

    // Filling white over everything, as New input does, wipes every pixel.
    plot.area.setBrush(clWhite);
    plot.area.fillRect(0, 0, 20, 20);
    QVERIFY(paintedArea(plot.image()).isNull());
}

void tst_PlotCanvas::farLineIsClippedAtTheEdge_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QPoint>("far");
    QTest::addColumn<QPoint>("edge");

    const int bound = OffsetBound;
    for (int width : {1, 2}) {
        QTest::addRow("width %d far right", width)
            << width << QPoint(280 + bound, 288) << QPoint(560, 288);
        QTest::addRow("width %d far up", width)
            << width << QPoint(280, 288 - bound) << QPoint(280, 0);
        QTest::addRow("width %d far down-left diagonal", width)
            << width << QPoint(280 - bound, 288 + bound) << QPoint(0, 568);
        QTest::addRow("width %d just outside", width)
            << width << QPoint(600, 288) << QPoint(560, 288);
    }
}

// The plot hands the bitmap only the part of a far line near it; painted, it reaches the edge.
void tst_PlotCanvas::farLineIsClippedAtTheEdge()
{
    QFETCH(int, width);
    QFETCH(QPoint, far);
    QFETCH(QPoint, edge);

    CanvasPlot plot;
    plot.drawLine(clBlack, width, {280, 288}, {far.x(), far.y()});
    QCOMPARE(plot.image().pixel(edge), black);
    // Back from the far point to the centre: the far start is outside, the line still reaches the
    // edge.
    CanvasPlot back;
    back.drawLine(clBlack, width, {far.x(), far.y()}, {280, 288});
    QCOMPARE(back.image().pixel(edge), black);
}

void tst_PlotCanvas::changedAreaCoversThePiece()
{
    CanvasPlot plot;
    plot.changed = {};
    plot.drawLine(clBlack, 2, {280, 288}, {289, 281});
    const QRect painted = paintedArea(plot.image());
    QVERIFY(plot.changed.contains(painted));
    QVERIFY(plot.changed.width() <= 14 && plot.changed.height() <= 12);

    plot.changed = {};
    const QImage before = plot.image().copy();
    plot.area.lineTo({280 + OffsetBound, 281 - OffsetBound});
    plot.repainted();
    QVERIFY(!plot.changed.isEmpty());
    QVERIFY(plot.image().rect().contains(plot.changed));
    // Every pixel the far line changed, up to the edge.
    QRect changedPixels;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != plot.image().pixel(x, y))
                changedPixels |= QRect(x, y, 1, 1);
    QCOMPARE(changedPixels.right(), 560);
    QVERIFY(plot.changed.contains(changedPixels));
}

QTEST_MAIN(tst_PlotCanvas)
#include "tst_plotcanvas.moc"
