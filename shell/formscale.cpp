/*
 * Turns the designed rectangles into widget geometry in two steps. Either designedScale or
 * presentationScale first yields a FormScale, and scaleControl then applies it to one control at a
 * time, through place or, for the plot, plotPlace.
 */
#include "formscale.h"

#include "plotimage.h"
#include "presentation.h"

#include <QLabel>

QRect FormScale::place(const DesignedRect &rect, bool onWindow) const
{
    const QPointF corner = onWindow ? origin : QPointF();
    // With origin x 100 and a scale of 1.5, a left of 10 lands at 115.
    return {qRound(corner.x() + rect.left * controls), qRound(corner.y() + rect.top * controls),
        qRound(rect.width * controls), qRound(rect.height * controls)};
}

QRect FormScale::plotPlace() const
{
    const DesignedRect &designed = plotDesign().geometry;
    return {qRound(plotAt.x()), qRound(plotAt.y()), qRound(designed.width * plot),
        qRound(designed.height * plot)};
}

FormScale designedScale(qreal layoutScale)
{
    const DesignedRect &plot = plotDesign().geometry;
    // The text factor stays 1 since point sizes already follow the screen's density.
    return {layoutScale, {}, layoutScale, QPointF(plot.left, plot.top) * layoutScale, 1};
}

FormScale presentationScale(QSizeF area, qreal layoutScale)
{
    const PresentationLayout view = presentationLayout(area.width(), area.height(), layoutScale);
    return {view.controls, {view.origin.x, view.origin.y}, view.plot,
        {view.plotPlace.left, view.plotPlace.top}, view.text};
}

void scaleControl(QWidget &control, const ControlDesign &design, const FormScale &scale)
{
    if (design.pointSize != 0) {
        // Starts from the application font, not the control's present one, so repeated scaling
        // does not add up.
        QFont own;
        own.setPointSizeF(design.pointSize * scale.text);
        control.setFont(own);
    }
    if (auto *plot = qobject_cast<PlotImage *>(&control)) {
        // The plot ignores the form's origin and scale.
        plot->setGeometry(scale.plotPlace());
        plot->setLayoutScale(scale.plot);
        return;
    }
    control.setGeometry(scale.place(design.geometry, design.parent == nullptr));
    // The designed sizes are those of the designed font; a stand-in font that runs wider widens the
    // label rather than cutting its text short.
    if (auto *label = qobject_cast<QLabel *>(&control))
        label->resize(label->size().expandedTo(label->sizeHint()));
}
