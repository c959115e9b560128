#pragma once

#include <QString>

// The title of the program's message boxes, for the running executable.
QString applicationTitle();
