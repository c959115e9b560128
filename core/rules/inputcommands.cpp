#include "inputcommands.h"

#include "parse_real.h"
#include "plotarea.h"
#include "spiral.h"
#include "texts.h"

Report errorReport(std::string_view what)
{
    std::string text(what);
    // As unsigned bytes, whatever the signedness of char: every byte of a non-ASCII character in
    // UTF-8 sorts after '.', as the character itself does.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return {Report::Kind::ErrorReport, text};
}

OkCommand::OkCommand(SpiralState &state, const InputFields &fields, PlotArea &plot)
    : m_state(state)
    , m_fields(fields)
    , m_plot(plot)
    , m_texts{fields.text(Field::Angle), fields.text(Field::Coefficient)}
{ }

std::optional<Report> OkCommand::resume()
{
    switch (m_next) {
    case Stage::Angle:
        m_next = Stage::Coefficient;
        if (auto report = readField(m_state.fi, Field::Angle, AngleMessage))
            return report;
        [[fallthrough]];
    case Stage::Coefficient:
        m_next = Stage::Axes;
        if (auto report = readField(m_state.a, Field::Coefficient, CoefficientMessage))
            return report;
        [[fallthrough]];
    case Stage::Axes:
        m_next = Stage::Done;
        drawAxes();
        [[fallthrough]];
    case Stage::Done:
        break;
    }
    return std::nullopt;
}

// Converts and stores first, then reports a bad text: ticks that run while the message is open
// already see the stored value.
std::optional<Report> OkCommand::readField(double &variable, Field field, std::string_view message)
{
    try {
        const ParseResult result = ParseReal(m_fields.text(field));
        variable = StoreDouble(result.value);
        if (result.ErrorPos != 0)
            return Report{Report::Kind::Message, std::string(message)};
    } catch (const FloatOverflow &) {
        m_next = Stage::Done;
        return errorReport(OverflowError);
    }
    return std::nullopt;
}

void OkCommand::drawAxes()
{
    m_plot.setVisible(true);
    m_plot.setPen(clYellow, 1);
    const PixelSize client = m_plot.clientSize();
    const PixelPoint centre = plotCentre(m_plot);
    m_plot.moveTo({client.width - 10, centre.y});
    m_plot.lineTo({10, centre.y});
    m_plot.moveTo({centre.x, client.height - 10});
    m_plot.lineTo({centre.x, 10});
}

void newInputCommand(SpiralState &state, InputFields &fields, PlotArea &plot)
{
    fields.setText(Field::Angle, {});
    fields.setText(Field::Coefficient, {});
    fields.setFocus(Field::Angle);
    state.step = 0;
    // The fields were just emptied, so both values come out 0; the error position is of no
    // interest.
    state.fi = StoreDouble(ParseReal(fields.text(Field::Angle)).value);
    state.a = StoreDouble(ParseReal(fields.text(Field::Coefficient)).value);

    plot.setBrush(clWhite);
    const PixelSize client = plot.clientSize();
    plot.fillRect(0, 0, client.width, client.height);
    plot.refresh();
    plot.setVisible(false);
}

void replayCommand(SpiralState &state, InputFields &fields, PlotArea &plot, const OkTexts &last)
{
    newInputCommand(state, fields, plot);
    fields.setText(Field::Angle, last.angle);
    fields.setText(Field::Coefficient, last.coefficient);
}
