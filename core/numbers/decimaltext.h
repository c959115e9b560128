#pragma once

#include "extended.h"

#include <string>

// printf's "%.*g" and "%.*f" in the C locale, whatever the locale of the process: 804, 2.5,
// 1e+20, 1.5e-05, 14.03, -0.00, inf, -inf, nan. Written from the exact decimal value of the
// extended value (and so of every double) with integer arithmetic alone, rounded to nearest, ties
// to even, as printf rounds: the same text on every target. An extended value has up to about
// 16,500 digits, a double up to 770.
std::string generalText(Extended x, int precision);
std::string fixedText(Extended x, int decimals);
