#pragma once

class PlotDevice;

// The page's plot area as the core draws on it: the canvas (pagedevice.cpp), or in the page's test
// build the canvas with a note of what was painted on it.
PlotDevice &pageDevice();
