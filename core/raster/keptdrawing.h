#pragma once

#include "plotoperation.h"

#include <cstddef>
#include <vector>

// The drawing a plot keeps to draw its picture again at another resolution: every operation since
// the last fill of the whole area, as long as that is at most `Limit` of them (768 KiB). Beyond
// that the drawing is dropped, and the bitmap is rescaled instead. An endless spiral keeps only
// the pieces near the plot, a few hundred for a = 20, as lines that pass nowhere near it are never
// drawn.
class KeptDrawing
{
public:
    static constexpr std::size_t Limit = 1 << 15;

    // A fill of the whole area covers whatever was drawn before: the picture starts again here.
    void restart()
    {
        m_operations.clear();
        m_whole = true;
    }

    void record(const PlotOperation &op)
    {
        if (!m_whole)
            return;
        if (m_operations.size() == Limit) {
            m_operations = {};
            m_whole = false;
            return;
        }
        m_operations.push_back(op);
    }

    // Whether the operations are the whole picture since its last restart.
    bool whole() const { return m_whole; }
    const std::vector<PlotOperation> &operations() const { return m_operations; }

private:
    std::vector<PlotOperation> m_operations;
    bool m_whole = true;
};
