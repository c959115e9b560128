#pragma once

#include "drawing.h"
#include "keptspiral.h"
#include "plotoperation.h"
#include "spiral.h"

#include <string>
#include <vector>

// The worksheet a teacher prints for pupils: one A4 page, portrait, laid out in millimetres, which
// every front end paints as it is, on paper or into a PDF. Its palette prints on a black-and-white
// printer: a black spiral, dark axes, a light grid, and the kept spirals in grey, told apart by
// their line styles.

inline constexpr float A4Width = 210;
inline constexpr float A4Height = 297;
// The plot is printed at a stated scale: 1 cm for this many of its pixels.
inline constexpr int WorksheetPixelsPerCm = 50;
inline constexpr float MmPerPlotPixel = 10.0f / WorksheetPixelsPerCm;
// The table holds at most this many rows, which leaves room for a full legend above it.
inline constexpr int WorksheetTableRows = 10;

// The table of values: its columns' names and its rows, each row's texts in the columns' order.
// Every other row, from the second on, is printed with its first value only, for pupils to fill in.
struct WorksheetTable
{
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};

// The table of the spiral drawn so far that the worksheet prints: φ in degrees and radians and r,
// a row at the smallest step between rows of the value table's that leaves at most
// WorksheetTableRows of them, or the first of its rows at its largest step.
WorksheetTable worksheetTable(const SpiralState &state);

// What a worksheet shows: the plot of `size` with the picture's operations as drawn so far (the
// axes and the spiral), the spiral's values, the kept spirals to compare it with, the table.
struct WorksheetContent
{
    PixelSize size{0, 0};
    // Whether a spiral is shown at all: without one the equation is the general one.
    bool shown = false;
    SpiralState state;
    std::vector<PlotOperation> picture;
    // Each in grey, in its look's line style.
    std::vector<KeptSpiral> kept;
    WorksheetTable table;
};

// Where the worksheet puts the plot, in millimetres: its top left corner. A plot pixel (x, y) lies
// at (left + x MmPerPlotPixel, top + y MmPerPlotPixel).
struct WorksheetPlotPlace
{
    float left;
    float top;
};
WorksheetPlotPlace worksheetPlotPlace();

class PlotArea;

// The worksheet's page: the title and lines for a pupil's name, class and date; the equation with
// the spiral's values; the plot at its scale with the polar grid, the kept spirals and the picture
// in the print palette; the legend and the table of values beside it; three tasks with room for
// the answers.
Drawing worksheet(const WorksheetContent &content);

// The worksheet of the spiral `state` drawn on `plot` as it is drawn now, with the spirals `kept`
// for comparison, or of none where `shown` is false. The picture as drawn is the plot's kept
// drawing, which holds it whole unless it grew too long to keep.
Drawing plotWorksheet(const SpiralState &state, const PlotArea &plot, bool shown,
    const std::vector<KeptSpiral> &kept = {});
