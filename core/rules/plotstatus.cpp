#include "plotstatus.h"

#include "plotarea.h"
#include "plotdescription.h"
#include "plotoverlay.h"

bool PlotStatus::update(
    const SpiralState &state, const PlotArea &plot, bool position, std::string_view more)
{
    const bool drawn = plot.isShown() && plot.hasBitmap();
    const bool readout = position && drawn;
    const Seen now{state.fi, state.step, readout ? state.a : 0, readout, plot.isShown(), drawn,
        drawn && state.step > 0 && !piecesRemain(state), std::string(drawn ? more : "")};
    m_announcement.clear();
    if (now == m_seen)
        return false;
    const bool ended = now.complete && !(m_seen && m_seen->complete);
    m_seen = now;
    m_description = plotDescription(state, now.shown, now.drawn);
    if (readout)
        m_description += " " + positionReadout(state);
    if (!now.more.empty())
        m_description += " " + now.more;
    if (ended)
        m_announcement = m_description;
    return true;
}
