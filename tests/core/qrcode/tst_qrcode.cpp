// A link's QR code as libqrencode makes it: its size for the text's length, its orientation, and
// the modules of a few codes, which every target that makes codes must make alike.
#include "checksum.h"
#include "qrcode.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using Modules = std::vector<std::string>;

// Whether a finder pattern's 7 x 7 modules, a dark ring round a light one round a dark 3 x 3
// core, lie with their top left corner at (left, top), inside a light separator.
bool finderAt(const Modules &code, int left, int top)
{
    const int width = int(code.size());
    for (int y = top - 1; y <= top + 7; ++y) {
        for (int x = left - 1; x <= left + 7; ++x) {
            if (x < 0 || y < 0 || x >= width || y >= width)
                continue;
            const int ring = std::max(std::abs(x - (left + 3)), std::abs(y - (top + 3)));
            if ((code[std::size_t(y)][std::size_t(x)] == '1') != (ring != 2 && ring != 4))
                return false;
        }
    }
    return true;
}

} // namespace

TEST_CASE("a text's QR code is of the smallest version at level M that holds its bytes")
{
    struct Row
    {
        std::size_t bytes;
        int version; // 0: too long for any
    };
    // The 8-bit mode's capacities at level M, of the standard's table: 14 bytes in version 1, 26
    // in 2, 106 in 6, 2,331 in 40.
    const std::vector<Row> rows = {{0, 0}, {1, 1}, {14, 1}, {15, 2}, {26, 2}, {27, 3}, {106, 6},
        {107, 7}, {213, 10}, {2331, 40}, {2332, 0}, {100000, 0}};
    for (const Row &row : rows) {
        INFO(row.bytes);
        const std::optional<Modules> code = qrCode(std::string(row.bytes, 'x'));
        REQUIRE(code.has_value() == (row.version > 0));
        if (!code)
            continue;
        const std::size_t width = std::size_t(17 + 4 * row.version);
        CHECK(code->size() == width);
        for (const std::string &line : *code) {
            CHECK(line.size() == width);
            CHECK(line.find_first_not_of("01") == std::string::npos);
        }
    }
}

// A code read with its rows or columns the other way round is another code, or none.
TEST_CASE("a QR code's rows run from the top and each row from the left")
{
    for (const char *text : {"fi=800&a=20", "https://skola.example/spirala.html#fi=800&a=20&g=1"}) {
        INFO(text);
        const std::optional<Modules> code = qrCode(text);
        REQUIRE(code);
        const int width = int(code->size());
        CHECK(finderAt(*code, 0, 0));
        CHECK(finderAt(*code, width - 7, 0));
        CHECK(finderAt(*code, 0, width - 7));
        CHECK(!finderAt(*code, width - 7, width - 7));
        // The timing patterns, dark at even places, and the one dark module beside the lower left
        // finder, which tells a code from its transpose.
        for (int i = 8; i < width - 8; ++i) {
            CHECK(((*code)[6][std::size_t(i)] == '1') == (i % 2 == 0));
            CHECK(((*code)[std::size_t(i)][6] == '1') == (i % 2 == 0));
        }
        CHECK((*code)[std::size_t(width - 8)][8] == '1');
    }
}

TEST_CASE("checksum of QR codes")
{
    std::string everyByte;
    for (int c = 0; c < 256; ++c)
        everyByte += char(c);
    const std::vector<std::string> texts = {"fi=800&a=20",
        "https://skola.example/matematika/"
        "spirala.html#fi=800&a=20&g=1&p=1&s=2&k=360,20;1e5120,-7.5",
        "file:///home/ucitel/Plocha/spirala.html#fi=2%2C5&a=%C4%8D", everyByte,
        std::string(2331, '7')};
    Checksum sum;
    for (const std::string &text : texts) {
        const std::optional<Modules> code = qrCode(text);
        REQUIRE(code);
        sum.add(code->size());
        for (const std::string &line : *code) {
            std::uint64_t bits = 0;
            for (std::size_t x = 0; x < line.size(); ++x) {
                bits = bits << 1 | (line[x] == '1');
                if (x % 64 == 63 || x + 1 == line.size()) {
                    sum.add(bits);
                    bits = 0;
                }
            }
            sum.count += line.size();
        }
    }
    sum.check("QrCode");
}
