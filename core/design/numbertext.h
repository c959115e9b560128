#pragma once

#include <string>

// A number in at most 15 significant digits, as printf's %.15g writes it: 800, 2.5, 1e+20, inf.
std::string plainNumber(double value);

// A number as Czech text reads it with `decimals` digits after the decimal comma, the whole part
// grouped as czechNumber groups it: 14,03; 1 200,5. Beyond 1e15, and for an infinity, as
// czechNumber writes it.
std::string czechFixed(double value, int decimals);

// The same number as Czech text reads it: a decimal comma, the whole part in groups of three
// digits parted by no-break spaces, and a capital E before an exponent: 2,5; 1 200; 1E+20.
std::string czechNumber(double value);
