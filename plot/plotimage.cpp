#include "plotimage.h"

#include "clipsegment.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Screen readers announce the plot as a picture, with its description, rather than as an empty
// pane.
QAccessibleInterface *plotAccessibility(const QString &className, QObject *object)
{
    if (className == QLatin1String("PlotImage") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

// The shapes under the picture come first.
std::vector<OverlayShape>::const_iterator overPicture(const std::vector<OverlayShape> &shapes)
{
    return std::find_if_not(
        shapes.begin(), shapes.end(), [](const OverlayShape &s) { return s.underPicture; });
}

} // namespace

PlotImage::PlotImage(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StaticContents);
    static const bool installed = (QAccessible::installFactory(plotAccessibility), true);
    Q_UNUSED(installed);
}

PlotImage::~PlotImage() = default;

PixelSize PlotImage::clientSize() const
{
    return {qRound(width() / m_layoutScale), qRound(height() / m_layoutScale)};
}

void PlotImage::setLayoutScale(qreal scale)
{
    if (scale == m_layoutScale)
        return;
    m_layoutScale = scale;
    m_underDrawn = false;
    update();
}

void PlotImage::makeBitmap(PixelSize size, double ratio, bool rescale)
{
    if (rescale && m_canvas)
        m_canvas->rescale(ratio);
    else
        m_canvas = std::make_unique<PlotCanvas>(QSize(size.width, size.height), ratio);
    update();
}

void PlotImage::showPicture(const ExactPicture &picture, PixelRect changed)
{
    m_canvas->show(picture, changed);
    updatePlot(QRect(
        QPoint(changed.left, changed.top), QPoint(changed.right, changed.bottom) - QPoint(1, 1)));
}

void PlotImage::paint(const PlotOperation &op, double thinnest)
{
    updatePlot(m_canvas->paint(op, thinnest));
}

// An area of plot pixels repainted where it shows on the control.
void PlotImage::updatePlot(const QRect &area)
{
    const QRectF scaled(area.topLeft() * m_layoutScale, area.size() * m_layoutScale);
    update(scaled.toAlignedRect());
}

// The bitmap's device pixels go one to one onto the screen's. Where the screen's ratio is no
// longer the bitmap's (the window has moved to another screen, or the screen's density has
// changed), the picture is first drawn again at the screen's.
void PlotImage::paintEvent(QPaintEvent *event)
{
    emit aboutToPaint();
    if (!m_canvas)
        return;
    const QImage &image = m_canvas->image();
    QPainter painter(this);
    // Each part painted again, in whole device pixels, one to one.
    const qreal ratio = devicePixelRatioF();
    for (const QRect &area : event->region()) {
        const QRect pixels = QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio)
                                 .toAlignedRect()
                                 .intersected(image.rect());
        painter.drawImage(QRectF(QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio),
            image, pixels);
    }
    paintOverlay(painter);
}

// Only the left button marks: the right one opens the plot's menu.
void PlotImage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPointF at = event->position() / m_layoutScale;
    emit pressedAt({float(at.x()), float(at.y())});
}

// Where only shapes over the picture change, as the tip's radius, its dot and the read-out do on
// every tick of a spiral beyond the plot, only where they were and are is painted again. Not over
// a scaled layout, as in the presentation view: there Qt's antialiased lines come out a shade
// different where only a part is painted, and the overlay is painted whole.
void PlotImage::setOverlay(const PlotOverlay &overlay)
{
    std::vector<OverlayShape> shapes = ::overlayShapes(overlay, m_advances);
    const auto under = overPicture(shapes) - shapes.begin();
    const bool sameUnder = overlay.thinnestLine == m_overlay.thinnestLine
        && under == overPicture(m_shapes) - m_shapes.begin()
        && std::equal(shapes.begin(), shapes.begin() + under, m_shapes.begin());
    m_underDrawn = m_underDrawn && sameUnder;
    if (sameUnder && m_layoutScale == 1)
        update(changedArea(m_shapes, shapes) + changedArea(shapes, m_shapes));
    else
        update();
    m_overlay = overlay;
    m_shapes = std::move(shapes);
}

