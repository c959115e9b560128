#pragma once

#include "formdesign.h"

// The presentation view's layout, for a projector at the front of a room: the whole designed form
// as large as it fits on the screen, but the plot at least 84 % of the screen's height; where the
// form as designed would leave it less, as on a screen of 4 : 3, the column of controls beside it
// is drawn smaller to fit the rest of the width. On an upright screen the plot goes across the
// width, at most two thirds of the height, with the column of controls above it. Centred, with a
// margin of 8 of the form's pixels at least. Both front ends lay their view out by it.

// Logical pixels: the screen's own on the desktop, CSS pixels on the page.
struct LogicalPoint
{
    double x;
    double y;
};

struct LogicalRect
{
    double left;
    double top;
    double width;
    double height;
};

// The control that ends the view, in the form's pixels: in the column's empty band below End.
inline constexpr DesignedRect EndPresentationPlace{16, 448, 129, 25};

struct PresentationLayout
{
    // Logical pixels for each of the form's pixels, for every control but the plot, and where the
    // form's own corner (0, 0) lies on the screen.
    double controls;
    LogicalPoint origin;
    // Logical pixels for each of the plot's own pixels, and the plot's place on the screen.
    double plot;
    LogicalRect plotPlace;
    // The texts' size, as a multiple of their designed points: the view's scale without the
    // fonts' density, which the points already follow.
    double text;
    // The control that ends the view, on the screen.
    LogicalRect endPlace;

    // A rectangle of the form's pixels on the window, on the screen.
    LogicalRect place(const DesignedRect &rect) const
    {
        return {origin.x + rect.left * controls, origin.y + rect.top * controls,
            rect.width * controls, rect.height * controls};
    }
};

// The view over a screen of `width` x `height` logical pixels, for a window laid out at
// `layoutScale` for its fonts' density (1 at 96 dpi, 2 at 192 dpi).
PresentationLayout presentationLayout(double width, double height, double layoutScale = 1);
