#pragma once

#include "spiral.h"

#include <string>
#include <vector>

// The steps a table of values may take between its rows, in degrees, and the one it takes at
// start (30 degrees).
inline constexpr int TableSteps[] = {6, 15, 30, 45, 90};
inline constexpr int NormalTableStep = 2;
// The most rows a table holds: a spiral drawn for long, or without end, is tabulated this far.
inline constexpr int MaxTableRows = 1000;

// The values of the spiral drawn so far as a front end shows them, a table: a row every `step`
// degrees from 0 to the angle drawn, each with φ in degrees and in radians, r = a·φ and the point's
// x and y in pixels from the centre, y upwards, as Czech texts; the step's choices; and the whole
// as tab-separated text for a spreadsheet. The values are computed in the extended arithmetic as
// the read-out's are, x = r·cos φ and y = r·sin φ exact before rounding to the printed decimals:
// the drawn vertex's offsets from the centre are these, cut towards zero.
struct ValueTable
{
    std::string title; // UTF-8, as every text here
    std::string caption;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
    std::string stepLabel;
    // The choices of the step between rows, and the one chosen.
    std::vector<std::string> steps;
    int step = NormalTableStep;
    // Where the table ends before the angle drawn, as it holds no more than MaxTableRows; else
    // empty.
    std::string note;
    std::string copyCaption;
    std::string closeCaption;
    // A line for the columns' names and one for each row, the cells parted by tabs, each line
    // ended by a line feed; the numbers with a decimal comma and no groups of digits, as a Czech
    // spreadsheet reads a number pasted into it.
    std::string tabSeparated;
    bool operator==(const ValueTable &) const = default;
};

// The table of the spiral as it is drawn now, with the step between its rows the `step`th of
// TableSteps.
ValueTable valueTable(const SpiralState &state, int step);
