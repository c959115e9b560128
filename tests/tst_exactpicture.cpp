// The core's exact picture beside the desktop's bitmap at one device pixel per plot pixel as
// QPainter painted it before that picture was the core's: the same drawings, by the program's own
// rules, pixel for pixel.
#include "exactpicture.h"
#include "inputcommands.h"
#include "plotarea.h"
#include "spiraltick.h"

#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

struct Fields : InputFields
{
    std::string angle;
    std::string coefficient;

    std::string text(Field field) const override
    {
        return field == Field::Angle ? angle : coefficient;
    }
    void setText(Field field, std::string_view text) override
    {
        (field == Field::Angle ? angle : coefficient) = std::string(text);
    }
    void setFocus(Field) override { }
    void selectText(Field) override { }
};

// The desktop's bitmap as it was painted at one device pixel per plot pixel before its picture
// was the core's: each operation the plot area hands a front end, through QPainter without
// antialiasing, a 1-pixel line's start pixel painted and its end pixel given back its colour, as
// QPainter leaves out whichever end comes last in its own drawing order.
void paintAsQPainterDid(QImage &image, const PlotOperation &op)
{
    const QColor colour = QColor::fromRgb(op.colour);
    const QPointF from(op.from.x, op.from.y);
    const QPointF to(op.to.x, op.to.y);
    if (op.kind == PlotOperation::Fill) {
        QPainter(&image).fillRect(QRectF(from, to), colour);
        return;
    }
    const bool thin = op.width <= 1;
    const bool endInside = thin && image.rect().contains(to.toPoint());
    const QRgb endColour = endInside ? image.pixel(to.toPoint()) : 0;
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(
            colour, op.width, Qt::SolidLine, thin ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(QLineF(from, to));
    }
    if (thin && image.rect().contains(from.toPoint()))
        image.setPixel(from.toPoint(), colour.rgb());
    if (endInside)
        image.setPixel(to.toPoint(), endColour);
}

// A plot device at one device pixel per plot pixel that shows nothing.
struct Unshown : PlotDevice
{
    QSize size;
    PixelSize clientSize() const override { return {size.width(), size.height()}; }
    double ratio() const override { return 1; }
    void makeBitmap(PixelSize, double, bool) override { }
    void showPicture(const ExactPicture &, PixelRect) override { }
    void paint(const PlotOperation &, double) override { }
    void setVisible(bool) override { }
    void refresh() override { }
};

// The core's picture beside the desktop's bitmap of before, painted from the operations the plot
// area kept for a front end since its last whole fill.
struct BothPictures
{
    Unshown device;
    PlotArea area{device};
    QSize size;

    explicit BothPictures(QSize size = {561, 577})
        : size(size)
    {
        device.size = size;
        area.moveTo({0, 0});
    }

    void drawLine(Colour colour, int width, PixelPoint from, PixelPoint to)
    {
        area.setPen(colour, width);
        area.moveTo(from);
        area.lineTo(to);
    }

    // The pixels that differ.
    QList<QPoint> differences() const
    {
        QImage before(size, QImage::Format_RGB32);
        before.fill(Qt::white);
        for (const PlotOperation &op : area.keptDrawing().operations())
            paintAsQPainterDid(before, op);
        const ExactPicture &picture = area.picture();
        QList<QPoint> found;
        for (int y = 0; y < before.height(); ++y) {
            for (int x = 0; x < before.width(); ++x) {
                const Colour c = ExactPicture::colourOf(picture.pixel(x, y));
                if (before.pixel(x, y) != QColor::fromRgb(c).rgb())
                    found << QPoint(x, y);
            }
        }
        return found;
    }
};

struct Piece
{
    PixelPoint from;
    PixelPoint to;
};

// OK's texts typed in after New input, OK run to its end, and the ticks: all of them until the
// spiral is complete when `ticks` is -1. Returns the pieces of the spiral.
QList<Piece> drawSpiral(PlotArea &area, const OkTexts &texts, int ticks)
{
    SpiralState state;
    Fields fields;
    replayCommand(state, fields, area, texts);
    OkCommand ok(state, fields, area);
    while (ok.resume()) { }
    QList<Piece> pieces;
    const PixelPoint centre = plotCentre(area);
    for (int i = 0; ticks < 0 ? piecesRemain(state) : i < ticks; ++i) {
        const PixelPoint from = SpiralPoint(state.step, state.a, centre.x, centre.y);
        spiralTick(state, area);
        pieces << Piece{from, SpiralPoint(state.step, state.a, centre.x, centre.y)};
    }
    return pieces;
}

