// The core's tables for the web edition's tests, as JSON, computed natively:
//   core_tables vertices <a> <first> <last> <cx> <cy>
//       SpiralPoint(n) for n from first to last, for the coefficient a around (cx, cy): [[x, y],
//       ...]
//   core_tables ok-cases
//       OK's cases: [{name, angle, coefficient, reports: [{kind, text}], axes}, ...]
//   core_tables picture <angle> <coefficient>
//       the exact picture of the spiral of those texts, replayed until complete: {width, height,
//       pixels: base64 of one byte a pixel, 0 white, 1 yellow, 2 black, row after row}
//   core_tables presentation <width> <height>
//       the presentation view over a screen of that size in logical pixels: {controls, plot, text,
//       origin: [x, y], plotPlace, endPlace, places: {each control of the form but the plot by its
//       name: its place on the screen}}, each place [left, top, width, height]
//   core_tables animation <GIF file> <angle> <coefficient>
//       the file held against the core's animation of the last OK of those texts: {sameBytes,
//       frames, delays: [hundredths of a second of each frame], loopsForever, wrongFrame: the first
//       frame that is not the core's picture after as many ticks, or null}
#include "gifcheck.h"
#include "json.h"
#include "okcases.h"
#include "presentation.h"
#include "spiral.h"
#include "spiralanimation.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>

namespace {

int vertices(char **argv)
{
    const double a = std::strtod(argv[0], nullptr);
    const long first = std::strtol(argv[1], nullptr, 10);
    const long last = std::strtol(argv[2], nullptr, 10);
    const int cx = std::atoi(argv[3]);
    const int cy = std::atoi(argv[4]);
    Joined points = array();
    for (long n = first; n <= last; ++n) {
        const PixelPoint p = SpiralPoint(double(n), a, cx, cy);
        points.add(array().add(std::to_string(p.x)).add(std::to_string(p.y)).text());
    }
    std::printf("%s\n", points.text().c_str());
    return 0;
}

int okCaseTable()
{
    Joined cases = array();
    for (const OkCase &c : okCases()) {
        Joined reports = array();
        for (const OkReport &r : c.reports) {
            reports.add(object()
                            .add("kind",
                                quoted(r.kind == Report::Kind::Message ? "message" : "errorReport"))
                            .add("text", quoted(r.text))
                            .text());
        }
        cases.add(object()
                      .add("name", quoted(c.name))
                      .add("angle", quoted(c.angle))
                      .add("coefficient", quoted(c.coefficient))
                      .add("reports", reports.text())
                      .add("axes", c.axes ? "true" : "false")
                      .text());
    }
    std::printf("%s\n", cases.text().c_str());
    return 0;
}

std::string rect(const LogicalRect &r)
{
    return array()
        .add(decimal(r.left))
        .add(decimal(r.top))
        .add(decimal(r.width))
        .add(decimal(r.height))
        .text();
}

int presentation(char **argv)
{
    const PresentationLayout view
        = presentationLayout(std::strtod(argv[0], nullptr), std::strtod(argv[1], nullptr));
    Joined places = object();
    for (const ControlDesign &c : formControls()) {
        if (c.kind == ControlKind::Image)
            continue;
        DesignedRect onWindow = c.geometry;
        if (c.parent) {
            onWindow.left += controlDesign(c.parent).geometry.left;
            onWindow.top += controlDesign(c.parent).geometry.top;
        }
        places.add(c.name, rect(view.place(onWindow)));
    }
    std::printf("%s\n",
        object()
            .add("controls", decimal(view.controls))
            .add("plot", decimal(view.plot))
            .add("text", decimal(view.text))
            .add("origin", array().add(decimal(view.origin.x)).add(decimal(view.origin.y)).text())
            .add("plotPlace", rect(view.plotPlace))
            .add("endPlace", rect(view.endPlace))
            .add("places", places.text())
            .text()
            .c_str());
    return 0;
}

std::string base64(const std::vector<std::uint8_t> &bytes)
{
    static constexpr char digits[]
        = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const unsigned n = unsigned(bytes[i]) << 16
            | (i + 1 < bytes.size() ? unsigned(bytes[i + 1]) << 8 : 0)
            | (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        text += digits[n >> 18 & 63];
        text += digits[n >> 12 & 63];
        text += i + 1 < bytes.size() ? digits[n >> 6 & 63] : '=';
        text += i + 2 < bytes.size() ? digits[n & 63] : '=';
    }
    return text;
}

int picture(char **argv)
{
    Replay replay({argv[0], argv[1]});
    while (piecesRemain(replay.state))
        replay.tick();
    const ExactPicture &picture = replay.picture();
    std::printf("%s\n",
        object()
            .add("width", std::to_string(picture.size().width))
            .add("height", std::to_string(picture.size().height))
            .add("pixels", quoted(base64(picture.pixels())))
            .text()
            .c_str());
    return 0;
}

int animation(char **argv)
{
    std::ifstream file(argv[0], std::ios::binary);
    const std::vector<std::uint8_t> bytes(
        (std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const OkTexts texts{argv[1], argv[2]};
    const std::optional<DecodedGif> gif = decodeGif(bytes);
    if (!gif) {
        std::fprintf(stderr, "%s is no GIF that giflib reads\n", argv[0]);
        return 1;
    }
    Joined delays = array();
    for (const GifFrame &frame : gif->frames)
        delays.add(std::to_string(frame.delay));
    const std::optional<std::size_t> wrong = firstWrongFrame(*gif, texts);
    std::printf("%s\n",
        object()
            .add("sameBytes", bytes == spiralAnimation(texts).gif ? "true" : "false")
            .add("frames", std::to_string(gif->frames.size()))
            .add("delays", delays.text())
            .add("loopsForever", gif->loopsForever ? "true" : "false")
            .add("wrongFrame", wrong ? std::to_string(*wrong) : "null")
            .text()
            .c_str());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string_view table = argc > 1 ? argv[1] : "";
    if (table == "vertices" && argc == 7)
        return vertices(argv + 2);
    if (table == "ok-cases" && argc == 2)
        return okCaseTable();
    if (table == "picture" && argc == 4)
        return picture(argv + 2);
    if (table == "presentation" && argc == 4)
        return presentation(argv + 2);
    if (table == "animation" && argc == 5)
        return animation(argv + 2);
    std::fprintf(stderr,
        "usage: %s vertices a first last cx cy | ok-cases | picture angle coefficient | "
        "presentation width height | animation file angle coefficient\n",
        argv[0]);
    return 2;
}
