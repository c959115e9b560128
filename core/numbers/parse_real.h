#pragma once

#include "extended.h"

#include <stdexcept>
#include <string_view>

// The overflow error of the extended arithmetic: a number too large for the extended type while it
// is converted, or too large for a double when it is stored. Its report's text is the program's,
// added where the report is made.
class FloatOverflow : public std::overflow_error
{
public:
    FloatOverflow();
};

struct ParseResult
{
    Extended value;
    int ErrorPos;
};

// Converts a field's text: optional leading blanks (code 32 only), an optional sign, digits with an
// optional "." and fraction, an optional exponent, nothing after. ErrorPos is 0 on success, or the
// 1-based position of the first character that does not fit (length + 1 for the end of the text);
// positions count bytes, and any byte of a UTF-8 character beyond ASCII fits nowhere in a number;
// on failure value is every digit read so far taken as one whole number, unsigned and unscaled.
// Throws FloatOverflow when the value leaves the extended range while it is converted.
ParseResult ParseReal(std::string_view text);

// Rounds an extended value to the double that a field's value is stored in. Throws FloatOverflow
// for a finite value beyond the range of a double; infinities pass unchanged.
double StoreDouble(Extended v);
