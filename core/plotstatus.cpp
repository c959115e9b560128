#include "plotstatus.h"

#include "plotdescription.h"

bool PlotStatus::update(const SpiralState &state, bool shown, bool hasBitmap)
{
    const Seen now{state.fi, state.step, shown, shown && hasBitmap};
    if (now == m_seen)
        return false;
    m_seen = now;
    m_description = plotDescription(state, now.shown, now.drawn);
    return true;
}
