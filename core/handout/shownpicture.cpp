#include "shownpicture.h"

#include "numbertext.h"
#include "overlayshapes.h"
#include "plotarea.h"
#include "sanstext.h"
#include "texts.h"

namespace {

constexpr std::uint32_t BandColour = 0xF2F2F2;
constexpr std::uint32_t CaptionColour = 0x000000;
// A baseline lies about 0.35 of the size below the middle of a sans-serif face's capitals and
// digits.
constexpr float MiddleToBaseline = 0.35f;

// The texts over the picture as the face the front ends paint them in sets them.
class SansAdvances final : public TextAdvances
{
    double measure(std::string_view utf8, double size) override { return sansAdvance(utf8) * size; }
};

PlotPoint scaled(PlotPoint p, float scale)
{
    return {p.x * scale, p.y * scale};
}

DrawingShape filled(DrawingShape::Kind kind, std::uint32_t colour)
{
    DrawingShape shape;
    shape.kind = kind;
    shape.colour = colour;
    shape.filled = true;
    return shape;
}

DrawingShape text(PlotPoint at, const std::string &utf8, float size, std::uint32_t colour,
    DrawingShape::Anchor anchor)
{
    DrawingShape shape;
    shape.kind = DrawingShape::Text;
    shape.colour = colour;
    shape.points = {at};
    shape.text = utf8;
    shape.textSize = size;
    shape.anchor = anchor;
    return shape;
}

// The picture's operations in the shapes plotShape gives them, at the image's resolution.
void addPicture(Drawing &drawing, const PlotArea &plot, float scale)
{
    for (const PlotOperation &op : plot.keptDrawing().operations()) {
        const PlotShape s = plotShape(op);
        DrawingShape shape;
        shape.clipped = true;
        shape.colour = s.colour;
        shape.points = {scaled(s.from, scale), scaled(s.to, scale)};
        if (s.kind == PlotShape::Rectangle) {
            shape.kind = DrawingShape::Rectangle;
            shape.filled = true;
        } else {
            shape.kind = DrawingShape::Line;
            shape.width = s.width * scale;
            shape.roundEnds = s.kind == PlotShape::RoundLine;
        }
        drawing.shapes.push_back(std::move(shape));
    }
}

// The overlay's shapes as the front ends paint them over the plot, at the image's resolution.
void addOverlay(Drawing &drawing, const PlotOverlay &overlay, float scale)
{
    SansAdvances advances;
    for (const OverlayShape &o : overlayShapes(overlay, advances)) {
        DrawingShape shape;
        shape.clipped = true;
        shape.darken = o.underPicture;
        shape.colour = o.colour;
        shape.width = o.width * scale;
        shape.radius = o.radius * scale;
        shape.points.clear();
        for (const PlotPoint &p : o.points)
            shape.points.push_back(scaled(p, scale));
        const float size = o.textSize * scale;
        switch (o.kind) {
        case OverlayShape::Circle:
            shape.kind = DrawingShape::Circle;
            break;
        case OverlayShape::Line:
            shape.kind = DrawingShape::Line;
            for (const float length : o.dashes)
                shape.dashes.push_back(length * scale);
            shape.roundEnds = o.dashes.empty();
            break;
        case OverlayShape::Dot:
            shape.kind = DrawingShape::Circle;
            shape.filled = true;
            break;
        case OverlayShape::Box:
            shape = filled(DrawingShape::Rectangle, o.boxColour);
            shape.clipped = true;
            shape.opacity = o.boxOpacity;
            shape.points = {scaled(o.points.front(), scale), scaled(o.points.back(), scale)};
            break;
        case OverlayShape::Text:
            if (o.boxed) {
                const PlotPoint corner = shape.points.front();
                const float padding = o.boxPadding * scale;
                const float height = BoxLineHeight * size;
                DrawingShape box = filled(DrawingShape::Rectangle, o.boxColour);
                box.clipped = true;
                box.opacity = o.boxOpacity;
                box.points
                    = {corner, {corner.x + o.advance * scale + 2 * padding, corner.y + height}};
                drawing.shapes.push_back(std::move(box));
                shape = text({corner.x + padding, corner.y + height / 2 + MiddleToBaseline * size},
                    o.text, size, o.colour, DrawingShape::Start);
            } else {
                const PlotPoint middle = shape.points.front();
                shape = text({middle.x, middle.y + MiddleToBaseline * size}, o.text, size, o.colour,
                    DrawingShape::Middle);
                shape.darken = o.underPicture;
            }
            shape.clipped = true;
            break;
        }
        drawing.shapes.push_back(std::move(shape));
    }
}

} // namespace

std::string shownCaption(const SpiralState &state)
{
    return fillIn(SpiralCaption, {czechNumber(state.a), czechDegrees(state.step * StepDegrees)});
}

PlotOverlay shownOverlay(const SpiralState &state, PixelSize size, bool position, bool radians)
{
    return plotOverlay(state, size, true, position, {radians, 1});
}

Drawing shownPicture(
    const SpiralState &state, const PlotArea &plot, const PlotOverlay &overlay, float scale)
{
    const float bandHeight = CaptionBand * scale / ShownPictureScale;
    const float captionSize = CaptionSize * scale / ShownPictureScale;
    const PixelSize size = plot.clientSize();
    Drawing drawing;
    drawing.width = float(size.width) * scale;
    const float pictureHeight = float(size.height) * scale;
    drawing.height = pictureHeight + bandHeight;
    drawing.clip[2] = drawing.width;
    drawing.clip[3] = pictureHeight;
    DrawingShape white = filled(DrawingShape::Rectangle, clWhite);
    white.points = {{0, 0}, {drawing.width, pictureHeight}};
    drawing.shapes.push_back(std::move(white));
    addPicture(drawing, plot, scale);
    addOverlay(drawing, overlay, scale);
    DrawingShape band = filled(DrawingShape::Rectangle, BandColour);
    band.points = {{0, pictureHeight}, {drawing.width, drawing.height}};
    drawing.shapes.push_back(std::move(band));
    drawing.shapes.push_back(
        text({drawing.width / 2, pictureHeight + bandHeight / 2 + MiddleToBaseline * captionSize},
            shownCaption(state), captionSize, CaptionColour, DrawingShape::Middle));
    return drawing;
}
