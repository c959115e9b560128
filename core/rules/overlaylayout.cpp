/*
 * Gives the overlay's texts their places and turns them into shapes, each measured through the
 * front end's advances. placeBoxes() comes first: it stores the boxes' shapes in m_boxes and their
 * rectangles in m_taken, against which later texts are tested. gridLabels() reads m_taken, so
 * before placeBoxes() it would find every place free. appendBoxes() moves the shapes out but
 * leaves m_taken as it is, so it works once and may come before or after gridLabels().
 */
#include "overlaylayout.h"

#include <algorithm>
#include <cmath>

namespace {

// The gap between the lines stacked down from the top left corner.
constexpr float LineGap = 2;
// How far apart a text keeps from a box, or from its ray, and the mark's text from its dot.
constexpr float Clearance = 2;
constexpr float RayClearance = 4;
// More than the dot's radius and Clearance together (4 + 2 at the designed size), so that the
// mark's own dot, taken first, does not rule out the places beside it.
constexpr float MarkGap = 8;
// The legend's sample of each line.
constexpr float LegendSample = 28;
// How far a ray's label may move in along its ray, one pixel at a time, to keep clear of a box:
// this many times its size.
constexpr int LabelSlide = 4;

TextBox widened(const TextBox &box, float by)
{
    return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

} // namespace

OverlayLayout::OverlayLayout(const PlotOverlay &overlay, TextAdvances &advances)
    : m_size(overlay.size)
    , m_advances(advances)
    , m_boxText(float(legibleSize(ReadoutTextSize, overlay.displayScale)))
    , m_labelText(float(legibleSize(GridLabelSize, overlay.displayScale)))
    , m_grow(m_boxText / float(ReadoutTextSize))
    , m_markRadius(float(legibleRadius(MarkDotRadius, overlay.displayScale)))
{ }

// Also read by outsideReadout(), so the same lines show whether they stand over the plot or
// outside it.
std::vector<std::string> OverlayLayout::readoutLines(const PlotOverlay &overlay)
{
    std::vector<std::string> lines;
    if (overlay.position)
        lines.push_back(overlay.readout);
    if (overlay.spacing)
        lines.insert(lines.end(), overlay.spacing->lines.begin(), overlay.spacing->lines.end());
    return lines;
}

bool OverlayLayout::readoutOutside(const PlotOverlay &overlay)
{
    return overlay.displayScale < 1;
}

OverlayShape OverlayLayout::text(
    const std::string &text, PlotPoint middle, float size, std::uint32_t colour)
{
    OverlayShape shape;
    shape.kind = OverlayShape::Text;
    shape.colour = colour;
    shape.points = {middle};
    shape.text = text;
    shape.textSize = size;
    shape.advance = float(m_advances(text, size));
    return shape;
}

// The point handed to text() is the box's corner here, not the middle: textBox() reads it so once
// `boxed` is set.
OverlayShape OverlayLayout::boxedText(const std::string &text, PlotPoint topLeft)
{
    OverlayShape shape = this->text(text, topLeft, m_boxText, ReadoutColour);
    shape.boxed = true;
    shape.boxColour = ReadoutBackground;
    shape.boxOpacity = float(ReadoutBackgroundOpacity);
    shape.boxPadding = float(ReadoutMargin) * m_grow;
    return shape;
}

bool OverlayLayout::overTaken(const TextBox &box) const
{
    // Only the taken box is widened, and overlaps() is strict, so a box exactly the clearance away
    // still counts as clear.
    return std::any_of(m_taken.begin(), m_taken.end(),
        [&](const TextBox &taken) { return widened(taken, Clearance * m_grow).overlaps(box); });
}

bool OverlayLayout::clear(const TextBox &box) const
{
    return box.left >= 0 && box.top >= 0 && box.right <= m_size.width && box.bottom <= m_size.height
        && !overTaken(box);
}

void OverlayLayout::appendBoxes(std::vector<OverlayShape> &shapes)
{
    // The shapes are moved from, so a second call would append emptied ones.
    for (OverlayShape &shape : m_boxes)
        shapes.push_back(std::move(shape));
}

void OverlayLayout::placeBoxes(const PlotOverlay &overlay)
{
    std::vector<OverlayShape> &shapes = m_boxes;
    // Read-out lines that show outside take no room here, which leaves the corner to the texts
    // placed later.
    if (!readoutOutside(overlay)) {
        float top = float(ReadoutMargin);
        for (const std::string &line : readoutLines(overlay)) {
            shapes.push_back(boxedText(line, {float(ReadoutMargin), top}));
            m_taken.push_back(textBox(shapes.back()));
            // With texts of 13 pixels a box is 18.2 high, so the lines start at 6, 26.2 and 46.4.
            top = m_taken.back().bottom + LineGap * m_grow;
        }
    }
    if (overlay.kept && !overlay.kept->empty())
        placeLegend(*overlay.kept, shapes);
    if (overlay.mark)
        placeMark(*overlay.mark, shapes);
    if (overlay.spacing)
        placeDistances(*overlay.spacing, overlay.centre, shapes);
}

// In the bottom right corner, each entry a line: a sample of the kept spiral's line, its entry.
void OverlayLayout::placeLegend(
    const std::vector<KeptSpiral> &kept, std::vector<OverlayShape> &shapes)
{
    const float pad = float(ReadoutMargin) * m_grow;
    const float sampleLength = LegendSample * m_grow;
    const float height = BoxLineHeight * m_boxText;
    float widest = 0;
    for (const KeptSpiral &spiral : kept)
        widest = std::max(widest, float(m_advances(spiral.legend, m_boxText)));
    // Across: padding, sample, padding, entry, padding. With a widest entry of 90 pixels at the
    // designed size that makes 3 * 6 + 28 + 90 = 136.
    const TextBox box{m_size.width - pad - (3 * pad + sampleLength + widest),
        m_size.height - pad - float(kept.size()) * height, m_size.width - pad, m_size.height - pad};
    OverlayShape back;
    back.kind = OverlayShape::Box;
    back.points = {{box.left, box.top}, {box.right, box.bottom}};
    back.boxed = true;
    back.boxColour = ReadoutBackground;
    back.boxOpacity = float(ReadoutBackgroundOpacity);
    shapes.push_back(std::move(back));
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const float middle = box.top + (float(i) + 0.5f) * height;
        // `look` indexes the table unchecked, so it must lie from 0 to KeptSpiralLimit - 1.
        const KeptLook &look = KeptLooks[kept[i].look];
        OverlayShape sample;
        sample.kind = OverlayShape::Line;
        sample.colour = look.colour;
        sample.width = KeptSpiralWidth;
        sample.points = {{box.left + pad, middle}, {box.left + pad + sampleLength, middle}};
        sample.dashes = dashesOf(look);
        shapes.push_back(std::move(sample));
        const float advance = float(m_advances(kept[i].legend, m_boxText));
        // A text without a box is centred on its point; adding half of its own advance makes all
        // the entries start at the same x.
        shapes.push_back(text(kept[i].legend,
            {box.left + 2 * pad + sampleLength + advance / 2, middle}, m_boxText, ReadoutColour));
    }
    m_taken.push_back(box);
}

