// The link that starts a spiral: what its fragment holds, and which fragments are taken.
#include "inputlink.h"
#include "splitmix.h"

#include <doctest/doctest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The view a page opens with but for what a row sets.
LinkView view(bool grid, bool radians, bool position, int speed, std::vector<OkTexts> kept = {},
    int keptLook = 0)
{
    return {grid, radians, position, speed, std::move(kept), keptLook};
}

const std::vector<OkTexts> fourKept = {{"1", "2"}, {"3", "4"}, {"5", "6"}, {"7", "8"}};

// A text of up to `longest` bytes: ASCII of every kind, and two-byte letters.
std::string randomText(SplitMix &r, unsigned longest)
{
    std::string text;
    const unsigned length = r.below(longest + 1);
    while (text.size() < length) {
        if (r.chance(5) && text.size() + 2 <= length) {
            const unsigned c = 0xA0 + r.below(0x700);
            text += char(0xC0 | c >> 6);
            text += char(0x80 | (c & 0x3F));
        } else {
            text += char(r.below(128));
        }
    }
    return text;
}

OkTexts randomTexts(SplitMix &r, unsigned longest)
{
    std::string angle = randomText(r, longest);
    return {angle, randomText(r, longest)};
}

} // namespace

TEST_CASE("a link's fragment carries both texts, percent-encoded")
{
    struct Row
    {
        OkTexts texts;
        const char *fragment;
    };
    const std::vector<Row> rows = {
        {{"800", "20"}, "fi=800&a=20"},
        {{"-1.5e2", "0.25"}, "fi=-1.5e2&a=0.25"},
        {{"", ""}, "fi=&a="},
        {{"2,5", " 20"}, "fi=2%2C5&a=%2020"},
        {{"1e+5", "a&b=c#d%"}, "fi=1e%2B5&a=a%26b%3Dc%23d%25"},
        {{"60č", "\t"}, "fi=60%C4%8D&a=%09"},
    };
    for (const Row &row : rows) {
        INFO(row.fragment);
        CHECK(linkFragment(row.texts) == row.fragment);
        const std::optional<Link> read = parseLinkFragment(row.fragment);
        REQUIRE(read);
        CHECK(*read == Link{row.texts, std::nullopt});
        CHECK(parseLinkFragment(std::string("#") + row.fragment) == read);
    }
}

TEST_CASE("a link carries the lesson's view after the spiral, each key where it differs")
{
    struct Row
    {
        LinkView view;
        const char *fragment;
    };
    const std::vector<Row> rows = {
        {view(true, false, false, 1), "fi=800&a=20&g=1"},
        {view(false, true, false, 1), "fi=800&a=20&r=1"},
        {view(false, false, true, 1), "fi=800&a=20&p=1"},
        {view(false, false, false, 0), "fi=800&a=20&s=0.5"},
        {view(false, false, false, 2), "fi=800&a=20&s=2"},
        {view(false, false, false, 3), "fi=800&a=20&s=4"},
        {view(true, true, true, 3), "fi=800&a=20&g=1&r=1&p=1&s=4"},
        {view(false, false, false, 1, {{"360", "20"}}), "fi=800&a=20&k=360,20"},
        {view(true, false, false, 2, {{"360", "20"}, {"1e5120", "-7.5"}, {"", ""}}),
            "fi=800&a=20&g=1&s=2&k=360,20;1e5120,-7.5;,"},
        {view(false, false, false, 1, {{"2,5", "a;b"}, {"&=", "%č"}}),
            "fi=800&a=20&k=2%2C5,a%3Bb;%26%3D,%25%C4%8D"},
        {view(false, false, false, 1, fourKept), "fi=800&a=20&k=1,2;3,4;5,6;7,8"},
        {view(false, false, false, 1, fourKept, 1), "fi=800&a=20&k=1,2;3,4;5,6;7,8&c=1"},
        {view(true, false, true, 0, fourKept, 3),
            "fi=800&a=20&g=1&p=1&s=0.5&k=1,2;3,4;5,6;7,8&c=3"},
    };
    for (const Row &row : rows) {
        INFO(row.fragment);
        CHECK(linkFragment({"800", "20"}, row.view) == row.fragment);
        CHECK(parseLinkFragment(row.fragment) == Link{{"800", "20"}, row.view});
    }
    // The view a page opens with is no view of the link's: the link of the spiral alone.
    CHECK(linkFragment({"800", "20"}, LinkView{}) == "fi=800&a=20");
}

