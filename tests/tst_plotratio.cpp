// The plot's picture drawn at device resolution where a screen has more device pixels than plot
// pixels, or fewer: sharp, in the same places as at one device pixel per plot pixel, and drawn
// again sharp when the ratio changes.
#include "canvasplot.h"
#include "spiral.h"

#include <QTest>

#include <cmath>

namespace {

// Two 1-pixel lines across the middle of a 561 x 577 plot, one each way.
void drawAxes(CanvasPlot &plot)
{
    plot.drawLine(clYellow, 1, {551, 288}, {10, 288});
    plot.drawLine(clYellow, 1, {280, 567}, {280, 10});
}

// A picture with every kind of line the program draws: the axes, a spiral of 2-pixel pieces from
// the centre (a = 20, to 804 degrees) and one far line clipped at the edge.
void drawPicture(CanvasPlot &plot)
{
    drawAxes(plot);
    plot.area.setPen(clBlack, 2);
    for (int n = 0; n < 134; ++n) {
        plot.area.moveTo(SpiralPoint(n, 20, 280, 288));
        plot.area.lineTo(SpiralPoint(n + 1, 20, 280, 288));
    }
    plot.area.moveTo({40, 500});
    plot.area.lineTo({40 - (1 << 30), 500 + (1 << 29)});
}

// The ratios of common high-density screens.
void addRatioRows()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("125 %") << 1.25;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("200 %") << 2.0;
}

// Ink is yellow or black over at least half a pixel: both have no blue, white has all of it.
bool ink(QRgb pixel)
{
    return qBlue(pixel) < 128;
}

// Which device pixels show ink, in the device picture and in the logical one mapped onto the same
// device pixels (each device pixel showing the logical pixel under its middle).
struct InkMaps
{
    QSize size;
    QList<bool> device;
    QList<bool> logical;
};

InkMaps inkMaps(const QImage &device, const QImage &logical, qreal ratio)
{
    InkMaps maps{device.size(), {}, {}};
    for (int y = 0; y < device.height(); ++y) {
        for (int x = 0; x < device.width(); ++x) {
            maps.device << ink(device.pixel(x, y));
            const QPoint under(int((x + 0.5) / ratio), int((y + 0.5) / ratio));
            maps.logical << (logical.rect().contains(under) && ink(logical.pixel(under)));
        }
    }
    return maps;
}

// Device pixels of one map with no pixel of the other map within one device pixel.
int strays(const QList<bool> &from, const QList<bool> &to, QSize size)
{
    int count = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (!from[y * size.width() + x])
                continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    near = nx >= 0 && ny >= 0 && nx < size.width() && ny < size.height()
                        && to[ny * size.width() + nx];
                }
            count += !near;
        }
    }
    return count;
}

} // namespace

class tst_PlotRatio : public QObject
{
    Q_OBJECT

private slots:
    void deviceBitmapSize_data();
    void deviceBitmapSize();
    void samePlacesAsTheLogicalPicture_data();
    void samePlacesAsTheLogicalPicture();
    void spiralEdgeIsNotMadeOfBlocks();
    void axisIsAnEvenBand_data();
    void axisIsAnEvenBand();
    void ratioChangeDrawsAgain();
    void tooMuchDrawingIsRescaled();
    void fewerDevicePixelsThanPlotPixels_data();
    void fewerDevicePixelsThanPlotPixels();
};

void tst_PlotRatio::deviceBitmapSize_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("size");

    QTest::newRow("1") << 1.0 << QSize(561, 577);
    QTest::newRow("1.25: partly covered pixels count") << 1.25 << QSize(702, 722);
    QTest::newRow("2") << 2.0 << QSize(1122, 1154);
}

void tst_PlotRatio::deviceBitmapSize()
{
    QFETCH(qreal, ratio);
    QFETCH(QSize, size);

    CanvasPlot plot(QSize(561, 577), ratio);
    QCOMPARE(plot.image().size(), size);
    QCOMPARE(plot.image().devicePixelRatio(), ratio);
    QCOMPARE(plot.control.canvas().size(), QSize(561, 577));
}

