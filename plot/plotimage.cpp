#include "plotimage.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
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

// Where only the tip's position has moved, as it does on every tick of a spiral beyond the plot,
// only what it covered and what it covers now are painted again. Not over a scaled layout, as in
// the presentation view: there Qt's antialiased lines come out a shade different where only a part
// is painted, and the overlay is painted whole.
void PlotImage::setOverlay(const PlotOverlay &overlay)
{
    if (m_layoutScale == 1 && sameGrid(overlay, m_overlay))
        update(positionArea(m_overlay) + positionArea(overlay));
    else
        update();
    m_overlay = overlay;
}

// Everything of the overlay but the tip's position.
bool PlotImage::sameGrid(const PlotOverlay &a, const PlotOverlay &b)
{
    return a.centre == b.centre && a.grid == b.grid && a.circles == b.circles && a.rays == b.rays
        && a.labels == b.labels && a.thinnestLine == b.thinnestLine;
}

qreal PlotImage::thinnestLine(const PlotOverlay &overlay) const
{
    return std::max<qreal>(1, overlay.thinnestLine / (devicePixelRatioF() * m_layoutScale));
}

QFont PlotImage::readoutFont() const
{
    QFont font = this->font();
    font.setPixelSize(int(ReadoutTextSize));
    return font;
}

QRectF PlotImage::readoutBox(const QString &text) const
{
    const QFontMetricsF metrics(readoutFont());
    return QRectF(ReadoutMargin, ReadoutMargin, metrics.horizontalAdvance(text) + 2 * ReadoutMargin,
        metrics.height() + ReadoutMargin);
}

// The control's pixels that the tip's radius, its dot and the read-out may touch, antialiasing
// included: the radius as a chain of short pieces, so that a slanting one covers little besides.
QRegion PlotImage::positionArea(const PlotOverlay &o) const
{
    if (!o.position)
        return {};
    QRegion area;
    const auto add = [&](const QRectF &plotPixels, qreal margin) {
        const QRectF box = plotPixels.adjusted(-margin, -margin, margin, margin);
        area += QRectF(box.topLeft() * m_layoutScale, box.size() * m_layoutScale).toAlignedRect();
    };
    add(readoutBox(QString::fromStdString(o.readout)), 1);
    const QPointF centre(o.centre.x + 0.5, o.centre.y + 0.5);
    const QPointF tip(o.tip.x + 0.5, o.tip.y + 0.5);
    add(QRectF(tip, tip), TipDotRadius + 2);
    // Only the part within the control shows; a far tip's radius is cut at its edge.
    const QSizeF plot = QSizeF(size()) / m_layoutScale;
    QLineF radius(centre, tip);
    const qreal reach = std::hypot(plot.width(), plot.height());
    if (radius.length() > reach)
        radius.setLength(reach);
    const qreal margin = thinnestLine(o) / 2 + 2;
    constexpr qreal Piece = 16;
    const int pieces = std::max(1, int(std::ceil(radius.length() / Piece)));
    for (int i = 0; i < pieces; ++i) {
        const QPointF from = radius.pointAt(qreal(i) / pieces);
        const QPointF to = radius.pointAt(qreal(i + 1) / pieces);
        add(QRectF(from, to).normalized(), margin);
    }
    return area;
}

// In the plot's own pixels, scaled as the picture is. The grid darkens only what is lighter than
// it, the picture's white, so that it lies under the spiral and the axes; the tip's radius, its dot
// and the read-out lie over everything. No line is thinner than the overlay asks for.
void PlotImage::paintOverlay(QPainter &painter) const
{
    const PlotOverlay &o = m_overlay;
    if (!o.grid && !o.position)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(m_layoutScale, m_layoutScale);
    const qreal thin = thinnestLine(o);
    const QPointF centre(o.centre.x + 0.5, o.centre.y + 0.5);
    QFont font = this->font();
    if (o.grid) {
        painter.setCompositionMode(QPainter::CompositionMode_Darken);
        painter.setPen(QPen(QColor::fromRgb(GridColour), thin));
        for (float r : o.circles)
            painter.drawEllipse(centre, r, r);
        for (const PlotPoint &end : o.rays)
            painter.drawLine(centre, QPointF(end.x, end.y));
        font.setPixelSize(int(GridLabelSize));
        painter.setFont(font);
        painter.setPen(QColor::fromRgb(GridLabelColour));
        for (const OverlayLabel &label : o.labels) {
            const QString text = QString::fromStdString(label.text);
            QRectF box(0, 0, 200, GridLabelSize * 2);
            box.moveCenter(QPointF(label.at.x, label.at.y));
            painter.drawText(box, Qt::AlignCenter, text);
        }
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (o.position) {
        const QPointF tip(o.tip.x + 0.5, o.tip.y + 0.5);
        painter.setPen(QPen(QColor::fromRgb(TipColour), thin));
        painter.drawLine(centre, tip);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgb(TipColour));
        painter.drawEllipse(tip, TipDotRadius, TipDotRadius);
        painter.setFont(readoutFont());
        const QString text = QString::fromStdString(o.readout);
        const QRectF box = readoutBox(text);
        QColor background = QColor::fromRgb(ReadoutBackground);
        background.setAlphaF(ReadoutBackgroundOpacity);
        painter.fillRect(box, background);
        painter.setPen(QColor::fromRgb(ReadoutColour));
        painter.drawText(box, Qt::AlignCenter, text);
    }
    painter.restore();
}
