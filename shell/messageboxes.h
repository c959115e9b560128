#pragma once

#include "boxdesign.h"

class QWidget;

// Shows a box as the program designs it (title, sign, text, buttons, default and cancel), modal,
// centred on the screen, and returns once the user has closed it, with the answer. The animation
// goes on meanwhile.
Answer showBox(QWidget *parent, const BoxDesign &design);
