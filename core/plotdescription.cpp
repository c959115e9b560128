/*
 * Words the spiral's state in Czech, as a description picked by the first test that holds and as a
 * file name made from fi and a.
 */
#include "plotdescription.h"

#include "numbertext.h"
#include "spiral.h"

#include <cmath>

namespace {

std::string degrees(double value)
{
    return czechNumber(value) + "°";
}

} // namespace

std::string plotDescription(const SpiralState &state, bool shown, bool drawn)
{
    if (!shown)
        return "Obrázek je skrytý.";
    if (!drawn)
        return "Prázdná plocha pro obrázek spirály.";
    // With no piece drawn yet, only the axes can be described.
    if (state.step == 0)
        return "Žluté osy, spirála zatím není nakreslena.";
    const std::string reached = degrees(state.step * StepDegrees);
    if (!piecesRemain(state))
        return "Spirála je hotová, nakreslená do " + reached + ".";
    // An endless spiral has no final angle to name, so this comes before the sentence that prints
    // fi.
    if (std::isinf(state.fi))
        return "Spirála nakreslená do " + reached + ", roste bez konce.";
    return "Spirála nakreslená do " + reached + " z požadovaných " + degrees(state.fi) + ".";
}

std::string pictureFileName(const SpiralState &state)
{
    return "spirala-" + plainNumber(state.fi) + "-" + plainNumber(state.a) + ".png";
}