TEST_CASE("a fragment of any other form is not taken")
{
    const std::string longest(LinkTextLimit, '7');
    const std::string tooLong(LinkTextLimit + 1, '7');
    struct Row
    {
        std::string fragment;
        bool taken;
    };
    const std::vector<Row> rows = {
        // The spiral's texts, as every link before the view was read.
        {"fi=800&a=20", true},
        {"fi=" + longest + "&a=" + longest, true},
        {"fi=%41%62&a=%c4%8d", true},
        {"fi=1e+5&a=2", true},
        {"fi=2,5;&a=2 0", true},
        {"", false},
        {"#", false},
        {"fi=800", false},
        {"a=20&fi=800", false},
        {"fi=800&a=20&x=1", false},
        {"fi=800&a=2=0", false},
        {"FI=800&A=20", false},
        {"fi=800&b=20", false},
        {"x&fi=800&a=20", false},
        {"fi=80%&a=20", false},
        {"fi=80%4&a=20", false},
        {"fi=80%G1&a=20", false},
        {"fi=800&a=%", false},
        {"fi=" + tooLong + "&a=20", false},
        {"fi=20&a=" + tooLong, false},
        {"fi=%C4&a=20", false},
        {"fi=%C0%80&a=20", false},
        {"fi=%ED%A0%80&a=20", false},
        {"fi=%F4%90%80%80&a=20", false},
        {"fi=%FF&a=20", false},
        {"fi=8" + std::string(1000, '0') + "&a=20", false},
        // The view's keys: each once, in its order, with a value the program writes.
        {"fi=800&a=20&g=1&r=1&p=1&s=0.5&k=1,2", true},
        {"fi=800&a=20&k=" + longest + "," + longest, true},
        {"fi=800&a=20&k=1,2;3,4;5,6;7,8", true},
        {"fi=800&a=20&k=1 2,+3", true},
        {"fi=800&a=20&", false},
        {"fi=800&a=20&&g=1", false},
        {"fi=800&a=20&g", false},
        {"fi=800&a=20&g=", false},
        {"fi=800&a=20&g=0", false},
        {"fi=800&a=20&g=2", false},
        {"fi=800&a=20&G=1", false},
        {"fi=800&a=20&g=1&g=1", false},
        {"fi=800&a=20&r=1&g=1", false},
        {"fi=800&a=20&s=2&p=1", false},
        {"fi=800&a=20&k=1,2&g=1", false},
        {"fi=800&a=20&g=1&x=1", false},
        {"fi=800&a=20&a=20", false},
        {"fi=800&g=1&a=20", false},
        {"fi=800&a=20&s=1", false},
        {"fi=800&a=20&s=3", false},
        {"fi=800&a=20&s=2.0", false},
        {"fi=800&a=20&s=%32", false},
        {"fi=800&a=20&k=", false},
        {"fi=800&a=20&k=1", false},
        {"fi=800&a=20&k=1,2,3", false},
        {"fi=800&a=20&k=1,2;", false},
        {"fi=800&a=20&k=1,2;;3,4", false},
        {"fi=800&a=20&k=1,2;3,4;5,6;7,8;9,10", false},
        {"fi=800&a=20&k=1,2=3", false},
        {"fi=800&a=20&k=1,%ZZ", false},
        {"fi=800&a=20&k=%C4,2", false},
        {"fi=800&a=20&k=" + tooLong + ",2", false},
        {"fi=800&a=20&k=1,2&k=3,4", false},
        {"fi=800&a=20&k=1,2;3,4;5,6;7,8&c=2", true},
        {"fi=800&a=20&k=1,2;3,4;5,6;7,8&c=0", false},
        {"fi=800&a=20&k=1,2;3,4;5,6;7,8&c=4", false},
        {"fi=800&a=20&k=1,2;3,4;5,6;7,8&c=12", false},
        {"fi=800&a=20&k=1,2;3,4;5,6;7,8&c=%31", false},
        {"fi=800&a=20&k=1,2;3,4;5,6;7,8&c=", false},
        {"fi=800&a=20&k=1,2;3,4;5,6;7,8&c=1&c=1", false},
        {"fi=800&a=20&k=1,2;3,4;5,6;7,8&c=1&g=1", false},
        {"fi=800&a=20&c=1&k=1,2;3,4;5,6;7,8", false},
        {"fi=800&a=20&k=1,2;3,4;5,6&c=1", false},
        {"fi=800&a=20&c=1", false},
    };
    for (const Row &row : rows) {
        INFO(row.fragment.substr(0, 60));
        CHECK(parseLinkFragment(row.fragment).has_value() == row.taken);
    }
}

