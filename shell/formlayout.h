#pragma once

#include "formdesign.h"

#include <QRect>

// One control of the main window as designed, with its place as a rectangle.
struct ControlLayout
{
    const char *name;
    const char *parent; // nullptr for the window itself
    QRect geometry;
    const char *text;
    int pointSize;
    FontColor color;
};

// A control of the window as designed, by its name.
const ControlLayout &controlLayout(const char *name);