// Beside its dot: below and to the right where that is clear, else above it, to the left below or
// above, and else as near as is clear further up or down; held inside the plot across, and where
// nothing is clear, in the first place held inside it.
void OverlayLayout::placeMark(const OverlayMark &mark, std::vector<OverlayShape> &shapes)
{
    const PlotPoint at = mark.at;
    const float r = m_markRadius;
    const float gap = MarkGap * m_grow;
    const float lineGap = LineGap * m_grow;
    m_taken.push_back({at.x - r, at.y - r, at.x + r, at.y + r});
    OverlayShape shape = boxedText(mark.readout, {0, 0});
    const TextBox size = textBox(shape);
    // The box was set at the origin, so its right and bottom edges are its width and height.
    const float width = size.right;
    const float height = size.bottom;
    const auto boxAt = [&](float x, float y) { return TextBox{x, y, x + width, y + height}; };
    std::vector<TextBox> places;
    // Each round adds four places, one line further from the dot: at the designed size 8, 28.2,
    // then 48.4 pixels. The first round runs on any plot with a height above zero, so the fallback
    // below has a place to take.
    for (int further = 0; further * (height + lineGap) < m_size.height; ++further) {
        const float by = gap + float(further) * (height + lineGap);
        for (const float x : {at.x + gap, at.x - gap - width})
            for (const float y : {at.y + by, at.y - by - height})
                places.push_back(
                    boxAt(std::clamp(x, 0.0f, std::max(0.0f, m_size.width - width)), y));
    }
    auto chosen
        = std::find_if(places.begin(), places.end(), [&](const TextBox &b) { return clear(b); });
    if (chosen == places.end()) {
        chosen = places.begin();
        // The inner max() keeps the upper bound from falling below the lower one, which std::clamp
        // does not allow, when the text is larger than the plot.
        chosen->left = std::clamp(chosen->left, 0.0f, std::max(0.0f, m_size.width - width));
        chosen->top = std::clamp(chosen->top, 0.0f, std::max(0.0f, m_size.height - height));
        *chosen = boxAt(chosen->left, chosen->top);
    }
    shape.points = {{chosen->left, chosen->top}};
    m_taken.push_back(*chosen);
    shapes.push_back(std::move(shape));
}

