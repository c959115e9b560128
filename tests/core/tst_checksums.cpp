// Checksums of the core's results over large tables, against the values stored in checksums.txt,
// which every target must compute. Each table is generated from a fixed seed with integer
// arithmetic only, so every target reads the same inputs.
#include "comparedspiral.h"
#include "decimaltext.h"
#include "exactpicture.h"
#include "expected_checksums.h"
#include "extended_trig.h"
#include "inputcommands.h"
#include "numbertext.h"
#include "parse_real.h"
#include "plotarea.h"
#include "plotmark.h"
#include "recordingplot.h"
#include "session.h"
#include "spiral.h"
#include "spiralanimation.h"
#include "spiraltick.h"
#include "splitmix.h"
#include "testfrontend.h"
#include "turnspacing.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Checksum
{
    std::uint64_t hash = 0xCBF29CE484222325;
    std::uint64_t count = 0;

    void add(std::uint64_t v)
    {
        for (int i = 0; i < 8; ++i, v >>= 8)
            hash = (hash ^ (v & 0xFF)) * 0x100000001B3;
    }
    void add(Extended x)
    {
        add(x.signExponent());
        add(x.significand());
    }
    // Bytes, eight at a time.
    void addBytes(const std::vector<std::uint8_t> &bytes)
    {
        for (std::size_t i = 0; i < bytes.size(); i += 8) {
            std::uint64_t eight = 0;
            for (std::size_t j = i; j < std::min(i + 8, bytes.size()); ++j)
                eight = eight << 8 | bytes[j];
            add(eight);
        }
        count += bytes.size();
    }
    // Prints the checksum and checks it against the stored one.
    void check(const char *what) const
    {
        std::printf("checksum %s: %" PRIu64 " entries, %016" PRIX64 "\n", what, count, hash);
        const auto stored = std::find_if(std::begin(StoredChecksums), std::end(StoredChecksums),
            [what](const StoredChecksum &c) { return c.name == std::string_view(what); });
        INFO(what);
        REQUIRE(stored != std::end(StoredChecksums));
        CHECK(count == stored->count);
        CHECK(hash == stored->hash);
    }
};

// The exact decimal digits of m * 2^k as a text "<digits>" or "<digits>e-<exponent>".
std::string exactDecimal(softextended::u128 m, int k)
{
    std::vector<std::uint32_t> digits; // base 10^9, least significant first
    for (softextended::u128 v = m; v; v /= 1000000000)
        digits.push_back(std::uint32_t(v % 1000000000));
    auto multiply = [&](std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t &d : digits) {
            const std::uint64_t t = std::uint64_t(d) * factor + carry;
            d = std::uint32_t(t % 1000000000);
            carry = t / 1000000000;
        }
        if (carry)
            digits.push_back(std::uint32_t(carry));
    };
    // m * 2^-j = m * 5^j / 10^j.
    for (int i = 0; i < (k >= 0 ? k : -k); ++i)
        multiply(k >= 0 ? 2 : 5);
    std::string text = digits.empty() ? "0" : std::to_string(digits.back());
    for (std::size_t i = digits.size() - 1; i-- > 0;) {
        const std::string part = std::to_string(digits[i]);
        text += std::string(9 - part.size(), '0') + part;
    }
    return k >= 0 ? text : text + "e-" + std::to_string(-k);
}

std::vector<std::string> parseTexts()
{
    SplitMix r{20260101};
    std::vector<std::string> texts;
    // Midpoints between neighbouring extended values and between neighbouring doubles, exactly.
    for (int i = 0; i < 800; ++i) {
        const std::uint64_t m
            = i % 2 ? r.next() | std::uint64_t(1) << 63 : r.next() >> 11 | std::uint64_t(1) << 52;
        texts.push_back(exactDecimal(softextended::u128(m) * 2 + 1, int(r.below(1000)) - 700));
    }
    // Long strings of digits, some of them with an exponent and a fraction.
    for (int i = 0; i < 800; ++i) {
        std::string text(1 + r.below(i % 4 ? 40 : 400), '0');
        for (char &c : text)
            c = char('0' + r.below(10));
        if (r.chance(2))
            text.insert(r.below(unsigned(text.size())), ".");
        if (r.chance(2))
            text += "e" + std::to_string(int(r.below(700)) - 350);
        if (r.chance(4))
            text.insert(0, r.chance(2) ? "-" : "  +");
        texts.push_back(text);
    }
    // The edges of the exponent: the extended range, its subnormals, the limits at +-5120.
    for (int i = 0; i < 800; ++i) {
        // One draw per statement: the order of evaluation within an expression is unspecified,
        // and compilers differ.
        const int exponent = r.chance(2) ? 4900 : 5080;
        const int exponentOffset = int(r.below(60));
        const std::uint64_t whole = r.next() >> r.below(64);
        const unsigned fraction = r.below(1000);
        const bool negative = r.chance(2);
        texts.push_back(std::to_string(whole) + "." + std::to_string(fraction) + "e"
            + (negative ? "-" : "") + std::to_string(exponent + exponentOffset));
    }
    // Texts that fail somewhere: the syntax's characters in any order.
    const char alphabet[] = "0123456789.eE+- x";
    for (int i = 0; i < 800; ++i) {
        std::string text(r.below(12), ' ');
        for (char &c : text)
            c = alphabet[r.below(sizeof alphabet - 1)];
        texts.push_back(text);
    }
    return texts;
}

} // namespace

