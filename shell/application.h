#pragma once

#include <QApplication>

#include <memory>

// The application object, connected to a display. Unless the user chose the platform (with
// QT_QPA_PLATFORM or -platform), X11 comes first and Wayland second, of those that can be reached.
// Where no display can be reached at all, says so in one sentence on standard error and returns
// nothing; where Qt fails for another reason, passes on Qt's own messages and ends the process
// with exit code 1 rather than Qt's abort.
std::unique_ptr<QApplication> openDisplay(int &argc, char **argv);
