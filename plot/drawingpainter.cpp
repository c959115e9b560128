#include "drawingpainter.h"

#include "sanstext.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

// Texts are set at this size and scaled down to theirs: a font's size is held in whole pixels,
// where a drawing's may be a fraction of one of its units.
constexpr int TextUnits = 100;

QColor colourOf(const DrawingShape &shape)
{
    return QColor::fromRgb(shape.colour);
}

QPen penOf(const DrawingShape &shape)
{
    QPen pen(colourOf(shape), shape.width, Qt::SolidLine,
        shape.roundEnds ? Qt::RoundCap : Qt::FlatCap,
        shape.roundEnds ? Qt::RoundJoin : Qt::MiterJoin);
    if (!shape.dashes.empty() && shape.width > 0) {
        // Qt counts a dash in widths of its pen.
        QList<qreal> pattern;
        for (const float length : shape.dashes)
            pattern << length / shape.width;
        if (pattern.size() % 2 == 1)
            pattern << pattern.back();
        pen.setDashPattern(pattern);
    }
    return pen;
}

QFont textFont(bool bold)
{
    QFont font(QString::fromUtf8(SansFace.data(), qsizetype(SansFace.size())));
    font.setPixelSize(TextUnits);
    font.setBold(bold);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void paintText(QPainter &painter, const DrawingShape &shape)
{
    const QFont font = textFont(shape.bold);
    const QString text = QString::fromStdString(shape.text);
    const qreal advance = QFontMetricsF(font).horizontalAdvance(text);
    const qreal start = shape.anchor == DrawingShape::Start ? 0
        : shape.anchor == DrawingShape::Middle              ? -advance / 2
                                                            : -advance;
    painter.save();
    painter.translate(shape.points.front().x, shape.points.front().y);
    painter.scale(shape.textSize / TextUnits, shape.textSize / TextUnits);
    painter.setFont(font);
    painter.setPen(colourOf(shape));
    painter.drawText(QPointF(start, 0), text);
    painter.restore();
}

void paintShape(QPainter &painter, const DrawingShape &shape)
{
    const QPointF at(shape.points.front().x, shape.points.front().y);
    painter.setPen(shape.filled ? QPen(Qt::NoPen) : penOf(shape));
    painter.setBrush(shape.filled ? QBrush(colourOf(shape)) : QBrush(Qt::NoBrush));
    switch (shape.kind) {
    case DrawingShape::Rectangle: {
        const QRectF box(at, QPointF(shape.points.back().x, shape.points.back().y));
        if (shape.filled)
            painter.fillRect(box, colourOf(shape));
        else
            painter.drawRect(box);
        break;
    }
    case DrawingShape::Line: {
        QPainterPath path(at);
        for (std::size_t i = 1; i < shape.points.size(); ++i)
            path.lineTo(shape.points[i].x, shape.points[i].y);
        painter.drawPath(path);
        break;
    }
    case DrawingShape::Circle:
        painter.drawEllipse(at, shape.radius, shape.radius);
        break;
    case DrawingShape::Text:
        paintText(painter, shape);
        break;
    }
}

} // namespace

void paintDrawing(QPainter &painter, const Drawing &drawing)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF clip(
        QPointF(drawing.clip[0], drawing.clip[1]), QPointF(drawing.clip[2], drawing.clip[3]));
    painter.setClipRect(clip);
    for (const DrawingShape &shape : drawing.shapes) {
        if (shape.points.empty())
            continue;
        painter.setClipping(shape.clipped);
        painter.setOpacity(shape.opacity);
        painter.setCompositionMode(
            shape.darken ? QPainter::CompositionMode_Darken : QPainter::CompositionMode_SourceOver);
        paintShape(painter, shape);
    }
    painter.restore();
}