// The control's pixels covered by the shapes over the picture in `shapes` that `others` does not
// hold as they are.
QRegion PlotImage::changedArea(
    const std::vector<OverlayShape> &shapes, const std::vector<OverlayShape> &others) const
{
    QRegion area;
    const auto kept = overPicture(others);
    for (auto shape = overPicture(shapes); shape != shapes.end(); ++shape) {
        if (std::find(kept, others.end(), *shape) == others.end())
            area += shapeArea(*shape);
    }
    return area;
}

// The control's pixels a shape may touch, antialiasing included: a line as a chain of short
// pieces, so that a slanting one covers little besides, and only as far as the control reaches.
QRegion PlotImage::shapeArea(const OverlayShape &shape) const
{
    QRegion area;
    const auto add = [&](const QRectF &plotPixels, qreal margin) {
        const QRectF box = plotPixels.adjusted(-margin, -margin, margin, margin);
        area += QRectF(box.topLeft() * m_layoutScale, box.size() * m_layoutScale).toAlignedRect();
    };
    const PlotPoint first = shape.points.front();
    const QPointF at(first.x, first.y);
    const qreal stroke = std::max<qreal>(shape.width, thinnestLine());
    switch (shape.kind) {
    case OverlayShape::Circle:
        add(QRectF(at, at), shape.radius + stroke / 2 + 2);
        break;
    case OverlayShape::Dot:
        add(QRectF(at, at), shape.radius + 2);
        break;
    case OverlayShape::Text: {
        // An unboxed text is set in the middle of a line twice its size high.
        TextBox box = textBox(shape);
        if (!shape.boxed) {
            box.top = first.y - shape.textSize;
            box.bottom = first.y + shape.textSize;
        }
        add(QRectF(QPointF(box.left, box.top), QPointF(box.right, box.bottom)), 2);
        break;
    }
    case OverlayShape::Box:
        add(QRectF(at, QPointF(shape.points.back().x, shape.points.back().y)), 2);
        break;
    case OverlayShape::Line: {
        // Only the part within the control shows: a far tip's radius is cut at its edge.
        const QSizeF plot = QSizeF(size()) / m_layoutScale;
        constexpr qreal Piece = 16;
        for (std::size_t i = 1; i < shape.points.size(); ++i) {
            const PlotPoint from = shape.points[i - 1];
            const PlotPoint to = shape.points[i];
            Segment piece{from.x, from.y, to.x, to.y};
            if (!clipSegment(piece, 0, 0, plot.width(), plot.height()))
                continue;
            const QLineF line(piece.x0, piece.y0, piece.x1, piece.y1);
            const int pieces = std::max(1, int(std::ceil(line.length() / Piece)));
            for (int p = 0; p < pieces; ++p) {
                add(QRectF(line.pointAt(qreal(p) / pieces), line.pointAt(qreal(p + 1) / pieces))
                        .normalized(),
                    stroke / 2 + 2);
            }
        }
        break;
    }
    }
    return area;
}

