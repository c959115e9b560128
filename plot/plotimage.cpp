#include "plotimage.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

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
void PlotImage::paintEvent(QPaintEvent *)
{
    emit aboutToPaint();
    if (!m_canvas)
        return;
    const QImage &image = m_canvas->image();
    QPainter painter(this);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(image.size()) / devicePixelRatioF()), image);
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

void PlotImage::setOverlay(const PlotOverlay &overlay)
{
    std::vector<OverlayShape> shapes = ::overlayShapes(overlay, m_advances);
    const auto under = overPicture(shapes) - shapes.begin();
    m_underDrawn = m_underDrawn && overlay.thinnestLine == m_overlay.thinnestLine
        && under == overPicture(m_shapes) - m_shapes.begin()
        && std::equal(shapes.begin(), shapes.begin() + under, m_shapes.begin());
    m_overlay = overlay;
    m_shapes = std::move(shapes);
    update();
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
        painter.drawImage(QRectF(0, 0, width(), height()), underLayer());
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

void PlotImage::paintShapes(QPainter &painter, std::vector<OverlayShape>::const_iterator first,
    std::vector<OverlayShape>::const_iterator last) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(m_layoutScale, m_layoutScale);
    const qreal device = devicePixelRatioF() * m_layoutScale;
    const qreal thinnest = m_overlay.thinnestLine / device;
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
