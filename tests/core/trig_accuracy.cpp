// The program's sine and cosine against libquadmath's binary128 sinq and cosq, 113 bits, rounded
// to the extended format's 64: every angle the spiral computes (the extended product n StepAngle,
// 0 <= n <= 10^6) must give the correctly rounded value, and random arguments up to 2^50 must be
// within one unit in the last place. Prints the figures. Usage: trig_accuracy [seed] [count].
#include "extended_trig.h"
#include "spiral.h"
#include "splitmix.h"
#include "x87.h"

#include <quadmath.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

long double toLongDouble(Extended x)
{
    return toX87({x.signExponent(), x.significand()});
}

struct Tally
{
    const char *what;
    std::uint64_t count = 0;
    std::uint64_t correctlyRounded = 0;
    std::uint64_t undecided = 0;
    double maxUlps = 0;

    // The unit in the last place of the extended format at the exact value q.
    static __float128 ulp(__float128 q)
    {
        int e;
        frexpq(q, &e);
        return ldexpq(1, e - 64 < -16445 ? -16445 : e - 64);
    }

    void check(Extended got, __float128 exact)
    {
        ++count;
        const long double rounded = static_cast<long double>(exact);
        const __float128 unit = ulp(exact);
        const __float128 error = fabsq(static_cast<__float128>(toLongDouble(got)) - exact) / unit;
        if (error > maxUlps)
            maxUlps = double(error);
        // The oracle's own error is below a few units of 2^-112 relative: a value that close to
        // a midpoint between extended values cannot be rounded with certainty.
        const __float128 fromMidpoint
            = fabsq(fabsq(exact - static_cast<__float128>(rounded)) - unit / 2);
        if (fromMidpoint < ldexpq(fabsq(exact), -108))
            ++undecided;
        else if (toLongDouble(got) == rounded)
            ++correctlyRounded;
    }

    void print() const
    {
        std::printf("%s: %" PRIu64 " values, %" PRIu64 " correctly rounded, %" PRIu64
                    " too close to a midpoint to decide, largest error %.6f ulp\n",
            what, count, correctlyRounded, undecided, maxUlps);
    }
};

} // namespace

int main(int argc, char **argv)
{
    const std::uint64_t seed
        = argc > 1 ? std::strtoull(argv[1], nullptr, 0) : std::random_device{}();
    const std::uint64_t randomCount = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1000000;
    std::printf("trig_accuracy: seed %" PRIu64 "\n", seed);

    Tally spiralSin{"sin(n StepAngle), n <= 10^6"};
    Tally spiralCos{"cos(n StepAngle), n <= 10^6"};
    const Extended stepAngle = StepAngle;
    for (std::uint64_t n = 0; n <= 1000000; ++n) {
        const Extended angle = Extended(n) * stepAngle;
        const __float128 x = toLongDouble(angle);
        const SinCos both = sinCos(angle);
        spiralSin.check(both.sin, sinq(x));
        spiralCos.check(both.cos, cosq(x));
    }

    Tally randomSin{"sin(x), random |x| < 2^50"};
    Tally randomCos{"cos(x), random |x| < 2^50"};
    SplitMix r{seed};
    for (std::uint64_t i = 0; i < randomCount; ++i) {
        // Exponents from 2^-70 to 2^49, and some arguments next to multiples of pi/2.
        const unsigned exponent = 0x3FFF - 70 + r.below(120);
        const unsigned sign = r.chance(2) ? 0x8000 : 0;
        const Extended x
            = Extended::fromBits(std::uint16_t(exponent | sign), r.next() | std::uint64_t(1) << 63);
        const __float128 q = toLongDouble(x);
        const SinCos both = sinCos(x);
        randomSin.check(both.sin, sinq(q));
        randomCos.check(both.cos, cosq(q));
    }

    bool ok = true;
    for (const Tally *t : {&spiralSin, &spiralCos, &randomSin, &randomCos}) {
        t->print();
        ok = ok && t->maxUlps < 1;
    }
    for (const Tally *t : {&spiralSin, &spiralCos})
        ok = ok && t->correctlyRounded + t->undecided == t->count && t->undecided == 0;
    std::printf(ok ? "within the bounds\n" : "OUT OF BOUNDS\n");
    return ok ? 0 : 1;
}
