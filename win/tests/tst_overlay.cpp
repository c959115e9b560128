// What shows over the plot on the screen and never in its picture: the polar grid under the spiral
// and the axes, the tip's radius, dot and read-out over everything, as the screen shows them.
#include "driving.h"
#include "expected.h"
#include "overlayshapes.h"
#include "program.h"
#include "spiral.h"
#include "texts.h"

#include <doctest/doctest.h>

namespace {

int channel(std::uint32_t colour, int shift)
{
    return int(colour >> shift & 0xFF);
}

bool darkerOrSame(std::uint32_t shown, std::uint32_t picture)
{
    for (int shift : {0, 8, 16}) {
        if (channel(shown, shift) > channel(picture, shift))
            return false;
    }
    return true;
}

// The angle the plot's description says is drawn: "... nakreslená do 96° ...".
int drawnDegrees(const std::wstring &description)
{
    const std::size_t at = description.find(L" do ");
    return at == std::wstring::npos ? -1 : std::stoi(description.substr(at + 4));
}

} // namespace

TEST_CASE("the grid lies under the picture: it darkens only the picture's lighter pixels")
{
    Program program;
    drawComplete(program);
    const ExactPicture picture = expectedPicture("800", "20", 134);
    // The horizontal axis, between the spiral's crossings, and the ray of 0 degrees beyond it.
    REQUIRE(picture.pixel(450, 288) == ExactPicture::Yellow);
    REQUIRE(picture.pixel(558, 288) == ExactPicture::White);
    program.activate(program.window());
    program.key('M', {VK_MENU});
    Pixels shown;
    REQUIRE(waitUntil([&] {
        shown = capture(program.control("Image1"));
        return shown.at(558, 288) != 0xFFFFFF;
    }));
    int lighter = 0, blackCovered = 0, whiteDarkened = 0;
    for (int y = 0; y < picture.size().height; ++y) {
        for (int x = 0; x < picture.size().width; ++x) {
            const std::uint32_t under = ExactPicture::colourOf(picture.pixel(x, y));
            const std::uint32_t over = shown.at(x, y);
            lighter += !darkerOrSame(over, under);
            blackCovered += under == 0x000000 && over != 0x000000;
            whiteDarkened += under == 0xFFFFFF && over != 0xFFFFFF;
        }
    }
    CHECK(lighter == 0);
    CHECK(blackCovered == 0);
    CHECK(whiteDarkened > 3000);
    // A ray through its pixels' middles covers them whole: in its colour on white, and on the
    // yellow axis each colour the darker of the two.
    CHECK(shown.at(558, 288) == GridColour);
    CHECK(shown.at(450, 288)
        == (std::min(0xFFFF00u, GridColour & 0xFF0000) | std::min(0xFF00u, GridColour & 0xFF00)
            | 0x00));
    // And it goes again.
    program.key('M', {VK_MENU});
    CHECK(waitForPicture(program, picture) == 0);
}

TEST_CASE("the tip's position: its dot in red over the spiral, following the tip, and the "
          "read-out over the plot's corner")
{
    Program program;
    ok(program, L"800", L"20");
    // Late in the spiral, where one piece moves the tip farther than the dot is wide.
    REQUIRE(waitUntil([&] { return drawnDegrees(program.plotDescription()) >= 600; }));
    program.activate(program.window());
    program.key('P', {VK_MENU});
    REQUIRE(waitUntil(
        [&] { return program.plotValue().starts_with(widen(PausedAnnouncement.substr(0, 20))); }));
    program.key('O', {VK_MENU});
    const int degrees = drawnDegrees(program.plotDescription());
    const PixelPoint tip = SpiralPoint(degrees / 6, 20, 280, 288);
    CAPTURE(degrees);
    Pixels shown;
    REQUIRE(waitUntil([&] {
        shown = capture(program.control("Image1"));
        return shown.at(tip.x, tip.y) == TipColour;
    }));
    // The read-out's text, dark, in the band of its box below the corner, and nothing of it
    // beside the box.
    int ink = 0, beside = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 300; ++x) {
            const std::uint32_t p = shown.at(x, y);
            const bool dark = channel(p, 0) < 0x60 && channel(p, 8) < 0x60 && channel(p, 16) < 0x60;
            if (y >= int(ReadoutMargin) && y < int(ReadoutMargin + BoxLineHeight * ReadoutTextSize))
                ink += dark;
            else
                beside += p != 0xFFFFFF && x < 270;
        }
    }
    CHECK(ink > 150);
    CHECK(beside == 0);
    // One step on, the dot is at the new tip, and the old one shows the spiral again.
    program.key('K', {VK_MENU});
    const PixelPoint next = SpiralPoint(degrees / 6 + 1, 20, 280, 288);
    CHECK(waitUntil([&] {
        shown = capture(program.control("Image1"));
        return shown.at(next.x, next.y) == TipColour && shown.at(tip.x, tip.y) == 0x000000;
    }));
}
