#include "plotcanvas.h"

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

// Sets the pen and draws one line from `from` to `to`.
void drawLine(PlotCanvas &canvas, const QColor &color, int width, QPoint from, QPoint to)
{
    canvas.setPenColor(color);
    canvas.setPenWidth(width);
    canvas.moveTo(from);
    canvas.lineTo(to);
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
    void zeroLengthLinePaintsNothing_data();
    void zeroLengthLinePaintsNothing();
    void fillRectLeavesRightAndBottomEdge();
    void farLineIsClippedAtTheEdge_data();
    void farLineIsClippedAtTheEdge();
    void changedAreaCoversThePiece();
};

void tst_PlotCanvas::startsWhite()
{
    PlotCanvas canvas(QSize(561, 577));
    QCOMPARE(canvas.image().size(), QSize(561, 577));
    QVERIFY(paintedArea(canvas.image()).isNull());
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

    PlotCanvas canvas(QSize(21, 21));
    const QPoint from(10, 10);
    const QPoint to = from + delta;
    drawLine(canvas, Qt::black, width, from, to);

    QCOMPARE(canvas.image().pixel(from), black);
    QCOMPARE(canvas.image().pixel(to), width == 1 ? white : black);
    QCOMPARE(canvas.penPos(), to);
}

void tst_PlotCanvas::thinLineLeavesEndPixelAsItWas()
{
    PlotCanvas canvas(QSize(21, 21));
    drawLine(canvas, Qt::black, 2, {15, 10}, {16, 10});
    drawLine(canvas, Qt::yellow, 1, {2, 10}, {15, 10});
    QCOMPARE(canvas.image().pixel(14, 10), yellow);
    QCOMPARE(canvas.image().pixel(15, 10), black);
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

    PlotCanvas canvas(QSize(561, 577));
    drawLine(canvas, Qt::yellow, 1, from, to);
    QCOMPARE(paintedArea(canvas.image()), painted);
    for (int x = painted.left(); x <= painted.right(); ++x)
        for (int y = painted.top(); y <= painted.bottom(); ++y)
            QCOMPARE(canvas.image().pixel(x, y), yellow);
}

void tst_PlotCanvas::zeroLengthLinePaintsNothing_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("1-pixel pen") << 1;
    QTest::newRow("2-pixel pen") << 2;
}

void tst_PlotCanvas::zeroLengthLinePaintsNothing()
{
    QFETCH(int, width);

    PlotCanvas canvas(QSize(21, 21));
    int changes = 0;
    canvas.setChangedHandler([&](const QRect &) { ++changes; });
    drawLine(canvas, Qt::black, width, {10, 10}, {10, 10});
    QVERIFY(paintedArea(canvas.image()).isNull());
    QCOMPARE(changes, 0);
}

void tst_PlotCanvas::fillRectLeavesRightAndBottomEdge()
{
    PlotCanvas canvas(QSize(20, 20));
    canvas.setBrushColor(Qt::black);
    canvas.fillRect(3, 4, 10, 12);
    QCOMPARE(paintedArea(canvas.image()), QRect(QPoint(3, 4), QPoint(9, 11)));

    // Filling white over everything, as New input does, wipes every pixel.
    canvas.setBrushColor(Qt::white);
    canvas.fillRect(0, 0, 20, 20);
    QVERIFY(paintedArea(canvas.image()).isNull());
}

void tst_PlotCanvas::farLineIsClippedAtTheEdge_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QPoint>("far");
    QTest::addColumn<QPoint>("edge");

    const int bound = 1 << 30;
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

void tst_PlotCanvas::farLineIsClippedAtTheEdge()
{
    QFETCH(int, width);
    QFETCH(QPoint, far);
    QFETCH(QPoint, edge);

    PlotCanvas canvas(QSize(561, 577));
    drawLine(canvas, Qt::black, width, {280, 288}, far);
    QCOMPARE(canvas.image().pixel(edge), black);
    // Back from the far point to the centre: the far start is outside, the line still reaches the
    // edge.
    PlotCanvas back(QSize(561, 577));
    drawLine(back, Qt::black, width, far, {280, 288});
    QCOMPARE(back.image().pixel(edge), black);
}

void tst_PlotCanvas::changedAreaCoversThePiece()
{
    PlotCanvas canvas(QSize(561, 577));
    QRect changed;
    canvas.setChangedHandler([&](const QRect &area) { changed |= area; });
    drawLine(canvas, Qt::black, 2, {280, 288}, {289, 281});
    const QRect painted = paintedArea(canvas.image());
    QVERIFY(changed.contains(painted));
    QVERIFY(changed.width() <= 14 && changed.height() <= 12);

    changed = {};
    canvas.lineTo({280 + (1 << 30), 281 - (1 << 30)});
    QVERIFY(!changed.isEmpty());
    QVERIFY(canvas.image().rect().contains(changed));
    QVERIFY(changed.contains(paintedArea(canvas.image()) & QRect(289, 0, 272, 283)));
}

QTEST_MAIN(tst_PlotCanvas)
#include "tst_plotcanvas.moc"
