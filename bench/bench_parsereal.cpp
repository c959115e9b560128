// ParseReal against the C library's strtold on the same texts. The label says which arithmetic
// the build uses.
#include "extended.h"
#include "parse_real.h"

#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// What users type, and a few longer numbers with exponents.
const std::vector<std::string> texts = {"20", "800", "  -2.5", "1.5e2", "0.5", "123456.789",
    "3.14159265358979", "6.02214076e23", "1e-300", "987654321987654321e100"};

void BM_ParseReal(benchmark::State &state)
{
    for (auto _ : state) {
        for (const std::string &text : texts)
            benchmark::DoNotOptimize(ParseReal(text));
    }
    state.SetItemsProcessed(state.iterations() * texts.size());
    state.SetLabel(extendedIsX87 ? "x87 unit" : "software");
}
BENCHMARK(BM_ParseReal);

void BM_strtold(benchmark::State &state)
{
    const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    for (auto _ : state) {
        for (const std::string &text : texts)
            benchmark::DoNotOptimize(strtold_l(text.c_str(), nullptr, c));
    }
    state.SetItemsProcessed(state.iterations() * texts.size());
    freelocale(c);
}
BENCHMARK(BM_strtold);

} // namespace

BENCHMARK_MAIN();
