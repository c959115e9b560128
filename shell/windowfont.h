#pragma once

#include <QFont>

// The window's font: "MS Sans Serif" at 8 points, or the first metric-compatible stand-in the
// system has.
QFont windowFont();
