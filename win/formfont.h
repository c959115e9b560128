#pragma once

#include "handles.h"

// The form's font at `pixels` high characters: "MS Sans Serif" as designed, where the system's
// holds every letter of the form's texts (its Central European variant, on a Czech system);
// otherwise the first of its successor "Microsoft Sans Serif" and Tahoma that does, at the same
// size.
Font formFont(int pixels);

// A font's text height: its character cell, ascent and descent.
int textHeight(HFONT font);
