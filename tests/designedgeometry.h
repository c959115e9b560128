#pragma once

#include "formdesign.h"

#include <QRect>

// A control's designed place and size within its parent's client area, at 96 dpi.
inline QRect designedGeometry(const ControlDesign &control)
{
    const DesignedRect &g = control.geometry;
    return {g.left, g.top, g.width, g.height};
}
