#pragma once

#include <QMargins>

#include <optional>

class QWidget;

// The frame that the window manager puts round a shown top-level widget, once the window system
// reports it. A reading taken while the window is being reparented can be far off; a frame wider
// than any window manager draws counts as not known yet.
std::optional<QMargins> windowFrame(const QWidget &window);