TEST_CASE("any texts and view within the limits come back from their link as they were")
{
    SplitMix r{20261215};
    for (int i = 0; i < 3000; ++i) {
        const OkTexts texts = randomTexts(r, LinkTextLimit / 2);
        LinkView view;
        if (r.chance(2)) {
            view.grid = r.chance(2);
            view.radians = r.chance(2);
            view.position = r.chance(2);
            view.speed = int(r.below(unsigned(std::size(LinkSpeeds))));
            const unsigned kept = r.below(LinkKeptLimit + 1);
            for (unsigned k = 0; k < kept; ++k)
                view.kept.push_back(randomTexts(r, r.chance(4) ? LinkTextLimit : 6));
            if (kept == LinkKeptLimit)
                view.keptLook = int(r.below(unsigned(LinkKeptLimit)));
        }
        CAPTURE(i);
        const std::optional<std::string> fragment = linkFragment(texts, view);
        REQUIRE(fragment);
        const std::optional<Link> read = parseLinkFragment(*fragment);
        REQUIRE(read);
        CHECK(read->texts == texts);
        CHECK(read->view.value_or(LinkView{}) == view);
        CHECK(read->view.has_value() == (view != LinkView{}));
    }
}

// Fragments near the form written, a byte changed, added or taken away: whatever is taken is read
// the same from the fragment written for it again.
TEST_CASE("a fragment taken reads as the link written for what it carries")
{
    const std::string alphabet = "fiagrpskc=&,;%0123456789.-+ CcEeFf";
    const std::vector<std::string> seeds = {"fi=800&a=20", "fi=800&a=20&g=1&r=1&p=1&s=0.5&k=1,2",
        "fi=%C4%8D&a=2&s=4&k=1,2;3,4;5,6;7,8", "fi=1&a=2&p=1&k=%2C,%3B",
        "fi=1&a=2&k=1,2;3,4;5,6;7,8&c=2"};
    SplitMix r{38};
    int taken = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string fragment = seeds[r.below(unsigned(seeds.size()))];
        for (unsigned changes = 1 + r.below(3); changes > 0; --changes) {
            const std::size_t at = r.below(unsigned(fragment.size() + 1));
            const char c = alphabet[r.below(unsigned(alphabet.size()))];
            switch (r.below(3)) {
            case 0:
                if (at < fragment.size())
                    fragment[at] = c;
                break;
            case 1:
                fragment.insert(at, 1, c);
                break;
            default:
                if (at < fragment.size())
                    fragment.erase(at, 1);
            }
        }
        CAPTURE(fragment);
        const std::optional<Link> read = parseLinkFragment(fragment);
        if (!read)
            continue;
        ++taken;
        const std::optional<std::string> written
            = linkFragment(read->texts, read->view.value_or(LinkView{}));
        REQUIRE(written);
        CHECK(parseLinkFragment(*written) == read);
    }
    // Enough of them are links for the check to mean something.
    CHECK(taken > 2000);
}

// Whatever link is made is read back: the limits hold for both.
TEST_CASE("a link is made for texts and kept spirals up to the limits, as they are read")
{
    const std::string longest(LinkTextLimit, '7');
    const std::string tooLong(LinkTextLimit + 1, '7');
    CHECK(parseLinkFragment(linkFragment({longest, longest}).value())
        == Link{{longest, longest}, std::nullopt});
    CHECK(!linkFragment({tooLong, "20"}));
    CHECK(!linkFragment({"800", tooLong}));
    // The limit counts bytes, as the reading does: 50 two-byte letters fit, 51 do not.
    std::string letters;
    for (int i = 0; i < 50; ++i)
        letters += "č";
    CHECK(
        parseLinkFragment(linkFragment({letters, "20"}).value())->texts == OkTexts{letters, "20"});
    CHECK(!linkFragment({letters + "č", "20"}));

    // The longest link of all: every text at the limit and escaped, every key of the view.
    const std::string escaped(LinkTextLimit, ' ');
    const LinkView longestView
        = view(true, true, true, 0, std::vector<OkTexts>(LinkKeptLimit, {escaped, escaped}), 3);
    const std::optional<std::string> fragment = linkFragment({escaped, escaped}, longestView);
    REQUIRE(fragment);
    CHECK(fragment->size() == 6 + 2 * 300 + 21 + LinkKeptLimit * 601 + LinkKeptLimit - 1 + 4);
    CHECK(parseLinkFragment(*fragment) == Link{{escaped, escaped}, longestView});
    CHECK(!parseLinkFragment(*fragment + "0"));

    CHECK(!linkFragment({"800", "20"}, view(false, false, false, 1, {{tooLong, "20"}})));
    CHECK(!linkFragment({"800", "20"}, view(false, false, false, 1, {{"20", tooLong}})));
    CHECK(!linkFragment({"800", "20"},
        view(false, false, false, 1, std::vector<OkTexts>(LinkKeptLimit + 1, {"1", "2"}))));
    // The looks start elsewhere than at the first only with as many kept as can be.
    for (const int look : {-1, int(LinkKeptLimit)})
        CHECK(!linkFragment({"800", "20"}, view(false, false, false, 1, fourKept, look)));
    CHECK(!linkFragment({"800", "20"}, view(false, false, false, 1, {{"1", "2"}}, 1)));
}