void tst_PlotRatio::samePlacesAsTheLogicalPicture_data()
{
    addRatioRows();
}

// Every device pixel with ink lies within one device pixel of ink in the logical picture mapped to
// the device, and the other way round.
void tst_PlotRatio::samePlacesAsTheLogicalPicture()
{
    QFETCH(qreal, ratio);

    CanvasPlot logical;
    drawPicture(logical);
    CanvasPlot device(QSize(561, 577), ratio);
    drawPicture(device);

    const InkMaps maps = inkMaps(device.image(), logical.image(), ratio);
    QVERIFY(maps.device.count(true) > 1000);
    QCOMPARE(strays(maps.device, maps.logical, maps.size), 0);
    QCOMPARE(strays(maps.logical, maps.device, maps.size), 0);
}

// The picture magnified from ratio 1 would be made of uniform 2 x 2 blocks; drawn at ratio 2 the
// spiral's edge steps by single device pixels, with shades between ink and white.
void tst_PlotRatio::spiralEdgeIsNotMadeOfBlocks()
{
    CanvasPlot plot(QSize(561, 577), 2);
    drawPicture(plot);
    const QImage &image = plot.image();
    int inked = 0;
    int mixed = 0;
    QSet<QRgb> shades;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb block[] = {image.pixel(x, y), image.pixel(x + 1, y), image.pixel(x, y + 1),
                image.pixel(x + 1, y + 1)};
            if (std::none_of(std::begin(block), std::end(block), ink))
                continue;
            ++inked;
            mixed += std::any_of(
                std::begin(block), std::end(block), [&](QRgb p) { return p != block[0]; });
            for (QRgb p : block)
                shades << p;
        }
    }
    qInfo("%d of %d blocks with ink are not uniform; %lld colours", mixed, inked, shades.size());
    QVERIFY(mixed * 3 > inked);
    QVERIFY(shades.size() > 10);
}

void tst_PlotRatio::axisIsAnEvenBand_data()
{
    addRatioRows();
}

// Across its whole length, the horizontal axis has the same profile in every device column, and
// the vertical one in every device row; at a ratio of 2 the band is exactly the two device rows or
// columns of its logical pixel, in pure yellow.
void tst_PlotRatio::axisIsAnEvenBand()
{
    QFETCH(qreal, ratio);

    CanvasPlot plot(QSize(561, 577), ratio);
    drawAxes(plot);
    const QImage &image = plot.image();

    auto column = [&](int x) {
        QList<QRgb> profile;
        for (int y = qFloor(286 * ratio); y < qCeil(291 * ratio); ++y)
            profile << image.pixel(x, y);
        return profile;
    };
    auto row = [&](int y) {
        QList<QRgb> profile;
        for (int x = qFloor(278 * ratio); x < qCeil(283 * ratio); ++x)
            profile << image.pixel(x, y);
        return profile;
    };
    const QList<QRgb> across = column(qRound(20 * ratio));
    for (int x = qRound(12 * ratio); x < qRound(550 * ratio); ++x) {
        if (std::abs(x - 280.5 * ratio) > 2 * ratio)
            QCOMPARE(column(x), across);
    }
    const QList<QRgb> along = row(qRound(20 * ratio));
    for (int y = qRound(12 * ratio); y < qRound(566 * ratio); ++y) {
        if (std::abs(y - 288.5 * ratio) > 2 * ratio)
            QCOMPARE(row(y), along);
    }
    if (ratio == 2) {
        // Logical row 288 is device rows 576 and 577, column 280 device columns 560 and 561.
        const QList<QRgb> band
            = {qRgb(255, 255, 255), qRgb(255, 255, 0), qRgb(255, 255, 0), qRgb(255, 255, 255)};
        QCOMPARE(across.mid(576 - 572 - 1, 4), band);
        QCOMPARE(along.mid(560 - 556 - 1, 4), band);
    } else {
        QVERIFY(across.count(qRgb(255, 255, 255)) < across.size());
    }
}

