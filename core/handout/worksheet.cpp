#include "worksheet.h"

#include "comparedspiral.h"
#include "numbertext.h"
#include "plotarea.h"
#include "plotoverlay.h"
#include "sanstext.h"
#include "texts.h"
#include "valuetable.h"

#include <algorithm>
#include <cmath>

namespace {

// The page's margins and the places of its parts, in millimetres.
constexpr float Margin = 15;
constexpr float Right = A4Width - Margin;
constexpr float TitleBaseline = 22;
constexpr float NamesBaseline = 31;
constexpr float EquationBaseline = 41;
constexpr float PlotTop = 47;
// The column beside the plot, for the legend and the table.
constexpr float ColumnLeft = 133;
constexpr float LegendLine = 5.5f;
constexpr float RowHeight = 6.5f;
constexpr float CellPadding = 2;
constexpr float TaskLine = 5;
constexpr float AnswerLine = 8;
constexpr int AnswerLines = 3;

// Sizes of text in points, as a millimetre of the page holds 72 / 25.4 of them.
constexpr float TitlePt = 18;
constexpr float EquationPt = 14;
constexpr float HeadingPt = 11;
constexpr float BodyPt = 10.5f;
constexpr float SmallPt = 9;
constexpr float GridLabelPt = 6.5f;

float mm(float points)
{
    return points * 25.4f / 72;
}

// The print palette: what prints on a printer of black and greys.
constexpr std::uint32_t Ink = 0x000000;
constexpr std::uint32_t AxisInk = 0x404040;
constexpr std::uint32_t GridInk = 0xBDBDBD;
constexpr std::uint32_t GridLabelInk = 0x6E6E6E;
constexpr std::uint32_t KeptInk = 0x5A5A5A;
constexpr std::uint32_t RuleInk = 0x8C8C8C;
constexpr std::uint32_t AnswerInk = 0xA6A6A6;
constexpr std::uint32_t HeaderFill = 0xE6E6E6;
// The spiral's pen and the kept spirals' in millimetres, and the thin lines'.
constexpr float KeptWidth = 0.3f;
constexpr float ThinWidth = 0.2f;
constexpr float GridWidth = 0.15f;

DrawingShape text(float x, float y, std::string utf8, float points, bool bold = false,
    DrawingShape::Anchor anchor = DrawingShape::Start, std::uint32_t colour = Ink)
{
    DrawingShape shape;
    shape.kind = DrawingShape::Text;
    shape.colour = colour;
    shape.points = {{x, y}};
    shape.text = std::move(utf8);
    shape.textSize = mm(points);
    shape.bold = bold;
    shape.anchor = anchor;
    return shape;
}

DrawingShape line(std::vector<PlotPoint> points, float width, std::uint32_t colour)
{
    DrawingShape shape;
    shape.kind = DrawingShape::Line;
    shape.colour = colour;
    shape.width = width;
    shape.points = std::move(points);
    return shape;
}

DrawingShape rectangle(
    float left, float top, float right, float bottom, std::uint32_t colour, float width = 0)
{
    DrawingShape shape;
    shape.kind = DrawingShape::Rectangle;
    shape.colour = colour;
    shape.filled = width == 0;
    shape.width = width;
    shape.points = {{left, top}, {right, bottom}};
    return shape;
}

float widthOf(std::string_view utf8, float points, bool bold = false)
{
    return float(sansAdvance(utf8, bold)) * mm(points);
}

// The plot's pixels on the page.
class PlotOnPage
{
public:
    PlotOnPage(PixelSize size)
        : m_place(worksheetPlotPlace())
        , m_size(size)
    { }

    PlotPoint at(PlotPoint p) const
    {
        return {m_place.left + p.x * MmPerPlotPixel, m_place.top + p.y * MmPerPlotPixel};
    }
    float left() const { return m_place.left; }
    float top() const { return m_place.top; }
    float right() const { return m_place.left + float(m_size.width) * MmPerPlotPixel; }
    float bottom() const { return m_place.top + float(m_size.height) * MmPerPlotPixel; }

private:
    WorksheetPlotPlace m_place;
    PixelSize m_size;
};

class Page
{
public:
    explicit Page(const WorksheetContent &content)
        : m_content(content)
        , m_plot(content.size)
    {
        m_drawing.width = A4Width;
        m_drawing.height = A4Height;
        m_drawing.clip[0] = m_plot.left();
        m_drawing.clip[1] = m_plot.top();
        m_drawing.clip[2] = m_plot.right();
        m_drawing.clip[3] = m_plot.bottom();
    }

