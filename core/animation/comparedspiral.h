#pragma once

#include "inputcommands.h"
#include "keptspiral.h"

#include <optional>

// The spiral of an OK's texts to keep over a plot of `size` for comparison: the pieces that
// replaying that OK draws near the plot, tick after tick until the spiral is complete or as far as
// its animation goes (AnimationTickLimit), with its entry in the legend. Nothing where the OK drew
// no piece: its overflow report stopped it, its angle was not above 0, or every piece lies within
// one pixel or far beyond the plot.
std::optional<KeptSpiral> comparedSpiral(const OkTexts &texts, PixelSize size);
