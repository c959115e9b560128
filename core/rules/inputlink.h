#pragma once

#include "inputcommands.h"
#include "keptspiral.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A link that starts a spiral: the address of the page with the fragment
// "fi=<angle>&a=<coefficient>", each text percent-encoded as UTF-8, and after it the keys of the
// lesson's view as it showed, each only where it differs from how the page opens, in this order:
//
//   g=1                      the polar grid shows
//   r=1                      its angles are labelled in radians
//   p=1                      the tip's position shows
//   s=0.5 | s=2 | s=4        the speed, other than 1×
//   k=<angle>,<coefficient>;<angle>,<coefficient>...
//                            the OKs of the spirals kept for comparison, oldest first
//   c=1 | c=2 | c=3          the look of the oldest of four kept spirals, of KeptLooks, other
//                            than the first; each next one has the next look, round
//
// "fi=800&a=20&g=1&s=2&k=360,20". Opened, the page puts the texts into the fields and presses OK,
// as if they had been typed, over the view the link carries. A link of the spiral alone, as every
// link was before it carried the view, leaves the view as it is.

// The longest text a link may carry in each field, in bytes: far more than any number the fields
// are meant for, and short enough that a link stays a link.
inline constexpr std::size_t LinkTextLimit = 100;
// The spirals kept for comparison that a link carries at most: as many as are kept.
inline constexpr std::size_t LinkKeptLimit = KeptSpiralLimit;

// The speeds as a link writes them, the factors of the speed choices in their order (½×, 1×, 2×,
// 4×); the second, 1×, is the speed a page opens with, which no link writes.
inline constexpr std::string_view LinkSpeeds[] = {"0.5", "1", "2", "4"};
inline constexpr int LinkNormalSpeed = 1;

// The lesson's view beside the spiral.
struct LinkView
{
    bool grid = false;
    bool radians = false;
    bool position = false;
    // Of LinkSpeeds.
    int speed = LinkNormalSpeed;
    std::vector<OkTexts> kept;
    // The look of the oldest kept spiral, of KeptLooks; the next ones have the next looks, round.
    // Kept spirals take the looks in turn, so that it is other than the first only where as many
    // are kept as can be, after one took the place of the oldest.
    int keptLook = 0;
    bool operator==(const LinkView &) const = default;
};

struct Link
{
    OkTexts texts;
    // Nothing for a link of the spiral alone.
    std::optional<LinkView> view;
    bool operator==(const Link &) const = default;
};

// The fragment, without its "#", for the texts of an OK and the view. Every byte of a text but the
// letters, digits and "-._~" is written as %XX. Nothing where a text is longer than the limit,
// more spirals are kept than a link carries or their looks start where they cannot: a link is made
// only as a link is read.
std::optional<std::string> linkFragment(const OkTexts &texts, const LinkView &view = {});

// What a fragment (with or without its "#") carries. Nothing for a fragment of any other form than
// the one written: other names, another order, a key twice, another value, a bad escape, a text
// that is not UTF-8 or is longer than the limit, more kept spirals, the looks' start with fewer
// than four kept spirals. A text of the spiral's may
// hold any byte but "&", "=" and "%" as it is; one of a kept spiral's not "," and ";" either.
std::optional<Link> parseLinkFragment(std::string_view fragment);