TEST_CASE("checksum of ParseReal and StoreDouble")
{
    const std::vector<std::string> texts = parseTexts();
    Checksum sum;
    for (const std::string &text : texts) {
        try {
            const ParseResult r = ParseReal(text);
            sum.add(std::uint64_t(r.ErrorPos));
            sum.add(r.value);
            sum.add(__builtin_bit_cast(std::uint64_t, StoreDouble(r.value)));
        } catch (const FloatOverflow &) {
            sum.add(0xFFFFFFFFFFFFFFFF);
        }
        ++sum.count;
    }
    sum.check("ParseReal");
    CHECK(sum.count == texts.size());
}

TEST_CASE("checksum of SpiralPoint and the step decision")
{
    Checksum sum;
    auto vertex = [&](double n, double a) {
        const PixelPoint p = SpiralPoint(n, a, 280, 288);
        sum.add(std::uint64_t(std::uint32_t(p.x)) << 32 | std::uint32_t(p.y));
        ++sum.count;
    };
    for (double a : {20.0, -20.0, 3.7, 150.0, 0.1, 1e-3, 1234.5678, 1e6})
        for (int n = 0; n <= 3000; ++n)
            vertex(n, a);
    // Far along an endless spiral: up to 2^53 pieces.
    SplitMix r{7};
    for (int i = 0; i < 3000; ++i)
        vertex(double(r.next() >> r.below(64) >> 11), 20);
    for (int i = 0; i < 3000; ++i) {
        SpiralState state{double(r.next() >> r.below(64) >> 11) / 4, 20,
            double(r.next() >> r.below(64) >> 11) / 24};
        sum.add(std::uint64_t(piecesRemain(state)));
        ++sum.count;
    }
    sum.check("SpiralPoint");
    CHECK(sum.count == 8 * 3001 + 6000);
}

TEST_CASE("checksum of sine and cosine")
{
    Checksum sum;
    SplitMix r{11};
    const Extended stepAngle = StepAngle;
    for (int i = 0; i < 20000; ++i) {
        // Angles of the spiral and arguments of every size up to 2^50 and beyond.
        Extended x;
        if (i % 2) {
            x = Extended(std::uint64_t(r.below(1000001))) * stepAngle;
        } else {
            const unsigned exponent = 0x3FC0 + r.below(160);
            const unsigned sign = r.chance(2) ? 0x8000 : 0;
            x = Extended::fromBits(
                std::uint16_t(exponent | sign), r.next() | std::uint64_t(1) << 63);
        }
        const SinCos both = sinCos(x);
        sum.add(both.sin);
        sum.add(both.cos);
        ++sum.count;
    }
    sum.check("sinCos");
    CHECK(sum.count == 20000);
}

