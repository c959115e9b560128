#pragma once

#include "formdesign.h"

#include <QPointF>
#include <QRect>
#include <QSizeF>

class QWidget;

// How large and where the window shows the designed form: every control but the plot at one scale,
// the form's corner at `origin` for those on the window itself; the plot at a scale and a place of
// its own; the texts in points `text` times their designed size. As designed, both scales are the
// window's layout scale (1 at 96 dpi) from the client area's corner, and the texts as designed; the
// presentation view scales it all to the screen.
struct FormScale
{
    qreal controls = 1;
    QPointF origin;
    qreal plot = 1;
    QPointF plotAt;
    qreal text = 1;

    // A rectangle of the form's pixels within its parent: the window's client area, or else a group
    // box, where the origin is the box's own corner.
    QRect place(const DesignedRect &rect, bool onWindow = true) const;
    // The plot's rectangle, its designed size at its own scale.
    QRect plotPlace() const;
};

// The form as designed, at the window's layout scale.
FormScale designedScale(qreal layoutScale);

// The form in the presentation view over a screen of `area` logical pixels, as the core lays the
// view out, for the window laid out at `layoutScale` for its fonts' density.
FormScale presentationScale(QSizeF area, qreal layoutScale = 1);

// Gives a control of the form its place, its size and its own font, if it has one, at `scale`.
// Labels take the size of their text where it runs wider than designed.
void scaleControl(QWidget &control, const ControlDesign &design, const FormScale &scale);
