#include "expected.h"

#include "driving.h"
#include "gifcheck.h"

ExactPicture expectedPicture(const std::string &angle, const std::string &coefficient, int ticks)
{
    Replay replay({angle, coefficient});
    for (int i = 0; i < ticks; ++i)
        replay.tick();
    return replay.picture();
}

int differences(const Pixels &shown, const ExactPicture &picture)
{
    const PixelSize size = picture.size();
    if (shown.width < size.width || shown.height < size.height)
        return size.width * size.height;
    int wrong = 0;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            if (shown.at(x, y) != ExactPicture::colourOf(picture.pixel(x, y)))
                ++wrong;
        }
    }
    return wrong;
}

int waitForPicture(const Program &program, const ExactPicture &picture)
{
    int wrong = 0;
    waitUntil([&] {
        wrong = differences(capture(program.control("Image1")), picture);
        return wrong == 0;
    });
    return wrong;
}

void drawComplete(const Program &program)
{
    ok(program, L"800", L"20");
    REQUIRE(waitForPicture(program, expectedPicture("800", "20", 134)) == 0);
}