// Whether the plot area cut the line short for the desktop: an end point beyond the margin of the
// pen's width and a pixel round the bitmap. The desktop then draws the part in the margin from a
// point it computed in floating point, kept as a float and rounded to 1/64 of a pixel.
bool cutShort(const Piece &line, int width, QSize size)
{
    const int margin = width + 1;
    auto outside = [&](PixelPoint p) {
        return p.x < -margin || p.y < -margin || p.x > size.width() + margin
            || p.y > size.height() + margin;
    };
    return outside(line.from) || outside(line.to);
}

// How far a pixel's middle lies from the line through the segment's end points, in pixels.
double distanceFromLine(QPoint pixel, const Piece &line)
{
    const double dx = double(line.to.x) - line.from.x;
    const double dy = double(line.to.y) - line.from.y;
    const double cx = pixel.x() + 0.5 - line.from.x;
    const double cy = pixel.y() + 0.5 - line.from.y;
    return std::abs(cx * dy - cy * dx) / std::hypot(dx, dy);
}

} // namespace

class tst_ExactPicture : public QObject
{
    Q_OBJECT

private slots:
    void spirals_data();
    void spirals();
    void lines_data();
    void lines();
    void randomLines_data();
    void randomLines();
    void fills();
};

void tst_ExactPicture::spirals_data()
{
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("coefficient");
    QTest::addColumn<int>("ticks");

    QTest::newRow("800 and 20") << "800"
                                << "20" << -1;
    QTest::newRow("6 and 20") << "6"
                              << "20" << -1;
    QTest::newRow("-100 and 20: the axes only") << "-100"
                                                << "20" << -1;
    QTest::newRow("360 and -10") << "360"
                                 << "-10" << -1;
    QTest::newRow("60 and 0") << "60"
                              << "0" << -1;
    QTest::newRow("800 and 0.5") << "800"
                                 << "0.5" << -1;
    QTest::newRow("endless, a = 20, 2000 ticks") << "1e5120"
                                                 << "20" << 2000;
    QTest::newRow("endless, a = -3.7, 2000 ticks") << "1e5120"
                                                   << "-3.7" << 2000;
    QTest::newRow("endless, a = 1e6, 6 ticks") << "1e5120"
                                               << "1e6" << 6;
    QTest::newRow("endless, a = 1e9, 6 ticks") << "1e5120"
                                               << "1e9" << 6;
    QTest::newRow("endless, a = -1e300, 6 ticks") << "1e5120"
                                                  << "-1e300" << 6;
}

// Equal, but where the plot area cut a piece short: there the desktop's outline follows the cut
// piece, whose end in the margin lies off the true line by up to about a hundredth of a pixel (a
// float, then rounded to 1/64 of a pixel), and a pixel whose middle lies that close to the pen's
// edge may come out either way. Those are listed.
void tst_ExactPicture::spirals()
{
    QFETCH(QString, angle);
    QFETCH(QString, coefficient);
    QFETCH(int, ticks);

    BothPictures both;
    const QList<Piece> pieces
        = drawSpiral(both.area, {angle.toStdString(), coefficient.toStdString()}, ticks);
    for (const QPoint pixel : both.differences()) {
        const auto cut = std::find_if(pieces.begin(), pieces.end(), [&](const Piece &piece) {
            return cutShort(piece, 2, both.size)
                && std::abs(distanceFromLine(pixel, piece) - 1) < 0.02;
        });
        QVERIFY2(cut != pieces.end(),
            qPrintable(QString("(%1, %2) differs").arg(pixel.x()).arg(pixel.y())));
        qInfo("(%d, %d) differs, %.7f from the piece from (%d, %d) to (%d, %d), cut short",
            pixel.x(), pixel.y(), distanceFromLine(pixel, *cut), cut->from.x, cut->from.y,
            cut->to.x, cut->to.y);
    }
}