// The number texts of values of every size, beyond a double's range and down to the extended
// subnormals: printf's forms, the read-out's and the messages' Czech ones, and a count's.
TEST_CASE("checksum of the number texts")
{
    Checksum sum;
    SplitMix r{804};
    for (int i = 0; i < 4000; ++i) {
        const bool wide = i % 10 == 0;
        const unsigned exponent = wide ? r.below(0x7FFF) : 16383 - 1200 + r.below(2400);
        const std::uint64_t significand = r.next() >> r.below(64) | std::uint64_t(1) << 63;
        const bool negative = r.chance(2);
        const int precision = 1 + int(r.below(20));
        const int decimals = int(r.below(20));
        const Extended x = Extended::fromBits(std::uint16_t(exponent | (negative ? 0x8000 : 0)),
            exponent ? significand : significand >> 1);
        const std::string text = generalText(x, precision) + " " + fixedText(x, decimals) + " "
            + czechNumber(x) + " " + czechFixed(x, 1) + " "
            + czechCount(x.toDouble(), AnimationTicks);
        sum.addBytes(std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    sum.check("NumberText");
    CHECK(sum.count > 4000 * 20);
}

namespace {

// A plot device that adds every call to a checksum.
class ChecksumDevice : public PlotDevice
{
public:
    explicit ChecksumDevice(Checksum &sum)
        : m_sum(sum)
    { }
    PixelSize size{561, 577};
    double deviceRatio = 2;

    PixelSize clientSize() const override { return size; }
    double ratio() const override { return deviceRatio; }
    void makeBitmap(PixelSize s, double r, bool rescale) override
    {
        add(std::uint64_t(s.width) << 32 | std::uint32_t(s.height));
        add(__builtin_bit_cast(std::uint64_t, r) ^ rescale);
    }
    void showPicture(const ExactPicture &, PixelRect changed) override
    {
        add(std::uint64_t(std::uint32_t(changed.left)) << 32 | std::uint32_t(changed.top));
        add(std::uint64_t(std::uint32_t(changed.right)) << 32 | std::uint32_t(changed.bottom));
    }
    // The operation, and the shape it is painted in.
    void paint(const PlotOperation &op, double thinnest) override
    {
        const PlotShape shape = plotShape(op, thinnest);
        add(std::uint64_t(op.kind) << 40 | std::uint64_t(op.width) << 32 | op.colour);
        add(std::uint64_t(shape.kind) << 32 | __builtin_bit_cast(std::uint32_t, shape.width));
        for (const PlotPoint p : {op.from, op.to, shape.from, shape.to})
            add(std::uint64_t(__builtin_bit_cast(std::uint32_t, p.x)) << 32
                | __builtin_bit_cast(std::uint32_t, p.y));
    }
    void setVisible(bool visible) override { add(visible ? 0x5EE : 0x41DE); }
    void refresh() override { add(0xF5E5); }

private:
    void add(std::uint64_t v)
    {
        m_sum.add(v);
        ++m_sum.count;
    }
    Checksum &m_sum;
};

} // namespace

// What the plot hands the front ends to paint: the axes and the pieces of spirals near the plot and
// far beyond it, cut at the margin, at two sizes, with the pictures painted again at other ratios.
TEST_CASE("checksum of the plot's operations")
{
    Checksum sum;
    for (const PixelSize size : {PixelSize{561, 577}, PixelSize{200, 123}}) {
        for (double a : {20.0, -7.5, 0.3, 1234.5, 1e9, 1e300, -1e300}) {
            ChecksumDevice device(sum);
            device.size = size;
            PlotArea plot(device);
            SpiralState state{1e6, a, 0};
            struct : InputFields
            {
                std::string text(Field) const override { return "20"; }
                void setText(Field, std::string_view) override { }
                void setFocus(Field) override { }
                void selectText(Field) override { }
            } fields;
            for (int i = 0; i < 2000; ++i) {
                if (i % 500 == 0) {
                    OkCommand ok(state, fields, plot);
                    while (ok.resume()) { }
                    state.fi = 1e6;
                    state.a = a;
                }
                spiralTick(state, plot);
                if (i % 700 == 0) {
                    device.deviceRatio = 1 + (i % 3) * 0.5;
                    plot.followRatio();
                }
            }
            newInputCommand(state, fields, plot);
        }
    }
    sum.check("PlotOperation");
    CHECK(sum.count > 10000);
}

// The exact picture after spirals near the plot and far beyond it, drawn by the rules: New input,
// the texts, OK, and the ticks (until complete when -1).
TEST_CASE("checksum of the exact picture")
{
    struct Spiral
    {
        const char *angle;
        const char *coefficient;
        int ticks;
    };
    const Spiral spirals[] = {{"800", "20", -1}, {"6", "20", -1}, {"-100", "20", -1},
        {"360", "-10", -1}, {"60", "0", -1}, {"1e5120", "20", 2000}, {"1e5120", "1e6", 6},
        {"1e5120", "1e9", 6}, {"1e5120", "-1e300", 6}};
    Checksum sum;
    for (const Spiral &spiral : spirals) {
        SilentDevice device;
        PlotArea plot(device);
        SpiralState state;
        TestFields fields;
        replayCommand(state, fields, plot, {spiral.angle, spiral.coefficient});
        OkCommand ok(state, fields, plot);
        while (ok.resume()) { }
        for (int i = 0; spiral.ticks < 0 ? piecesRemain(state) : i < spiral.ticks; ++i)
            spiralTick(state, plot);
        sum.addBytes(plot.picture().pixels());
    }
    sum.check("ExactPicture");
    CHECK(sum.count == 9 * 561 * 577);
}

// The animation's GIF, byte for byte: giflib's encoder over the exact pictures.
TEST_CASE("checksum of the animation's GIF")
{
    Checksum sum;
    for (const OkTexts &texts :
        {OkTexts{"800", "20"}, OkTexts{"1e5120", "20"}, OkTexts{"360", "-10"}, OkTexts{"60", "0"}})
        sum.addBytes(spiralAnimation(texts).gif);
    sum.check("GIF");
    CHECK(sum.count > 10000);
}

// The lesson's controls run through the session: the same spirals at each of the four speeds, with
// a pause, steps and going on in the middle. Only the time between ticks is the speed's, so every
// operation and every pixel is the same at each.
TEST_CASE("checksum of the spirals at every speed")
{
    std::vector<std::uint64_t> sums;
    for (const CommandRow &speed : speeds()) {
        Checksum sum;
        for (const OkTexts &texts : {OkTexts{"800", "20"}, OkTexts{"1e5120", "-7.5"}}) {
            ChecksumDevice device(sum);
            TestFields fields;
            TestFrontEnd frontEnd;
            Session session(device, fields, frontEnd, "Spirala");
            session.press(speed.command);
            fields.angle = texts.angle;
            fields.coefficient = texts.coefficient;
            session.press(Command::Ok);
            for (int i = 0; i < 160; ++i) {
                if (i == 40 || i == 47)
                    session.press(Command::Pause);
                if (i > 40 && i < 47)
                    session.press(Command::Step);
                session.tick();
            }
            sum.addBytes(session.plot().picture().pixels());
        }
        if (sums.empty())
            sum.check("Speeds");
        sums.push_back(sum.hash);
    }
    CHECK(sums == std::vector<std::uint64_t>(speeds().size(), sums.front()));
}

namespace {

void addPoint(Checksum &sum, PlotPoint p)
{
    sum.add(std::uint64_t(__builtin_bit_cast(std::uint32_t, p.x)) << 32
        | __builtin_bit_cast(std::uint32_t, p.y));
}

void addText(Checksum &sum, const std::string &text)
{
    sum.addBytes(std::vector<std::uint8_t>(text.begin(), text.end()));
}

} // namespace

// The spirals kept for comparison, as replaying their OKs draws them near the plot: complete,
// mirrored, without end, beyond the animation's bound, far beyond the plot, tiny.
TEST_CASE("checksum of the kept spirals")
{
    Checksum sum;
    for (const OkTexts &texts : {OkTexts{"800", "20"}, OkTexts{"720", "-20"},
             OkTexts{"1e5120", "20"}, OkTexts{"1e5120", "-0.5"}, OkTexts{"20000", "0.5"},
             OkTexts{"360", "1e9"}, OkTexts{"800", "3.7"}, OkTexts{"1e5120", "0.01"}}) {
        const std::optional<KeptSpiral> spiral = comparedSpiral(texts, {561, 577});
        REQUIRE(spiral);
        for (const std::vector<PlotPoint> &line : spiral->lines) {
            sum.add(line.size());
            for (const PlotPoint p : line)
                addPoint(sum, p);
            sum.count += line.size();
        }
        addText(sum, spiral->legend);
    }
    sum.check("Compared");
    CHECK(sum.count > 3000);
}

// What is read off the spiral: the vertices nearest to points all over the plot, and the spacing
// of the turns along the ray through each of a spiral's vertices, with its texts.
TEST_CASE("checksum of the marks and the spacing of the turns")
{
    Checksum sum;
    SplitMix r{3141};
    for (const SpiralState state : {SpiralState{800, 20, 134}, SpiralState{720, -20, 120},
             SpiralState{1e9, 0.7, 3000}, SpiralState{1e9, -150, 400}}) {
        for (int i = 0; i < 500; ++i) {
            const PlotPoint at{float(r.below(5610)) / 10, float(r.below(5770)) / 10};
            sum.add(__builtin_bit_cast(std::uint64_t, nearestVertex(state, {280, 288}, at)));
            ++sum.count;
        }
        for (double n = 0; n <= state.step; n += 7) {
            const TurnSpacing spacing = turnSpacing(state, n, {561, 577});
            addPoint(sum, spacing.end);
            for (const PlotPoint p : spacing.crossings)
                addPoint(sum, p);
            sum.count += spacing.crossings.size();
            for (const std::string &text : spacing.distances)
                addText(sum, text);
            for (const std::string &text : spacing.lines)
                addText(sum, text);
            addText(sum, plotMark(state, n, {561, 577}).readout);
        }
    }
    sum.check("Measured");
    CHECK(sum.count > 2000);
}
