#include "valuetable.h"

#include "extended_trig.h"
#include "numbertext.h"
#include "texts.h"

#include <string_view>

namespace {

// A Czech number without the no-break spaces that group its digits.
std::string ungrouped(std::string text)
{
    static constexpr std::string_view Space = "\u00A0";
    for (std::size_t at = text.find(Space); at != std::string::npos; at = text.find(Space, at))
        text.erase(at, Space.size());
    return text;
}

void addLine(std::string &text, const std::vector<std::string> &cells, bool numbers)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            text += '\t';
        text += numbers ? ungrouped(cells[i]) : cells[i];
    }
    text += '\n';
}

} // namespace

ValueTable valueTable(const SpiralState &state, int step)
{
    ValueTable table;
    table.step = step >= 0 && step < int(std::size(TableSteps)) ? step : NormalTableStep;
    const int degrees = TableSteps[table.step];
    const double drawn = state.step * StepDegrees;
    table.title = ValueTableText;
    table.caption = fillIn(
        ValueTableCaption, {czechNumber(state.a), czechDegrees(drawn), czechDegrees(degrees)});
    table.columns = {std::string(AngleDegreesColumn), std::string(AngleRadiansColumn),
        std::string(RadiusColumn), std::string(XColumn), std::string(YColumn)};
    table.stepLabel = TableStepLabel;
    for (const int choice : TableSteps)
        table.steps.push_back(czechDegrees(choice));
    table.copyCaption = CopyTableText;
    table.closeCaption = CloseText;
    addLine(table.tabSeparated, table.columns, false);
    double angle = 0;
    for (int k = 0; angle <= drawn; angle = double(++k) * degrees) {
        if (k == MaxTableRows) {
            table.note = fillIn(
                TableCut, {czechCount(MaxTableRows, TableRows), czechDegrees(angle - degrees)});
            break;
        }
        // The pieces the tip has turned through at this angle, a half piece at 15 degrees.
        const double n = angle / StepDegrees;
        const Extended r = tipRadius(n, state.a);
        const SinCos turn = sinCos(tipAngle(n));
        table.rows.push_back({czechNumber(angle), czechFixed(tipAngle(n), 2), czechFixed(r, 1),
            czechFixed(turn.cos * r, 1), czechFixed(turn.sin * r, 1)});
        addLine(table.tabSeparated, table.rows.back(), true);
    }
    return table;
}
