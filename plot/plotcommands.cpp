#include "plotcommands.h"

#include "parse_real.h"
#include "plotimage.h"
#include "spiral.h"

#include <QLineEdit>

#include <string>

namespace {

// The field's text as the single-byte string the conversion reads. Only ASCII can belong to a
// number, so every other character becomes one byte that fits nowhere in the syntax.
std::string fieldText(const QLineEdit &edit)
{
    std::string text;
    const QString s = edit.text();
    text.reserve(s.size());
    for (auto it = s.cbegin(); it != s.cend(); ++it) {
        if (it->isHighSurrogate() && it + 1 != s.cend() && (it + 1)->isLowSurrogate())
            ++it;
        text += it->unicode() < 0x80 ? static_cast<char>(it->unicode()) : '?';
    }
    return text;
}

// Converts and stores first, then reports a bad text: ticks that run while the message is open
// already see the stored value.
void readField(double &variable, const QLineEdit &edit, const QString &message,
    const ShowMessageFn &showMessage)
{
    const ParseResult result = ParseReal(fieldText(edit));
    variable = StoreDouble(result.value);
    if (result.ErrorPos != 0)
        showMessage(message);
}

} // namespace

void okCommand(SpiralState &state, PlotControls controls, const ShowMessageFn &showMessage)
{
    readField(state.fi, controls.angleEdit, AngleMessage, showMessage);
    readField(state.a, controls.coefficientEdit, CoefficientMessage, showMessage);

    PlotImage &image = controls.image;
    image.setVisible(true);
    PlotCanvas &canvas = image.canvas();
    canvas.setPenColor(Qt::yellow);
    canvas.setPenWidth(1);
    const QPoint centre = image.centre();
    const QSize client = image.clientSize();
    canvas.moveTo({client.width() - 10, centre.y()});
    canvas.lineTo({10, centre.y()});
    canvas.moveTo({centre.x(), client.height() - 10});
    canvas.lineTo({centre.x(), 10});
}

void newInputCommand(SpiralState &state, PlotControls controls)
{
    controls.angleEdit.setText(QString());
    controls.coefficientEdit.setText(QString());
    controls.angleEdit.setFocus();
    state.fi = 0;
    state.step = 0;
    // The fields were just emptied, so both values come out 0; the error position is of no
    // interest.
    state.fi = StoreDouble(ParseReal(fieldText(controls.angleEdit)).value);
    state.a = StoreDouble(ParseReal(fieldText(controls.coefficientEdit)).value);

    PlotImage &image = controls.image;
    PlotCanvas &canvas = image.canvas();
    canvas.setBrushColor(Qt::white);
    canvas.fillRect(0, 0, image.clientSize().width(), image.clientSize().height());
    image.refresh();
    image.setVisible(false);
}
