#include "textadvances.h"

namespace {

// The texts kept: a grid's labels, the legend and the lines of the read-out, many times over. The
// read-out reads otherwise at every tick, and once this many are kept they are measured afresh.
constexpr std::size_t KeptAdvances = 64;

} // namespace

double TextAdvances::operator()(std::string_view text, double size)
{
    for (const Known &known : m_known) {
        if (known.size == size && known.text == text)
            return known.advance;
    }
    if (m_known.size() == KeptAdvances)
        m_known.clear();
    const double advance = measure(text, size);
    m_known.push_back({size, std::string(text), advance});
    return advance;
}
