#pragma once

#include "inputfields.h"

#include <optional>
#include <string>
#include <string_view>

class PlotArea;
struct SpiralState;

// What a command hands to the front end to show before it goes on. A message is a plain box with
// one "OK" button; an error report is the platform's report of an error, with the stop icon.
struct Report
{
    enum class Kind { Message = 1, ErrorReport = 2 };
    Kind kind;
    std::string text; // UTF-8
};

// The report of an error that ended a command (an arithmetic overflow: "Floating point overflow."):
// the error's text with a closing full stop, unless its last byte already sorts at or before one
// (a mark such as "!" or "."; a letter of any language gets one).
Report errorReport(std::string_view what);

// The texts of the two fields as OK found them: what a link carries and a replay types again.
struct OkTexts
{
    std::string angle; // UTF-8
    std::string coefficient;
    bool operator==(const OkTexts &) const = default;
};

// OK: reads fi and a from the fields, shows the plot area and draws the yellow axes. It neither
// clears the plot nor resets step, so the spiral carries on from its tip.
//
// The command stops wherever the user has to see something first. resume() runs it up to the next
// report, or to its end (nothing): the front end shows the report and calls resume() again once
// the user has closed it, and the animation goes on ticking in between. Each field is converted
// and stored before its message is shown, and the coefficient's text is read only after the
// angle's message is closed. A value beyond the range of a double ends the command with the
// overflow report: that field's variable and every later step are left as they were.
class OkCommand
{
public:
    OkCommand(SpiralState &state, const InputFields &fields, PlotArea &plot);

    std::optional<Report> resume();
    // The fields' texts when the command started.
    const OkTexts &texts() const { return m_texts; }

private:
    enum class Stage { Angle, Coefficient, Axes, Done };

    std::optional<Report> readField(double &variable, Field field, std::string_view message);
    void drawAxes();

    SpiralState &m_state;
    const InputFields &m_fields;
    PlotArea &m_plot;
    OkTexts m_texts;
    Stage m_next = Stage::Angle;
};

// New input: empties the fields, puts the focus in the angle field, resets the spiral, whitens the
// plot, repaints it at once and hides it. It reports nothing.
void newInputCommand(SpiralState &state, InputFields &fields, PlotArea &plot);

// Replay: New input, then the last OK's texts typed into the fields again, so that the OK that
// follows draws that spiral again from the start, with every message those texts give.
void replayCommand(SpiralState &state, InputFields &fields, PlotArea &plot, const OkTexts &last);