    Drawing lay()
    {
        heading();
        plot();
        scale();
        float y = PlotTop + 4;
        if (!m_content.kept.empty())
            y = legend(y) + 4;
        if (!m_content.table.columns.empty())
            y = table(y);
        tasks(std::max(m_plot.bottom() + 8, y) + 10);
        return std::move(m_drawing);
    }

private:
    void add(DrawingShape shape) { m_drawing.shapes.push_back(std::move(shape)); }
    void addInPlot(DrawingShape shape)
    {
        shape.clipped = true;
        add(std::move(shape));
    }

    // A label followed by a line to write on, up to `end`.
    void blank(float x, std::string_view label, float end)
    {
        add(text(x, NamesBaseline, std::string(label), BodyPt));
        const float from = x + widthOf(label, BodyPt) + 1.5f;
        add(line({{from, NamesBaseline + 0.8f}, {end, NamesBaseline + 0.8f}}, ThinWidth, RuleInk));
    }

    void heading()
    {
        add(text(Margin, TitleBaseline, std::string(WorksheetTitle), TitlePt, true));
        blank(Margin, WorksheetName, 108);
        blank(114, WorksheetClass, 148);
        blank(154, WorksheetDate, Right);
        add(text(Margin, EquationBaseline, equation(), EquationPt));
    }

    std::string equation() const
    {
        const SpiralState &s = m_content.state;
        if (!m_content.shown)
            return std::string(WorksheetEquationNone);
        if (std::isinf(s.fi) && s.fi > 0)
            return fillIn(WorksheetEquationEndless, {czechNumber(s.a)});
        return fillIn(WorksheetEquation, {czechNumber(s.a), czechDegrees(s.fi)});
    }

    // The grid under everything, the kept spirals, then the picture's own drawing over them, and
    // the frame round it all.
    void plot()
    {
        const PlotOverlay grid = plotOverlay(m_content.state, m_content.size, true, false);
        const PlotPoint centre = m_plot.at({grid.centre.x + 0.5f, grid.centre.y + 0.5f});
        for (const float r : grid.circles) {
            DrawingShape circle;
            circle.kind = DrawingShape::Circle;
            circle.colour = GridInk;
            circle.width = GridWidth;
            circle.points = {centre};
            circle.radius = r * MmPerPlotPixel;
            addInPlot(std::move(circle));
        }
        for (const PlotPoint &end : grid.rays)
            addInPlot(line({centre, m_plot.at(end)}, GridWidth, GridInk));
        for (const OverlayLabel &label : grid.labels) {
            // The label's middle is where the overlay centres it; a baseline lies about 0.35 of the
            // size below the middle of a sans-serif face's digits.
            const PlotPoint at = m_plot.at(label.at);
            addInPlot(text(at.x, at.y + 0.35f * mm(GridLabelPt), label.text, GridLabelPt, false,
                DrawingShape::Middle, GridLabelInk));
        }
        for (const KeptSpiral &kept : m_content.kept)
            for (const std::vector<PlotPoint> &points : kept.lines)
                addInPlot(keptLine(points, dashesOf(KeptLooks[kept.look])));
        picture();
        add(rectangle(
            m_plot.left(), m_plot.top(), m_plot.right(), m_plot.bottom(), RuleInk, ThinWidth));
    }

    DrawingShape keptLine(const std::vector<PlotPoint> &points, const std::vector<float> &dashes)
    {
        std::vector<PlotPoint> onPage;
        for (const PlotPoint &p : points)
            onPage.push_back(m_plot.at(p));
        DrawingShape shape = line(std::move(onPage), KeptWidth, KeptInk);
        for (const float dash : dashes)
            shape.dashes.push_back(dash * MmPerPlotPixel);
        shape.roundEnds = dashes.empty();
        return shape;
    }

