#pragma once

#include "formscale.h"

#include <QSizeF>

// The presentation view's layout of the designed form over a screen of `area` logical pixels (the
// window laid out at `layoutScale` for its fonts' density), for a projector at the front of a room:
// the whole form as large as it fits, but the plot at least 84 % of the screen's height; where the
// form as designed would leave it less, as on a screen of 4 : 3, the column of controls beside it
// is drawn smaller to fit the rest of the width. On an upright screen the plot goes across the
// width, at most two thirds of the height, with the column of controls above it. Centred, with a
// margin of 8 of the form's pixels at least.
FormScale presentationScale(QSizeF area, qreal layoutScale = 1);

// The control that ends the view, in the form's pixels: in the column's empty band below End.
inline constexpr DesignedRect EndPresentationPlace{16, 448, 129, 25};
