#include "windowfont.h"

#include "formdesign.h"

#include <QFontDatabase>

namespace {

// The designed family, its TrueType successor, then Liberation Sans and Arimo, which share Arial's
// widths. Naming only a family that exists spares the font matcher a search for substitutes of
// each missing one.
QString windowFontFamily()
{
    for (const char *candidate :
        {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arimo"}) {
        if (QFontDatabase::hasFamily(QLatin1String(candidate)))
            return QString::fromLatin1(candidate);
    }
    return QStringLiteral("Sans Serif");
}

} // namespace

QFont windowFont()
{
    static const QString family = windowFontFamily();
    QFont font(family);
    font.setPointSize(WindowPointSize);
    return font;
}
