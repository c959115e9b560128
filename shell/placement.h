#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// The one placement rule of the program's windows: the outer rectangle (frame included) of the
// wanted size, centred in `area` but never above or left of it, no larger than the available area
// of the screen under the middle of `area` and moved, where needed, to lie within it.
//
// Places a top-level window by that rule. `outer` is its wanted size with the frame, `frame` the
// frame the window manager puts round it, or the best guess while it is not known yet. The window
// itself gets what the frame leaves, rounded down, so that window and frame never outgrow the outer
// rectangle.
void placeCentred(QWidget &window, const QRect &area, QSize outer, QMarginsF frame);