    // The picture's operations in the shapes plotShape gives them, the yellow of the axes dark and
    // the spiral black; a piece that starts where the last ended continues its line. The white of
    // the picture is the paper's.
    void picture()
    {
        for (const PlotOperation &op : m_content.picture) {
            if (op.colour == clWhite)
                continue;
            const PlotShape shape = plotShape(op);
            const std::uint32_t colour = op.colour == clYellow ? AxisInk : Ink;
            if (shape.kind == PlotShape::Rectangle) {
                const PlotPoint from = m_plot.at(shape.from);
                const PlotPoint to = m_plot.at(shape.to);
                DrawingShape fill = rectangle(from.x, from.y, to.x, to.y, colour);
                addInPlot(std::move(fill));
                continue;
            }
            const float width = shape.width * MmPerPlotPixel;
            const bool round = shape.kind == PlotShape::RoundLine;
            DrawingShape *last = m_drawing.shapes.empty() ? nullptr : &m_drawing.shapes.back();
            if (last && last->kind == DrawingShape::Line && last->colour == colour
                && last->width == width && last->roundEnds == round && last->dashes.empty()
                && last->points.back() == m_plot.at(shape.from)) {
                last->points.push_back(m_plot.at(shape.to));
                continue;
            }
            DrawingShape piece = line({m_plot.at(shape.from), m_plot.at(shape.to)}, width, colour);
            piece.roundEnds = round;
            addInPlot(std::move(piece));
        }
    }

    // The scale under the plot, with a bar of 1 cm.
    void scale()
    {
        const float baseline = m_plot.bottom() + 5.5f;
        const std::string caption
            = fillIn(WorksheetScale, {czechNumber(double(WorksheetPixelsPerCm))});
        add(text(m_plot.left(), baseline, caption, SmallPt));
        const float from = m_plot.left() + widthOf(caption, SmallPt) + 3;
        const float y = baseline - 1;
        add(line({{from, y - 1}, {from, y}, {from + 10, y}, {from + 10, y - 1}}, ThinWidth, Ink));
    }

    // The spiral drawn now and the kept ones, each with a piece of its line.
    float legend(float top)
    {
        float y = top + 3.5f;
        add(text(ColumnLeft, y, std::string(WorksheetLegendHeading), HeadingPt, true));
        const auto entry = [&](DrawingShape sample, const std::string &label) {
            y += LegendLine;
            sample.points = {{ColumnLeft, y - 1.2f}, {ColumnLeft + 9, y - 1.2f}};
            add(std::move(sample));
            add(text(ColumnLeft + 11, y, label, SmallPt));
        };
        DrawingShape drawn = line({}, 2 * MmPerPlotPixel, Ink);
        entry(drawn, comparedLegend(m_content.state.fi, m_content.state.a));
        for (const KeptSpiral &kept : m_content.kept)
            entry(keptLine({}, dashesOf(KeptLooks[kept.look])), kept.legend);
        return y;
    }

    // The table's heading, its columns' names on a shaded row and its rows, every other one with
    // its first value only.
    float table(float top)
    {
        const WorksheetTable &t = m_content.table;
        float y = top + 3.5f;
        add(text(ColumnLeft, y, std::string(ValueTableText), HeadingPt, true));
        y += 2.5f;
        const std::size_t rows = std::min<std::size_t>(t.rows.size(), WorksheetTableRows);
        const std::vector<float> edges = columnEdges(t, rows);
        const float bottom = y + RowHeight * float(rows + 1);
        add(rectangle(ColumnLeft, y, Right, y + RowHeight, HeaderFill));
        const auto cells = [&](const std::vector<std::string> &texts, float rowTop, bool bold) {
            for (std::size_t c = 0; c < texts.size() && c + 1 < edges.size(); ++c)
                add(text((edges[c] + edges[c + 1]) / 2, rowTop + RowHeight - 2, texts[c], SmallPt,
                    bold, DrawingShape::Middle));
        };
        cells(t.columns, y, true);
        for (std::size_t r = 0; r < rows; ++r) {
            const float rowTop = y + RowHeight * float(r + 1);
            const std::vector<std::string> &row = t.rows[r];
            cells(r % 2 == 0 ? row : std::vector<std::string>(row.begin(), row.begin() + 1), rowTop,
                false);
        }
        for (std::size_t r = 0; r <= rows + 1; ++r) {
            const float at = y + RowHeight * float(r);
            add(line({{ColumnLeft, at}, {Right, at}}, ThinWidth, RuleInk));
        }
        for (const float at : edges)
            add(line({{at, y}, {at, bottom}}, ThinWidth, RuleInk));
        return bottom;
    }

