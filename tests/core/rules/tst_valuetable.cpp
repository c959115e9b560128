// The table of values of the spiral drawn so far: its rows at each step in Czech, where it ends,
// and its tab-separated text read back as a Czech spreadsheet reads it.
#include "parse_real.h"
#include "spiral.h"
#include "valuetable.h"

#include <doctest/doctest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Row = std::vector<std::string>;

// The table's text cut at its tabs and line feeds; every line ends with one.
std::vector<Row> cells(const std::string &text)
{
    std::vector<Row> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        Row row;
        std::size_t start = 0;
        for (std::size_t tab = line.find('\t'); tab != std::string::npos;
             tab = line.find('\t', start)) {
            row.push_back(line.substr(start, tab - start));
            start = tab + 1;
        }
        row.push_back(line.substr(start));
        lines.push_back(row);
    }
    return lines;
}

// A cell as a spreadsheet in a Czech locale takes it: a number where it is digits with a decimal
// comma, an optional sign and exponent, and nothing else (no space, no group separator), as
// ParseReal takes the same with a point.
std::optional<double> asNumber(std::string cell)
{
    if (cell.empty() || cell.find_first_of(" .\u00A0") != std::string::npos)
        return std::nullopt;
    if (const std::size_t comma = cell.find(','); comma != std::string::npos)
        cell[comma] = '.';
    const ParseResult parsed = ParseReal(cell);
    if (parsed.ErrorPos != 0)
        return std::nullopt;
    return parsed.value.toDouble();
}

} // namespace

TEST_CASE("the table of 800 and 20: a row every 30 degrees to the angle drawn, in Czech")
{
    const ValueTable table = valueTable({800, 20, 134}, NormalTableStep);
    CHECK(table.title == "Tabulka hodnot");
    CHECK(table.caption == "Hodnoty spirály r = a·φ pro a = 20 nakreslené do úhlu 804°, po 30°");
    CHECK(table.columns == Row{"φ [°]", "φ [rad]", "r = a·φ [px]", "x [px]", "y [px]"});
    CHECK(table.steps == Row{"6°", "15°", "30°", "45°", "90°"});
    CHECK(table.step == 2);
    CHECK(table.note.empty());
    // 0, 30, ... 780: 804 is no multiple of 30.
    REQUIRE(table.rows.size() == 27);
    CHECK(table.rows[0] == Row{"0", "0,00", "0,0", "0,0", "0,0"});
    CHECK(table.rows[1] == Row{"30", "0,52", "10,5", "9,1", "5,2"});
    CHECK(table.rows[2] == Row{"60", "1,05", "20,9", "10,5", "18,1"});
    CHECK(table.rows[3] == Row{"90", "1,57", "31,4", "0,0", "31,4"});
    CHECK(table.rows[4] == Row{"120", "2,09", "41,9", "-20,9", "36,3"});
    CHECK(table.rows[9] == Row{"270", "4,71", "94,2", "0,0", "-94,2"});
    CHECK(table.rows[25] == Row{"750", "13,09", "261,8", "226,7", "130,9"});
    CHECK(table.rows[26] == Row{"780", "13,61", "272,3", "136,1", "235,8"});
}

TEST_CASE("each step between rows: the rows to the angle drawn, on whole or half pieces")
{
    struct Case
    {
        int step;
        std::size_t rows;
        Row last;
    };
    const std::vector<Case> cases = {
        {0, 135, {"804", "14,03", "280,6", "29,3", "279,1"}},
        {1, 54, {"795", "13,88", "277,5", "71,8", "268,1"}},
        {2, 27, {"780", "13,61", "272,3", "136,1", "235,8"}},
        {3, 18, {"765", "13,35", "267,0", "188,8", "188,8"}},
        {4, 9, {"720", "12,57", "251,3", "251,3", "0,0"}},
    };
    for (const Case &c : cases) {
        INFO("step ", c.step);
        const ValueTable table = valueTable({800, 20, 134}, c.step);
        CHECK(table.step == c.step);
        REQUIRE(table.rows.size() == c.rows);
        CHECK(table.rows.back() == c.last);
    }
    // A step the table has not is the one at start.
    CHECK(valueTable({800, 20, 134}, 7).step == NormalTableStep);
    CHECK(valueTable({800, 20, 134}, -1).step == NormalTableStep);
}

