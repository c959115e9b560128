#include "okreplay.h"

#include "spiraltick.h"

#include <utility>

OkReplay::OkReplay(const OkTexts &texts, PixelSize size)
    : m_device(size)
{
    replayCommand(m_state, m_fields, m_plot, texts);
    OkCommand ok(m_state, m_fields, m_plot);
    while (ok.resume()) { }
}

PixelRect OkReplay::tick()
{
    spiralTick(m_state, m_plot);
    return takeChanged();
}

PixelRect OkReplay::Device::takeChanged()
{
    return std::exchange(m_changed, {});
}