    // The columns' edges across the column beside the plot: each column as wide as its widest
    // text and a little more, and what is left of the width shared among them alike.
    static std::vector<float> columnEdges(const WorksheetTable &t, std::size_t rows)
    {
        std::vector<float> widths;
        for (std::size_t c = 0; c < t.columns.size(); ++c) {
            float widest = widthOf(t.columns[c], SmallPt, true);
            for (std::size_t r = 0; r < rows; ++r) {
                if (c < t.rows[r].size())
                    widest = std::max(widest, widthOf(t.rows[r][c], SmallPt));
            }
            widths.push_back(widest + CellPadding);
        }
        float total = 0;
        for (const float w : widths)
            total += w;
        const float share = (Right - ColumnLeft - total) / float(widths.size());
        std::vector<float> edges = {ColumnLeft};
        for (const float w : widths)
            edges.push_back(edges.back() + w + share);
        return edges;
    }

    // Each task's number and text, with lines to write the answer on.
    void tasks(float top)
    {
        float y = top;
        add(text(Margin, y, std::string(WorksheetTasksHeading), HeadingPt, true));
        const std::string_view tasks[] = {WorksheetTask1, WorksheetTask2, WorksheetTask3};
        const float indent = Margin + 6;
        const double width = (Right - indent) / mm(BodyPt);
        for (std::size_t i = 0; i < std::size(tasks); ++i) {
            y += TaskLine + 2;
            add(text(Margin, y, std::to_string(i + 1) + ".", BodyPt));
            const std::vector<std::string> lines = sansLines(tasks[i], width);
            for (std::size_t l = 0; l < lines.size(); ++l) {
                if (l > 0)
                    y += TaskLine;
                add(text(indent, y, lines[l], BodyPt));
            }
            for (int answer = 0; answer < AnswerLines; ++answer) {
                y += AnswerLine;
                add(line({{indent, y}, {Right, y}}, ThinWidth, AnswerInk));
            }
        }
    }

    const WorksheetContent &m_content;
    PlotOnPage m_plot;
    Drawing m_drawing;
};

} // namespace

WorksheetTable worksheetTable(const SpiralState &state)
{
    const int last = int(std::size(TableSteps)) - 1;
    int step = 0;
    ValueTable values = valueTable(state, step);
    while (step < last && values.rows.size() > std::size_t(WorksheetTableRows))
        values = valueTable(state, ++step);
    WorksheetTable table;
    constexpr std::size_t Columns = 3;
    table.columns.assign(values.columns.begin(), values.columns.begin() + Columns);
    for (std::vector<std::string> &row : values.rows) {
        row.resize(Columns);
        table.rows.push_back(std::move(row));
        if (table.rows.size() == std::size_t(WorksheetTableRows))
            break;
    }
    return table;
}

WorksheetPlotPlace worksheetPlotPlace()
{
    return {Margin, PlotTop};
}

Drawing worksheet(const WorksheetContent &content)
{
    return Page(content).lay();
}

Drawing plotWorksheet(
    const SpiralState &state, const PlotArea &plot, bool shown, const std::vector<KeptSpiral> &kept)
{
    WorksheetContent content;
    content.size = plot.clientSize();
    content.shown = shown;
    if (shown) {
        content.state = state;
        content.picture = plot.keptDrawing().operations();
        content.table = worksheetTable(state);
        content.kept = kept;
    }
    return worksheet(content);
}
