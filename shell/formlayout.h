#pragma once

#include "formdesign.h"

#include <QRect>

#include <string_view>

// A control's designed place and size within its parent's client area, at 96 dpi.
inline QRect designedGeometry(const ControlDesign &control)
{
    const DesignedRect &g = control.geometry;
    return {g.left, g.top, g.width, g.height};
}

inline QRect designedGeometry(std::string_view name)
{
    return designedGeometry(controlDesign(name));
}
