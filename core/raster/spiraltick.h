#pragma once

class PlotArea;
struct SpiralState;

// One animation tick: while fi > 0, extends the drawn spiral by one 6-degree piece from its tip,
// or, once step has reached fi / 6, draws a zero-length line at the tip.
void spiralTick(SpiralState &state, PlotArea &plot);