void tst_ExactPicture::lines_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");

    // Short ones from the middle in every octant and on the axes and diagonals, and long and
    // shallow ones across the plot, each either way.
    const QPoint middle(280, 288);
    const QPoint deltas[] = {{7, 3}, {3, 7}, {-3, 7}, {-7, 3}, {-7, -3}, {-3, -7}, {3, -7}, {7, -3},
        {1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {2, 1}, {29, 11},
        {-17, 23}, {30, -30}, {-5, -26}};
    const QPair<QPoint, QPoint> long_[] = {{{0, 0}, {560, 576}}, {{10, 20}, {550, 27}},
        {{3, 570}, {559, 5}}, {{20, 1}, {27, 575}}, {{555, 10}, {2, 300}}, {{200, 0}, {390, 576}},
        {{0, 288}, {560, 289}}, {{280, 0}, {281, 576}}, {{17, 400}, {544, 139}},
        {{500, 560}, {31, 3}}, {{0, 5}, {560, 5}}, {{-1, -1}, {561, 577}}, {{561, 0}, {-1, 577}}};
    for (int width : {1, 2}) {
        for (QPoint d : deltas) {
            QTest::addRow("width %d, (%d, %d) from the middle", width, d.x(), d.y())
                << width << middle << middle + d;
        }
        for (const auto &[a, b] : long_) {
            QTest::addRow("width %d, (%d, %d) to (%d, %d)", width, a.x(), a.y(), b.x(), b.y())
                << width << a << b;
            QTest::addRow("width %d, (%d, %d) to (%d, %d)", width, b.x(), b.y(), a.x(), a.y())
                << width << b << a;
        }
    }
}

// Over a fill and a line of the other colour, so that the end pixel a thin line leaves shows.
void tst_ExactPicture::lines()
{
    QFETCH(int, width);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);

    BothPictures both;
    both.area.setBrush(clYellow);
    both.area.fillRect(to.x() - 3, to.y() - 3, to.x() + 4, to.y() + 4);
    both.drawLine(clBlack, width, {from.x(), from.y()}, {to.x(), to.y()});
    QCOMPARE(both.differences(), QList<QPoint>());
}

void tst_ExactPicture::randomLines_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("length");
    QTest::addColumn<QSize>("size");

    for (int width : {1, 2}) {
        QTest::addRow("width %d, short, in the plot", width) << width << 40 << QSize(561, 577);
        QTest::addRow("width %d, long, in the plot", width) << width << 700 << QSize(561, 577);
        QTest::addRow("width %d, across a small plot", width) << width << 90 << QSize(60, 50);
    }
}

// Many lines over one another in both colours, with end points in the plot and in the margin round
// it that reaches the desktop's rasteriser uncut (a pixel for a thin pen, more for a wide one).
void tst_ExactPicture::randomLines()
{
    QFETCH(int, width);
    QFETCH(int, length);
    QFETCH(QSize, size);

    bool given = false;
    unsigned seed = qEnvironmentVariable("SPIRALA_SEED").toUInt(&given);
    if (!given)
        seed = std::random_device()();
    qInfo("seed %u (SPIRALA_SEED=%u repeats the run)", seed, seed);
    std::mt19937 random(seed);
    const int margin = width == 1 ? 1 : 3;
    auto coordinate
        = [&](int extent) { return int(random() % unsigned(extent + 2 * margin + 1)) - margin; };
    BothPictures both(size);
    for (int i = 0; i < 400; ++i) {
        const QPoint from(coordinate(size.width()), coordinate(size.height()));
        const QPoint to = from
            + QPoint(int(random() % unsigned(2 * length + 1)) - length,
                int(random() % unsigned(2 * length + 1)) - length);
        if (to.x() < -margin || to.y() < -margin || to.x() > size.width() + margin
            || to.y() > size.height() + margin)
            continue;
        both.drawLine(i % 3 ? clBlack : clYellow, width, {from.x(), from.y()}, {to.x(), to.y()});
    }
    QCOMPARE(both.differences(), QList<QPoint>());
}

void tst_ExactPicture::fills()
{
    BothPictures both;
    PlotArea &area = both.area;
    area.setBrush(clBlack);
    area.fillRect(3, 4, 10, 12);
    area.setBrush(clYellow);
    area.fillRect(-20, 500, 40, 700);
    area.fillRect(540, -5, 600, 3);
    area.setBrush(clBlack);
    area.fillRect(100, 100, 100, 200);
    QCOMPARE(both.differences(), QList<QPoint>());
    area.setBrush(clWhite);
    area.fillRect(0, 0, 561, 577);
    QCOMPARE(both.differences(), QList<QPoint>());
}

QTEST_GUILESS_MAIN(tst_ExactPicture)
#include "tst_exactpicture.moc"
