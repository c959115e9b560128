#pragma once

#include "drawing.h"

class QPainter;

// Paints the core's drawing as it is, antialiased, in the painter's coordinates, where one unit is
// one of the drawing's. Its texts are set in Liberation Sans, the face the core lays them out in,
// without kerning, as the core measures them.
void paintDrawing(QPainter &painter, const Drawing &drawing);
