#pragma once

#include <QApplication>

#include <memory>

// The application object, connected to the display. Where there is no display to open, says so
// in one sentence on standard error and returns nothing, instead of Qt's platform-plugin abort.
std::unique_ptr<QApplication> openDisplay(int &argc, char **argv);