// A plot moved to another ratio shows exactly what one drawn there from the start shows, and back
// at ratio 1 the exact bitmap again; the whole area repaints.
void tst_PlotRatio::ratioChangeDrawsAgain()
{
    CanvasPlot plot;
    drawPicture(plot);
    const QImage atOne = plot.image().copy();

    for (qreal ratio : {2.0, 1.25}) {
        plot.changed = {};
        plot.setRatio(ratio);
        QCOMPARE(plot.changed, QRect(0, 0, 561, 577));
        CanvasPlot fresh(QSize(561, 577), ratio);
        drawPicture(fresh);
        QCOMPARE(plot.image(), fresh.image());
    }
    plot.setRatio(1);
    QCOMPARE(plot.image(), atOne);
}

// Beyond what the plot keeps, the picture is rescaled instead, still in the right places.
void tst_PlotRatio::tooMuchDrawingIsRescaled()
{
    CanvasPlot plot;
    plot.area.setPen(clBlack, 2);
    plot.area.moveTo({100, 100});
    for (std::size_t i = 0; i < KeptDrawing::Limit; ++i)
        plot.area.lineTo(i % 2 ? PixelPoint{100, 100} : PixelPoint{120, 110});
    plot.area.lineTo({300, 400});

    plot.setRatio(2);
    QCOMPARE(plot.image().size(), QSize(1122, 1154));
    QCOMPARE(plot.image().devicePixelRatio(), 2.0);
    QVERIFY(ink(plot.image().pixel(220, 210)));
    QVERIFY(ink(plot.image().pixel(400, 500)));
    QVERIFY(!ink(plot.image().pixel(900, 300)));
}

QTEST_MAIN(tst_PlotRatio)
#include "tst_plotratio.moc"

void tst_PlotRatio::fewerDevicePixelsThanPlotPixels_data()
{
    QTest::addColumn<qreal>("ratio");
    // The presentation view on a screen of 800 x 600, and a font density of 72 dpi.
    QTest::newRow("87 %") << 0.873;
    QTest::newRow("75 %") << 0.75;
}

// A plot shown smaller than designed is drawn at its smaller size, every line where its plot pixel
// lies on the device: the axes cross at the centre's device pixel, the spiral's tip at its own.
void tst_PlotRatio::fewerDevicePixelsThanPlotPixels()
{
    QFETCH(qreal, ratio);

    CanvasPlot axes(QSize(561, 577), ratio);
    drawAxes(axes);
    const QImage &image = axes.image();
    QCOMPARE(image.size(), QSize(qCeil(561 * ratio), qCeil(577 * ratio)));
    // Each axis's most yellow device row or column, across the other's.
    auto inkiest = [&](bool rows) {
        int best = 0;
        for (int i = 0; i < (rows ? image.height() : image.width()); ++i) {
            const QRgb at
                = rows ? image.pixel(qRound(20 * ratio), i) : image.pixel(i, qRound(20 * ratio));
            const QRgb bestAt = rows ? image.pixel(qRound(20 * ratio), best)
                                     : image.pixel(best, qRound(20 * ratio));
            if (qBlue(at) < qBlue(bestAt))
                best = i;
        }
        return best;
    };
    QVERIFY2(std::abs(inkiest(true) + 0.5 - 288.5 * ratio) <= 1,
        qPrintable(QString::number(inkiest(true))));
    QVERIFY2(std::abs(inkiest(false) + 0.5 - 280.5 * ratio) <= 1,
        qPrintable(QString::number(inkiest(false))));
    // And the spiral's tip at its own.
    CanvasPlot picture(QSize(561, 577), ratio);
    drawPicture(picture);
    const PixelPoint tip = SpiralPoint(134, 20, 280, 288);
    bool near = false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            near = near
                || ink(
                    picture.image().pixel(qFloor(tip.x * ratio) + dx, qFloor(tip.y * ratio) + dy));
    QVERIFY(near);
}
