#include "plotstatus.h"

#include "plotarea.h"
#include "plotdescription.h"

bool PlotStatus::update(const SpiralState &state, const PlotArea &plot)
{
    const Seen now{state.fi, state.step, plot.isShown(), plot.isShown() && plot.hasBitmap()};
    if (now == m_seen)
        return false;
    m_seen = now;
    m_description = plotDescription(state, now.shown, now.drawn);
    return true;
}
