#pragma once

#include "inputcommands.h"
#include "spiral.h"

#include <cstdint>
#include <string>
#include <vector>

// An animation holds the picture after OK and at most this many ticks: 10,800 degrees of spiral,
// three minutes at a tick every 100 ms, 1,801 frames. A spiral without end, or with an angle so
// large that its file would grow without bound, stops there, or earlier, at the last tick that
// still changes the picture.
inline constexpr int AnimationTickLimit = 1800;
// How long each frame shows, in hundredths of a second: a tick's 100 ms, and the last frame held.
inline constexpr int FrameDelay = 10;
inline constexpr int LastFrameDelay = 200;

// The animation of a spiral as a GIF, made from the texts of an OK.
struct SpiralAnimation
{
    enum class End {
        // Every tick until the spiral was complete.
        Complete,
        // At the limit, or at the last tick before it that changed the picture: `ticks` ticks,
        // `degrees` of the spiral; of a spiral without end, and of one with an end that lies
        // further.
        StoppedEndless,
        StoppedTooLong,
        // The OK drew nothing (its overflow report stopped it before the axes): no GIF.
        NothingDrawn,
    };
    End end = End::NothingDrawn;
    // The GIF file's bytes: the picture after OK, then a frame for each tick.
    std::vector<std::uint8_t> gif;
    // The name the program offers for it: spirala-800-20.gif.
    std::string fileName;
    // The ticks the frames show, each a piece of the spiral from the centre on.
    int ticks = 0;
    // The angle of spiral the last frame reaches.
    double degrees() const { return ticks * double(StepDegrees); }
};

// Draws the spiral as replaying that OK draws it, into the exact picture of the designed plot
// (561 x 577): New input, the texts typed into the fields, OK run to its end (its messages are not
// shown; the values it stores count), then the ticks. The first frame is the whole picture after
// OK; each later one the rectangle that its tick changed (a single pixel where it changed none),
// 100 ms each, the last held for 2 s, looping. Writes no file.
SpiralAnimation spiralAnimation(const OkTexts &texts);
