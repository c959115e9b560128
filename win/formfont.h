#pragma once

#include "handles.h"

#include <string>

// The form's font at `pixels` high characters: "MS Sans Serif" as designed, where the system's
// holds every letter of the form's texts (its Central European variant, on a Czech system);
// otherwise the first of its successor "Microsoft Sans Serif" and Tahoma that does, at the same
// size.
Font formFont(int pixels);

// The face of the texts over the plot and of the tip's read-out: Segoe UI, Windows' own face for
// its interface, whose letters include the read-out's φ, as the system sets it; where it is
// missing (as under wine), the face that the font mapper gives for it. A font of it at `pixels`.
const std::wstring &overlayFaceName();
Font overlayFont(int pixels);

// A font's text height: its character cell, ascent and descent.
int textHeight(HFONT font);
