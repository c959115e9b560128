#include "comparedspiral.h"

#include "numbertext.h"
#include "okreplay.h"
#include "spiralanimation.h"
#include "texts.h"

#include <cmath>

namespace {

std::string comparedLegend(double fi, double a)
{
    if (std::isinf(fi))
        return fillIn(ComparedLegendEndless, {czechNumber(a)});
    return fillIn(ComparedLegend, {czechNumber(a), czechNumber(fi)});
}

} // namespace

std::optional<KeptSpiral> comparedSpiral(const OkTexts &texts, PixelSize size)
{
    OkReplay replay(texts, size);
    if (!replay.drawn())
        return std::nullopt;
    for (int ticks = 0; ticks < AnimationTickLimit && piecesRemain(replay.state()); ++ticks)
        replay.tick();
    // The pieces are the spiral's pen's lines, each from the tip to the next; a piece cut at the
    // margin round the plot starts a new line at the next that comes near it again.
    KeptSpiral spiral;
    for (const PlotOperation &op : replay.plot().keptDrawing().operations()) {
        if (op.kind != PlotOperation::Line || op.colour != clBlack || op.width != 2)
            continue;
        if (spiral.lines.empty() || !(spiral.lines.back().back() == op.from))
            spiral.lines.push_back({op.from});
        spiral.lines.back().push_back(op.to);
    }
    if (spiral.lines.empty())
        return std::nullopt;
    spiral.legend = comparedLegend(replay.state().fi, replay.state().a);
    return spiral;
}
