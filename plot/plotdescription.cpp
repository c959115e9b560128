/*
 * Picks one Czech sentence by testing the state in a fixed order, so each later case can rely on
 * the earlier ones having failed: the degrees reached are worked out only once step is nonzero.
 */
#include "plotdescription.h"

#include "spiral.h"

#include <QLocale>

#include <cmath>

namespace {

QString degrees(double value)
{
    // Czech formatting writes a decimal comma, so 2.5 comes out as "2,5°".
    return QLocale(QLocale::Czech).toString(value, 'g', 15) + QStringLiteral("°");
}

} // namespace

QString plotDescription(const SpiralState &state, bool shown, bool drawn)
{
    if (!shown)
        return QStringLiteral("Obrázek je skrytý.");
    if (!drawn)
        return QStringLiteral("Prázdná plocha pro obrázek spirály.");
    if (state.step == 0)
        return QStringLiteral("Žluté osy, spirála zatím není nakreslena.");
    const QString reached = degrees(state.step * StepDegrees);
    if (!piecesRemain(state))
        return QStringLiteral("Spirála je hotová, nakreslená do %1.").arg(reached);
    if (std::isinf(state.fi))
        return QStringLiteral("Spirála nakreslená do %1, roste bez konce.").arg(reached);
    return QStringLiteral("Spirála nakreslená do %1 z požadovaných %2.")
        .arg(reached, degrees(state.fi));
}
