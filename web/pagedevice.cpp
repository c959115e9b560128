#include "pagedevice.h"

#include "webplot.h"

PlotDevice &pageDevice()
{
    static WebPlot plot;
    return plot;
}