// Each distance beside its ray, on one side or the other, where it keeps clear of the boxes and
// the distances before it; else it is left out.
void OverlayLayout::placeDistances(
    const TurnSpacing &spacing, PlotPoint centre, std::vector<OverlayShape> &shapes)
{
    if (!spacing.ray)
        return;
    const float ux = spacing.end.x - centre.x;
    const float uy = spacing.end.y - centre.y;
    const float length = std::sqrt(ux * ux + uy * uy);
    // Written so that a NaN length leaves too, not only a zero one, before the divisions below.
    if (!(length > 0))
        return;
    // Across the ray, on the screen.
    const float vx = -uy / length;
    const float vy = ux / length;
    for (std::size_t i = 0; i < spacing.distances.size(); ++i) {
        OverlayShape shape = boxedText(spacing.distances[i], {0, 0});
        const TextBox size = textBox(shape);
        const float width = size.right;
        const float height = size.bottom;
        // Half the box's extent across the ray, plus the clearance, so that its nearest corner
        // stays clear at any slope. For a box 60 by 18.2, a level ray gives 9.1 + 4 = 13.1 and an
        // upright one 30 + 4 = 34.
        const float across
            = std::abs(vx) * width / 2 + std::abs(vy) * height / 2 + RayClearance * m_grow;
        for (const float side : {1.0f, -1.0f}) {
            // `middles` must hold a point for each distance, in the same order.
            const PlotPoint middle = spacing.middles[i];
            const TextBox box{middle.x + side * across * vx - width / 2,
                middle.y + side * across * vy - height / 2,
                middle.x + side * across * vx + width / 2,
                middle.y + side * across * vy + height / 2};
            if (!clear(box))
                continue;
            shape.points = {{box.left, box.top}};
            // Taken at once, so that the next distance keeps clear of this one.
            m_taken.push_back(box);
            shapes.push_back(std::move(shape));
            break;
        }
    }
}

std::vector<OverlayShape> OverlayLayout::gridLabels(const PlotOverlay &overlay)
{
    std::vector<OverlayShape> labels;
    for (const OverlayLabel &label : overlay.labels) {
        OverlayShape shape = text(label.text, label.at, m_labelText, GridLabelColour);
        shape.underPicture = true;
        const float dx = overlay.centre.x - label.at.x;
        const float dy = overlay.centre.y - label.at.y;
        const float distance = std::sqrt(dx * dx + dy * dy);
        // At a label size of 12 a ray's label may move 48 pixels; any other label gets a single
        // try where it stands.
        const int slide = label.alongRay && distance > 0 ? int(LabelSlide * m_labelText) : 0;
        for (int s = 0; s <= slide; ++s) {
            // The first try divides by nothing, as a label on the centre has a distance of zero.
            // Later ones move s pixels inwards: 10 of 200 gives t = 0.05.
            const float t = s == 0 ? 0 : float(s) / distance;
            shape.points = {{label.at.x + dx * t, label.at.y + dy * t}};
            // Only the boxes in m_taken count here; the labels themselves are not added to it.
            if (!overTaken(textBox(shape))) {
                labels.push_back(std::move(shape));
                break;
            }
        }
    }
    return labels;
}
