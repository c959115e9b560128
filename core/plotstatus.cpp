/*
 * Compares a snapshot of the plot with the last one, rebuilding the description only on a
 * difference.
 */
#include "plotstatus.h"

#include "plotarea.h"
#include "plotdescription.h"

bool PlotStatus::update(const SpiralState &state, const PlotArea &plot)
{
    const bool drawn = plot.isShown() && plot.hasBitmap();
    const Seen now{state.fi, state.step, plot.isShown(), drawn,
        drawn && state.step > 0 && !piecesRemain(state)};
    // Cleared before the early return, so an announcement lasts one update.
    m_announcement.clear();
    if (now == m_seen)
        return false;
    // Reads the previous snapshot, so it must precede the assignment.
    const bool ended = now.complete && !(m_seen && m_seen->complete);
    m_seen = now;
    m_description = plotDescription(state, now.shown, now.drawn);
    if (ended)
        m_announcement = m_description;
    return true;
}
