#pragma once

#include "boxdesign.h"

#include <windows.h>

// Shows a box as the program designs it, modal to `owner`, centred on the owner's screen, and
// returns the answer once it is closed: the button pressed, or the cancel button's answer for Esc
// and the close button. Its own message loop goes on dispatching every other window's messages,
// the animation timer's too.
Answer showBox(HWND owner, const BoxDesign &design);

// The box's window class, registered once before the first box.
void registerBoxClass(HINSTANCE instance);
