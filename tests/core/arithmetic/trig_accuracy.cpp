// The program's sine and cosine against libquadmath's binary128 sinq and cosq, 113 bits, rounded
// to the extended format's 64: every angle the spiral computes (the extended product n StepAngle,
// 0 <= n <= 10^6) must give the correctly rounded value, and random arguments must be within one
// unit in the last place: below 2^50, over the whole exponent range up to the largest finite
// value, and a few units in the last place from multiples of pi/2, where the reduction leaves the
// smallest remainders. Prints the figures. Usage: trig_accuracy [seed] [count of each kind].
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

Extended fromLongDouble(long double v)
{
    const softextended::Bits b = fromX87(v);
    return Extended::fromBits(b.signExponent, b.significand);
}

// A random finite extended value: a random significand with its integer bit, an exponent field
// from `lowest` to `highest` and a random sign.
Extended randomExtended(SplitMix &r, unsigned lowest, unsigned highest)
{
    const unsigned exponent = lowest + r.below(highest - lowest + 1);
    const unsigned sign = r.chance(2) ? 0x8000 : 0;
    return Extended::fromBits(std::uint16_t(exponent | sign), r.next() | std::uint64_t(1) << 63);
}

// Within four units in the last place of k pi/2 for a random k below 2^62: the extended value
// nearest to the binary128 product, its significand moved by up to four either way.
Extended nearMultipleOfHalfPi(SplitMix &r)
{
    const std::uint64_t k = 1 + (r.next() >> (2 + r.below(62)));
    static const __float128 halfPi = acosq(__float128(0));
    const long double nearest = static_cast<long double>(__float128(k) * halfPi);
    softextended::Bits b = fromX87(nearest);
    b.significand += std::uint64_t(int(r.below(9)) - 4);
    b.significand |= std::uint64_t(1) << 63;
    if (r.chance(2))
        b.signExponent ^= 0x8000;
    return Extended::fromBits(b.signExponent, b.significand);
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

    Tally smallSin{"sin(x), random 2^-70 <= |x| < 2^50"};
    Tally smallCos{"cos(x), random 2^-70 <= |x| < 2^50"};
    Tally wholeSin{"sin(x), random 2^-70 <= |x| < 2^16384"};
    Tally wholeCos{"cos(x), random 2^-70 <= |x| < 2^16384"};
    Tally nearSin{"sin(x), x within 4 ulp of k pi/2, k < 2^62"};
    Tally nearCos{"cos(x), x within 4 ulp of k pi/2, k < 2^62"};
    auto check = [](Tally &sine, Tally &cosine, Extended x) {
        const __float128 q = toLongDouble(x);
        const SinCos both = sinCos(x);
        sine.check(both.sin, sinq(q));
        cosine.check(both.cos, cosq(q));
    };
    SplitMix r{seed};
    for (std::uint64_t i = 0; i < randomCount; ++i) {
        check(smallSin, smallCos, randomExtended(r, 0x3FFF - 70, 0x3FFF + 49));
        check(wholeSin, wholeCos, randomExtended(r, 0x3FFF - 70, 0x7FFE));
        check(nearSin, nearCos, nearMultipleOfHalfPi(r));
    }
    // The largest finite values themselves.
    for (const Extended x : {fromLongDouble(__LDBL_MAX__), fromLongDouble(-__LDBL_MAX__)})
        check(wholeSin, wholeCos, x);

    bool ok = true;
    for (const Tally *t :
        {&spiralSin, &spiralCos, &smallSin, &smallCos, &wholeSin, &wholeCos, &nearSin, &nearCos}) {
        t->print();
        ok = ok && t->maxUlps < 1;
    }
    for (const Tally *t : {&spiralSin, &spiralCos})
        ok = ok && t->correctlyRounded + t->undecided == t->count && t->undecided == 0;
    std::printf(ok ? "within the bounds\n" : "OUT OF BOUNDS\n");
    return ok ? 0 : 1;
}