double PlotImage::Advances::measure(std::string_view text, double size)
{
    return QFontMetricsF(m_image.textFont(size))
        .horizontalAdvance(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

QFont PlotImage::textFont(double size) const
{
    QFont font = this->font();
    font.setPixelSize(qRound(size));
    return font;
}

// The core's shapes in the plot's own pixels, scaled as the picture is. The shapes under the
// picture darken only what is lighter than they are, the picture's white, so that they lie under
// the spiral and the axes: they are drawn once into a layer of their own, at the screen's
// resolution, which each paint lays over the picture so, since they change far more rarely than
// the picture does and darkening shape by shape is slow. No line is thinner than the overlay asks
// for.
void PlotImage::paintOverlay(QPainter &painter)
{
    if (m_shapes.empty())
        return;
    const auto over = overPicture(m_shapes);
    if (over != m_shapes.begin()) {
        painter.setCompositionMode(QPainter::CompositionMode_Darken);
        // One to one, as the picture is.
        const QImage &layer = underLayer();
        painter.drawImage(
            QRectF(QPointF(0, 0), QSizeF(layer.size()) / layer.devicePixelRatio()), layer);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    paintShapes(painter, over, m_shapes.end());
}

const QImage &PlotImage::underLayer()
{
    const qreal ratio = devicePixelRatioF();
    const QSize size = (QSizeF(this->size()) * ratio).toSize();
    if (m_underDrawn && m_under.size() == size && m_under.devicePixelRatio() == ratio)
        return m_under;
    // Scaled by the painter itself, as the canvas is: QPainter takes an image's own ratio only
    // where that is above 1.
    m_under = QImage(size, QImage::Format_ARGB32_Premultiplied);
    m_under.fill(Qt::transparent);
    {
        QPainter layer(&m_under);
        layer.scale(ratio, ratio);
        layer.setCompositionMode(QPainter::CompositionMode_Darken);
        paintShapes(layer, m_shapes.begin(), overPicture(m_shapes));
    }
    m_under.setDevicePixelRatio(ratio);
    m_underDrawn = true;
    return m_under;
}

// The thinnest line the overlay asks for, in the plot's pixels.
qreal PlotImage::thinnestLine() const
{
    return m_overlay.thinnestLine / (devicePixelRatioF() * m_layoutScale);
}

void PlotImage::paintShapes(QPainter &painter, std::vector<OverlayShape>::const_iterator first,
    std::vector<OverlayShape>::const_iterator last) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(m_layoutScale, m_layoutScale);
    const qreal thinnest = thinnestLine();
    for (auto shape = first; shape != last; ++shape)
        paintShape(painter, *shape, thinnest);
    painter.restore();
}

void PlotImage::paintShape(QPainter &painter, const OverlayShape &shape, qreal thinnest) const
{
    const QColor colour = QColor::fromRgb(shape.colour);
    const QPointF at(shape.points.front().x, shape.points.front().y);
    switch (shape.kind) {
    case OverlayShape::Circle:
        painter.setPen(QPen(colour, std::max<qreal>(shape.width, thinnest)));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at, shape.radius, shape.radius);
        break;
    case OverlayShape::Line: {
        QPen pen(colour, std::max<qreal>(shape.width, thinnest));
        // Qt counts a dash pattern in pen widths.
        if (!shape.dashes.empty()) {
            QList<qreal> dashes;
            for (const float length : shape.dashes)
                dashes << length / pen.widthF();
            pen.setDashPattern(dashes);
            pen.setCapStyle(Qt::FlatCap);
        }
        painter.setPen(pen);
        QPolygonF line;
        for (const PlotPoint &p : shape.points)
            line << QPointF(p.x, p.y);
        painter.drawPolyline(line);
        break;
    }
    case OverlayShape::Dot:
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(at, shape.radius, shape.radius);
        break;
    case OverlayShape::Text:
        paintText(painter, shape);
        break;
    case OverlayShape::Box: {
        const PlotPoint end = shape.points.back();
        QColor fill = QColor::fromRgb(shape.boxColour);
        fill.setAlphaF(shape.boxOpacity);
        painter.fillRect(QRectF(at, QPointF(end.x, end.y)), fill);
        break;
    }
    }
}

void PlotImage::paintText(QPainter &painter, const OverlayShape &shape) const
{
    painter.setFont(textFont(shape.textSize));
    const QString text = QString::fromStdString(shape.text);
    const QPointF at(shape.points.front().x, shape.points.front().y);
    if (!shape.boxed) {
        painter.setPen(QColor::fromRgb(shape.colour));
        QRectF box(0, 0, 400, 2 * shape.textSize);
        box.moveCenter(at);
        painter.drawText(box, Qt::AlignCenter, text);
        return;
    }
    const QRectF box(
        at, QSizeF(shape.advance + 2 * shape.boxPadding, BoxLineHeight * shape.textSize));
    QColor background = QColor::fromRgb(shape.boxColour);
    background.setAlphaF(shape.boxOpacity);
    painter.fillRect(box, background);
    painter.setPen(QColor::fromRgb(shape.colour));
    painter.drawText(
        box.adjusted(shape.boxPadding, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}
