#pragma once

#include "exactpicture.h"
#include "program.h"

#include <string>

// The core's exact picture after OK with these texts and as many ticks.
ExactPicture expectedPicture(const std::string &angle, const std::string &coefficient, int ticks);

// How many of the plot's pixels on the screen differ from the picture.
int differences(const Pixels &shown, const ExactPicture &picture);

// Waits until the plot on the screen shows the picture; how many pixels differ at the end.
int waitForPicture(const Program &program, const ExactPicture &picture);

// OK with 800 and 20, and the spiral drawn to its end as the core draws it.
void drawComplete(const Program &program);
