#pragma once

#include <QString>

// The title of the program's message boxes: the executable's file name without its directory, cut
// at its first ".", every letter after the first in lower case.
QString applicationTitleFor(const QString &executablePath);

// The title for the running executable.
QString applicationTitle();
