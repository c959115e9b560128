#pragma once

#include "extended.h"

#include <string>

// A finite value in decimal: 0.digits × 10^point, with its sign. The digits have no leading or
// trailing zeros; zero has none at all.
struct DecimalDigits
{
    bool negative = false;
    std::string digits;
    int point = 0;
};

// The exact decimal value of a finite extended value, and so of every double: integer arithmetic
// alone, the same on every target and in every locale. An extended value has at most 16,500 or so
// digits, a double at most 770.
DecimalDigits exactDecimal(Extended x);

// Rounded to nearest, ties to even, as printf rounds the exact value: to `count` significant
// digits, or to `decimals` digits after the point.
DecimalDigits roundedToSignificant(DecimalDigits d, int count);
DecimalDigits roundedToDecimals(DecimalDigits d, int decimals);

// printf's "%.*g" and "%.*f" in the C locale, whatever the locale of the process: 804, 2.5,
// 1e+20, 1.5e-05, 14.03, -0.00, inf, -inf, nan.
std::string generalText(Extended x, int precision);
std::string fixedText(Extended x, int decimals);
