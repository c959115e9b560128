#pragma once

#include "keptspiral.h"
#include "plotmark.h"
#include "plotoperation.h"
#include "spiral.h"
#include "turnspacing.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// What a front end shows over the plot's picture and never puts into it, so that a copied, saved or
// shared picture holds none of it: the polar grid, which it lets show only where the picture is
// white (under the spiral and the axes), and the tip's position, over everything. Points and sizes
// are in the plot's own pixels, like its operations.

// The colours, 0xRRGGBB: the grid faint, the tip's radius and dot a red that reads on white, yellow
// and black, the read-out black on a white that lets the picture show a little.
inline constexpr std::uint32_t GridColour = 0xB4C3DC;
inline constexpr std::uint32_t GridLabelColour = 0x5A6E8C;
inline constexpr std::uint32_t TipColour = 0xD0021B;
inline constexpr std::uint32_t ReadoutColour = 0x000000;
inline constexpr std::uint32_t ReadoutBackground = 0xFFFFFF;
inline constexpr double ReadoutBackgroundOpacity = 0.85;
// The grid's circles are this far apart in r; its rays this many degrees.
inline constexpr int GridRadiusStep = 50;
inline constexpr int GridAngleStep = 30;
// The read-out's text height, its distance from the plot's top left corner, the tip dot's radius.
inline constexpr double ReadoutTextSize = 13;
inline constexpr double ReadoutMargin = 6;
inline constexpr double TipDotRadius = 3.5;
inline constexpr double GridLabelSize = 12;
// No text over the plot shows smaller than this many logical pixels (CSS pixels on a page),
// however small the plot shows. Where the plot shows at less than one logical pixel a plot pixel,
// the read-out, whose line would then cover much of it, shows outside the plot instead.
inline constexpr double LeastTextSize = 12;

// A text's size in plot pixels: its own, or larger where the plot shows at `displayScale` logical
// pixels a plot pixel, so that it shows at LeastTextSize at least.
double legibleSize(double size, double displayScale);
// A dot's radius in plot pixels: its own, or larger where the plot shows at less than one logical
// pixel a plot pixel, so that it shows at its own size at least.
double legibleRadius(double radius, double displayScale);

struct OverlayLabel
{
    PlotPoint at; // the middle of the text
    std::string text; // UTF-8
    // A ray's label, which may move in along its ray to keep clear of the boxes over the plot.
    bool alongRay = false;
    bool operator==(const OverlayLabel &) const = default;
};

struct PlotOverlay
{
    PixelSize size{0, 0};
    PlotPoint centre{0, 0};
    // The grid, where it shows: circles of these radii round the centre, rays from the centre to
    // these points at the plot's edge, and their labels.
    bool grid = false;
    std::vector<float> circles;
    std::vector<PlotPoint> rays;
    std::vector<OverlayLabel> labels;
    // The tip's position, where it shows: the radius from the centre to the tip with a dot at the
    // tip, and the read-out over the top left corner, or outside the plot where it shows small.
    bool position = false;
    PlotPoint tip{0, 0};
    std::string readout; // UTF-8
    // Logical pixels for each plot pixel as the plot shows.
    double displayScale = 1;
    // The spirals kept for comparison, oldest first, as one list for as long as it does not change.
    std::shared_ptr<const std::vector<KeptSpiral>> kept;
    // The mark on the spiral, and the spacing of its turns along a ray, where they show.
    std::optional<OverlayMark> mark;
    std::optional<TurnSpacing> spacing;
    // No line of it is drawn thinner than this many device pixels: 2 in the presentation view.
    double thinnestLine = 0;
    bool operator==(const PlotOverlay &) const = default;
    bool showsNothing() const { return !grid && !position && !kept && !mark && !spacing; }
};

// The tip's angle in degrees and radians and its radius r = a·φ, with a's value, in Czech:
// "φ = 804° = 14,03 rad   r = 20 · 14,03 = 280,6 px"; for a spiral without end it says so.
std::string positionReadout(const SpiralState &state);
// The same of the vertex after n pieces.
std::string vertexReadout(double n, double a);

// Where the ray from `centre` in the direction (dx, dy), y upwards, meets the edge of a plot of
// `size`.
PlotPoint edgePoint(PlotPoint centre, double dx, double dy, PixelSize size);

// How the overlay shows: the grid's rays labelled in degrees or in radians, and the logical pixels
// (CSS pixels on a page) that one plot pixel shows at.
struct OverlayView
{
    bool radians = false;
    double displayScale = 1;
};

// The overlay of a plot of `size` for the spiral as it is drawn now.
PlotOverlay plotOverlay(
    const SpiralState &state, PixelSize size, bool grid, bool position, OverlayView view = {});
