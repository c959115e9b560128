#pragma once

#include "drawing.h"

#include <QByteArray>
#include <QImage>

class PlotCanvas;

// The picture the plot shows, to copy or save: its bitmap at the resolution it is shown in (the
// 561 x 577 pixels at a ratio of 1), with that resolution recorded, so that it prints at the
// plot's size: 96 pixels an inch for each device pixel per logical pixel.
QImage plotPicture(const PlotCanvas &canvas);

// A drawing of the core's in pixels painted into an image of its size, white where it paints
// nothing, recorded at `ratio` device pixels a logical one, as the plot's picture is.
QImage drawingPicture(const Drawing &drawing, qreal ratio);

// The picture as a PNG file's bytes; empty where it cannot be encoded.
QByteArray pictureAsPng(const QImage &picture);
