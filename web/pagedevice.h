#pragma once

class Session;
class WebPlot;

// The page's plot area as the core draws on it: the canvas.
WebPlot &pageDevice();

// The session that runs the program on the page (binding.cpp).
Session &pageSession();
