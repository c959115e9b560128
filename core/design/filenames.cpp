#include "filenames.h"

#include "numbertext.h"
#include "spiral.h"
#include "texts.h"

std::string plotFileName(const SpiralState &state, std::string_view suffix)
{
    return fillIn(PlotFileName, {plainNumber(state.fi), plainNumber(state.a), suffix});
}

std::string pictureFileName(const SpiralState &state)
{
    return plotFileName(state, PictureSuffix);
}

std::string shownFileName(const SpiralState &state, std::string_view suffix)
{
    return fillIn(ShownFileName, {plainNumber(state.fi), plainNumber(state.a), suffix});
}
