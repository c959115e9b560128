#include "okcases.h"

#include <limits>
#include <stdexcept>

namespace {

const double inf = std::numeric_limits<double>::infinity();

OkReport angleMessage(double fi, double a)
{
    return {Report::Kind::Message,
        "Úhel musí být reálné číslo. Stiskněte tlačítko Nové zadání a zadejte znovu.", fi, a};
}

OkReport coefficientMessage(double fi, double a)
{
    return {Report::Kind::Message,
        "a musí být reálné číslo. Stiskněte tlačítko Nové zadání a zadejte znovu.", fi, a};
}

OkReport overflow(double fi, double a)
{
    return {Report::Kind::ErrorReport, "Floating point overflow.", fi, a};
}

} // namespace

const std::vector<OkCase> &okCases()
{
    // Each field is stored before its message; an overflow stops the command at its field.
    const SpiralState earlier{7, 3, 5};
    static const std::vector<OkCase> cases = {
        {"800 and 20", "800", "20", earlier, {}, 800, 20, true},
        {"decimal comma: message, the digits before it", "2,5", "20", earlier, {angleMessage(2, 3)},
            2, 20, true},
        {"negative angle: axes only", "-100", "20", earlier, {}, -100, 20, true},
        {"empty angle: message, zero", "", "20", earlier, {angleMessage(0, 3)}, 0, 20, true},
        {"blanks only in the angle", "   ", "20", earlier, {angleMessage(0, 3)}, 0, 20, true},
        {"tab before the angle", "\t60", "20", earlier, {angleMessage(0, 3)}, 0, 20, true},
        {"Czech letter after the angle's digits", "60č", "20", earlier, {angleMessage(60, 3)}, 60,
            20, true},
        {"full-width digit", "6０", "20", earlier, {angleMessage(6, 3)}, 6, 20, true},
        {"emoji between the angle's digits",
            "1\U0001F600"
            "2",
            "20", earlier, {angleMessage(1, 3)}, 1, 20, true},
        {"no-break space before the angle", "\u00A012", "20", earlier, {angleMessage(0, 3)}, 0, 20,
            true},
        {"bad coefficient keeps the digits read, stored before its message", "60", "2x5", earlier,
            {coefficientMessage(60, 2)}, 60, 2, true},
        {"both empty: both messages in turn", "", "", earlier,
            {angleMessage(0, 3), coefficientMessage(0, 0)}, 0, 0, true},
        {"angle beyond a double: the report, nothing else", "1e400", "20", earlier,
            {overflow(7, 3)}, 7, 3, false},
        {"angle beyond the extended range", "1e5000", "2,5", earlier, {overflow(7, 3)}, 7, 3,
            false},
        {"coefficient beyond a double: angle stored, no axes", "800", "-1e400", earlier,
            {overflow(800, 3)}, 800, 3, false},
        {"angle message comes before the coefficient's overflow", "8x", "1e400", earlier,
            {angleMessage(8, 3), overflow(8, 3)}, 8, 3, false},
        {"infinite angle and coefficient without a report", "1e5120", "-1e9999", earlier, {}, inf,
            -inf, true},
    };
    return cases;
}

const OkCase &okCase(std::string_view name)
{
    for (const OkCase &c : okCases()) {
        if (c.name == name)
            return c;
    }
    throw std::invalid_argument(std::string(name));
}
