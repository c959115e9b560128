#pragma once

#include "extended.h"
#include "texts.h"

#include <string>

// Number texts that no locale changes: the same on every target, whatever the C library's locale.

// A number in at most 15 significant digits, as printf's %.15g writes it in the C locale: 800, 2.5,
// 1e+20, inf.
std::string plainNumber(double value);

// The same number as Czech text reads it: a decimal comma, the whole part in groups of three
// digits parted by no-break spaces, and a capital E before an exponent: 2,5; 1 200; 1E+20;
// nekonečno; nedefinováno for a NaN. An extended value beyond the range of a double is written
// as well: 3,66519142918809E+309.
std::string czechNumber(Extended value);

// A number as Czech text reads it with `decimals` digits after the decimal comma, the whole part
// grouped as czechNumber groups it: 14,03; 1 200,5; 0,0 for a negative value that rounds to zero.
// From 1e15 on, and for an infinity or a NaN, as czechNumber writes it.
std::string czechFixed(Extended value, int decimals);

// An angle in degrees: 1 128°.
std::string czechDegrees(Extended value);

// A count with the form of its noun that Czech takes after it: 1 kroku, 3 krocích, 1,5 kroku,
// 1 800 krocích.
std::string czechCount(double count, const CountForms &forms);
