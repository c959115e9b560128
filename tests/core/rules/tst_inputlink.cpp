// The link that starts a spiral: what its fragment holds, and which fragments are taken.
#include "inputlink.h"
#include "splitmix.h"

#include <doctest/doctest.h>

#include <optional>
#include <string>
#include <vector>

// Each row is checked both ways: the texts must encode to exactly this fragment, and the fragment
// must decode to the same texts, with or without a leading "#".
TEST_CASE("a link's fragment carries both texts, percent-encoded")
{
    struct Row
    {
        OkTexts texts;
        const char *fragment;
    };
    // Encoding goes byte by byte, so "č", two bytes in UTF-8, becomes the two escapes %C4%8D. "&",
    // "=", "#" and "%" inside a text are escaped, or they would read as part of the fragment's own
    // form. An empty text still keeps its key.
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
        const std::optional<OkTexts> read = parseLinkFragment(row.fragment);
        // Stops the test here if nothing was read, since the next check dereferences the optional.
        REQUIRE(read);
        CHECK(*read == row.texts);
        CHECK(parseLinkFragment(std::string("#") + row.fragment) == read);
    }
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
    // Both keys must be there once, in this order and in lower case, while hex digits may be of
    // either case. The escapes must also decode to valid UTF-8: %C4 lacks its second byte, %C0%80
    // is an overlong form, %ED%A0%80 a surrogate, %F4%90%80%80 lies above U+10FFFF, and %FF occurs
    // in no UTF-8 text.
    const std::vector<Row> rows = {
        {"fi=800&a=20", true},
        {"fi=" + longest + "&a=" + longest, true},
        {"fi=%41%62&a=%c4%8d", true},
        {"fi=1e+5&a=2", true},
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
    };
    for (const Row &row : rows) {
        INFO(row.fragment.substr(0, 40));
        CHECK(parseLinkFragment(row.fragment).has_value() == row.taken);
    }
}

TEST_CASE("any texts within the limit come back from their link as they were")
{
    // The seed is fixed, so a failure comes back at the same i on the next run.
    SplitMix r{20261215};
    for (int i = 0; i < 2000; ++i) {
        OkTexts texts;
        for (std::string *text : {&texts.angle, &texts.coefficient}) {
            // Fewer than half the limit in characters of at most two bytes each, so the text stays
            // within the limit and a link must be made.
            const unsigned length = r.below(LinkTextLimit / 2);
            for (unsigned k = 0; k < length; ++k) {
                // ASCII of every kind, and two-byte letters.
                if (r.chance(5)) {
                    // Code points 0xA0 to 0x79F, all within the two-byte range of UTF-8. For
                    // example 0x10D gives 0xC0 | 4 = 0xC4 and 0x80 | 0x0D = 0x8D, which is "č".
                    const unsigned c = 0xA0 + r.below(0x700);
                    *text += char(0xC0 | c >> 6);
                    *text += char(0x80 | (c & 0x3F));
                } else {
                    *text += char(r.below(128));
                }
            }
        }
        CAPTURE(i);
        const std::optional<std::string> fragment = linkFragment(texts);
        REQUIRE(fragment);
        CHECK(parseLinkFragment(*fragment) == texts);
    }
}

// Whatever link is made is read back: the limit holds for both.
TEST_CASE("a link is made for texts up to the limit, as they are read")
{
    const std::string longest(LinkTextLimit, '7');
    const std::string tooLong(LinkTextLimit + 1, '7');
    CHECK(parseLinkFragment(linkFragment({longest, longest}).value()) == OkTexts{longest, longest});
    CHECK(!linkFragment({tooLong, "20"}));
    // One text over the limit is enough to refuse the link, whichever of the two it is.
    CHECK(!linkFragment({"800", tooLong}));
    // The limit counts bytes, as the reading does: 50 two-byte letters fit, 51 do not.
    std::string letters;
    for (int i = 0; i < 50; ++i)
        letters += "č";
    // The bytes counted are those of the text before encoding: these 100 bytes take 300 characters
    // as escapes and are still read back.
    CHECK(parseLinkFragment(linkFragment({letters, "20"}).value()) == OkTexts{letters, "20"});
    CHECK(!linkFragment({letters + "č", "20"}));
}
