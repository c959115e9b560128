#include "pagedevice.h"

#include "webplot.h"

WebPlot &pageDevice()
{
    static WebPlot plot;
    return plot;
}
