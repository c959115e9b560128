// The core's tables for the web edition's tests, as JSON, computed natively:
//   core_tables vertices <a> <first> <last> <cx> <cy>
//       SpiralPoint(n) for n from first to last, for the coefficient a around (cx, cy): [[x, y],
//       ...]
//   core_tables ok-cases
//       OK's cases: [{name, angle, coefficient, reports: [{kind, text}], axes}, ...]
#include "json.h"
#include "okcases.h"
#include "spiral.h"

#include <cstdio>
#include <cstdlib>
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

} // namespace

int main(int argc, char **argv)
{
    const std::string_view table = argc > 1 ? argv[1] : "";
    if (table == "vertices" && argc == 7)
        return vertices(argv + 2);
    if (table == "ok-cases" && argc == 2)
        return okCaseTable();
    std::fprintf(stderr, "usage: %s vertices a first last cx cy | ok-cases\n", argv[0]);
    return 2;
}