// Every row's x and y are the exact point's, whose cut towards zero is the vertex drawn.
TEST_CASE("x and y are the drawn vertex's offsets before they are cut")
{
    const ValueTable table = valueTable({800, 20, 134}, 0);
    for (std::size_t n = 0; n < table.rows.size(); ++n) {
        INFO("piece ", n);
        const PixelPoint vertex = SpiralPoint(double(n), 20, 280, 288);
        const double x = *asNumber(table.rows[n][3]);
        const double y = *asNumber(table.rows[n][4]);
        const int dx = vertex.x - 280;
        const int dy = 288 - vertex.y;
        CHECK(std::abs(x - dx) < 1.05);
        CHECK(std::abs(y - dy) < 1.05);
        CHECK(std::abs(dx) <= std::abs(x) + 0.05);
        CHECK(std::abs(dy) <= std::abs(y) + 0.05);
    }
}

TEST_CASE("a table before the first piece, of a negative a, and of a spiral without end")
{
    CHECK(valueTable({800, 20, 0}, NormalTableStep).rows
        == std::vector<Row>{{"0", "0,00", "0,0", "0,0", "0,0"}});
    const ValueTable negative = valueTable({360, -10, 60}, 4);
    REQUIRE(negative.rows.size() == 5);
    CHECK(negative.rows[1] == Row{"90", "1,57", "-15,7", "0,0", "-15,7"});
    CHECK(
        negative.caption == "Hodnoty spirály r = a·φ pro a = -10 nakreslené do úhlu 360°, po 90°");
    // Drawn for long: the table stops at its most rows, and says so.
    const double inf = std::numeric_limits<double>::infinity();
    const ValueTable endless = valueTable({inf, 20, 10000}, 0);
    CHECK(endless.rows.size() == std::size_t(MaxTableRows));
    CHECK(endless.rows.back()[0] == "5\u00A0994");
    CHECK(endless.note == "Tabulka má nejvýš 1\u00A0000 řádků, a tak končí u úhlu 5\u00A0994°.");
    CHECK(endless.caption
        == "Hodnoty spirály r = a·φ pro a = 20 nakreslené do úhlu 60\u00A0000°, po 6°");
    // Within them, no note.
    CHECK(valueTable({inf, 20, 10000}, 4).note.empty());
}

// Pasted into a spreadsheet, the header is text and every other cell a number, which equals the
// value the table rounded to its printed decimals.
TEST_CASE("the tab-separated text read back as a Czech spreadsheet reads it")
{
    for (const int step : {0, 1, 2, 3, 4}) {
        INFO("step ", step);
        const ValueTable table = valueTable({6000, 20, 1000}, step);
        const std::vector<Row> lines = cells(table.tabSeparated);
        CHECK(table.tabSeparated.ends_with("\n"));
        REQUIRE(lines.size() == table.rows.size() + 1);
        CHECK(lines[0] == table.columns);
        for (const std::string &name : lines[0])
            CHECK(!asNumber(name));
        for (std::size_t i = 1; i < lines.size(); ++i) {
            REQUIRE(lines[i].size() == 5);
            const double degrees = double(i - 1) * TableSteps[step];
            const double phi = degrees * std::numbers::pi / 180;
            const double r = 20 * phi;
            const double expected[] = {degrees, phi, r, r * std::cos(phi), r * std::sin(phi)};
            const double halfUnit[] = {0, 0.005, 0.05, 0.05, 0.05};
            for (std::size_t c = 0; c < 5; ++c) {
                INFO(lines[i][c]);
                const std::optional<double> value = asNumber(lines[i][c]);
                REQUIRE(value);
                CHECK(std::abs(*value - expected[c]) <= halfUnit[c] + 1e-9 * std::abs(r));
            }
        }
    }
    // The groups of digits the table shows are not in the text: 1 000 and more.
    const ValueTable wide = valueTable({6000, 20, 1000}, 4);
    CHECK(wide.rows.back() == Row{"5\u00A0940", "103,67", "2\u00A0073,5", "-2\u00A0073,5", "0,0"});
    CHECK(cells(wide.tabSeparated).back()[0] == "5940");
    CHECK(cells(wide.tabSeparated).back()[2] == "2073,5");
}
