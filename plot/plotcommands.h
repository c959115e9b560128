#pragma once

#include <QString>

#include <functional>

class PlotImage;
class QLineEdit;
struct SpiralState;

inline const QString AngleMessage
    = QStringLiteral("Úhel musí být reálné číslo. Stiskněte tlačítko Nové zadání a zadejte znovu.");
inline const QString CoefficientMessage
    = QStringLiteral("a musí být reálné číslo. Stiskněte tlačítko Nové zadání a zadejte znovu.");

// Shows a message and returns once the user has closed it.
using ShowMessageFn = std::function<void(const QString &)>;

// The fields and the plot area the two commands work on.
struct PlotControls
{
    QLineEdit &angleEdit;
    QLineEdit &coefficientEdit;
    PlotImage &image;
};

// OK: reads fi and a from the fields (each stored even when its text is not a valid number, and
// before its message is shown), shows the plot area and draws the yellow axes. It neither clears
// the plot nor resets step, so the spiral carries on from its tip. Throws FloatOverflow for a value
// beyond the range of a double; that field's variable and everything after it are then left as
// they were.
void okCommand(SpiralState &state, PlotControls controls, const ShowMessageFn &showMessage);

// New input: empties the fields, puts the focus in the angle field, resets the spiral, whitens and
// hides the plot area.
void newInputCommand(SpiralState &state, PlotControls controls);
