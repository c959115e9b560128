// The software extended type against the x87 unit, operation by operation, bit for bit: + - * /,
// the comparisons, the conversions to and from double, from 64-bit integers and the truncation.
// Operands are aimed at ties, carries, subnormals, overflow, cancellation, NaNs, infinities and
// zeros. Usage: soft_vs_x87 [operations] [seed]; the seed is printed, and the same seed and count
// repeat the same run.
#include "soft_extended.h"
#include "splitmix.h"
#include "x87.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

using softextended::Bits;

using Random = SplitMix;

// Significands with structure: few bits set (exact products and ties), runs of ones (carries),
// values next to a power of two, and plain random bits.
std::uint64_t significandBits(Random &r)
{
    switch (r.below(8)) {
    case 0: {
        std::uint64_t m = 0;
        for (unsigned i = r.below(4); i > 0; --i)
            m |= std::uint64_t(1) << r.below(64);
        return m;
    }
    case 1:
        return ~std::uint64_t(0) << r.below(64);
    case 2:
        return ~std::uint64_t(0) >> r.below(64);
    case 3:
        return (std::uint64_t(1) << 63) + (r.next() >> (40 + r.below(24)));
    case 4:
        return ~std::uint64_t(0) - (r.next() >> (40 + r.below(24)));
    case 5:
        return r.next() & (~std::uint64_t(0) << r.below(64));
    default:
        return r.next();
    }
}

std::uint16_t exponentField(Random &r)
{
    switch (r.below(8)) {
    case 0:
        return std::uint16_t(r.below(4)); // subnormal and the smallest normals
    case 1:
        return std::uint16_t(0x7FFE - r.below(4)); // next to overflow
    case 2:
        return std::uint16_t(r.below(0x7FFF));
    case 3:
        return std::uint16_t(64 + r.below(4)); // products that land among the subnormals
    case 4:
        return std::uint16_t(0x3FFF + 0x2000 - r.below(4)); // products next to overflow
    default:
        return std::uint16_t(0x3FFF - 80 + r.below(160));
    }
}

Bits finite(Random &r)
{
    std::uint16_t e = exponentField(r);
    std::uint64_t m = significandBits(r);
    if (e == 0)
        m &= ~softextended::integerBit;
    else
        m |= softextended::integerBit;
    if (m == 0 && e != 0)
        m = softextended::integerBit;
    return {std::uint16_t(e | (r.chance(2) ? softextended::signBit : 0)), m};
}

Bits special(Random &r)
{
    const std::uint16_t sign = r.chance(2) ? softextended::signBit : 0;
    switch (r.below(8)) {
    case 0:
        return {sign, 0};
    case 1:
        return {std::uint16_t(sign | 0x7FFF), softextended::integerBit};
    case 2: // quiet NaN
        return {std::uint16_t(sign | 0x7FFF),
            softextended::integerBit | softextended::quietBit | (r.next() >> r.below(64) >> 2)};
    case 3: { // signaling NaN
        const std::uint64_t payload = (r.next() >> r.below(64) >> 2) | 1;
        return {std::uint16_t(sign | 0x7FFF), softextended::integerBit | payload};
    }
    case 4: // unnormal
        return {std::uint16_t(sign | (1 + r.below(0x7FFE))), r.next() >> 1};
    case 5: // pseudo-denormal
        return {sign, softextended::integerBit | r.next()};
    case 6: // pseudo-infinity or pseudo-NaN
        return {std::uint16_t(sign | 0x7FFF), r.next() >> 1};
    default:
        return {sign, r.next() >> 1};
    }
}

Bits operand(Random &r)
{
    return r.chance(16) ? special(r) : finite(r);
}

// A second operand related to the first: the same or a nearby exponent (cancellation, ties in
// addition), or the first with a few low bits changed.
Bits partner(Random &r, Bits a)
{
    if (r.chance(3))
        return operand(r);
    Bits b = finite(r);
    const int e = a.signExponent & 0x7FFF;
    if (e == 0x7FFF)
        return b;
    const int shift = r.chance(2) ? int(r.below(4)) : int(r.below(140));
    int be = r.chance(2) ? e - shift : e + shift;
    be = be < 0 ? 0 : be > 0x7FFE ? 0x7FFE : be;
    b.signExponent = std::uint16_t((b.signExponent & softextended::signBit) | be);
    if (r.chance(2))
        b.significand = a.significand ^ (r.next() >> r.below(64));
    if (be == 0)
        b.significand &= ~softextended::integerBit;
    else
        b.significand |= softextended::integerBit;
    return b;
}

struct Tally
{
    std::uint64_t operations = 0;
    std::uint64_t failures = 0;
};

void report(
    Tally &t, const char *what, Bits a, Bits b, const std::string &soft, const std::string &x87)
{
    if (++t.failures > 20)
        return;
    std::printf("MISMATCH %s: %04X %016" PRIX64 ", %04X %016" PRIX64 ": software %s, x87 %s\n",
        what, a.signExponent, a.significand, b.signExponent, b.significand, soft.c_str(),
        x87.c_str());
}

std::string hex(Bits b)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04X %016" PRIX64, b.signExponent, b.significand);
    return text;
}

std::string hex(std::uint64_t u)
{
    char text[32];
    std::snprintf(text, sizeof text, "%016" PRIX64, u);
    return text;
}

// Keeps the compiler from folding or reordering the unit's operations.
long double opaque(long double v)
{
    asm volatile("" : "+m"(v));
    return v;
}

void checkArithmetic(Tally &t, Bits a, Bits b)
{
    const long double x = opaque(toX87(a));
    const long double y = opaque(toX87(b));
    const Bits expected[] = {fromX87(x + y), fromX87(x - y), fromX87(x * y), fromX87(x / y)};
    const SoftExtended sa = SoftExtended::fromBits(a.signExponent, a.significand);
    const SoftExtended sb = SoftExtended::fromBits(b.signExponent, b.significand);
    const SoftExtended got[] = {sa + sb, sa - sb, sa * sb, sa / sb};
    const char *names[] = {"+", "-", "*", "/"};
    for (int i = 0; i < 4; ++i) {
        const Bits g{got[i].signExponent(), got[i].significand()};
        if (!(g == expected[i]))
            report(t, names[i], a, b, hex(g), hex(expected[i]));
    }
    const unsigned softOrder = (sa == sb) | (sa < sb) << 1 | (sa > sb) << 2 | (sa <= sb) << 3
        | (sa >= sb) << 4 | (sa != sb) << 5;
    const unsigned x87Order
        = (x == y) | (x < y) << 1 | (x > y) << 2 | (x <= y) << 3 | (x >= y) << 4 | (x != y) << 5;
    if (softOrder != x87Order)
        report(t, "comparison", a, b, std::to_string(softOrder), std::to_string(x87Order));
    t.operations += 5;
}

void checkConversions(Tally &t, Random &r, Bits a)
{
    const long double x = opaque(toX87(a));
    const SoftExtended s = SoftExtended::fromBits(a.signExponent, a.significand);

    const double d = s.toDouble();
    const double xd = static_cast<double>(x);
    if (std::memcmp(&d, &xd, sizeof d) != 0) {
        std::uint64_t u, xu;
        std::memcpy(&u, &d, 8);
        std::memcpy(&xu, &xd, 8);
        report(t, "to double", a, {}, hex(u), hex(xu));
    }

    const std::int64_t i = s.truncate();
    const std::int64_t xi = x87Truncate(x);
    if (i != xi)
        report(t, "truncation", a, {}, std::to_string(i), std::to_string(xi));

    // A double from random bits, or one near the double's limits.
    std::uint64_t u = r.next();
    if (r.chance(2))
        u = (u & 0x800FFFFFFFFFFFFF)
            | (std::uint64_t(r.chance(2) ? r.below(3) : 0x7FD + r.below(3)) << 52);
    double from;
    std::memcpy(&from, &u, 8);
    const Bits fromSoft{SoftExtended(from).signExponent(), SoftExtended(from).significand()};
    const Bits fromUnit = fromX87(static_cast<long double>(opaque(from)));
    if (!(fromSoft == fromUnit))
        report(t, "from double", {}, {}, hex(fromSoft), hex(fromUnit) + " of " + hex(u));

    const auto n = std::int64_t(r.next() >> r.below(64));
    const std::int64_t signedN = r.chance(2) ? -n : n;
    const Bits intSoft{SoftExtended(signedN).signExponent(), SoftExtended(signedN).significand()};
    volatile std::int64_t vn = signedN;
    const Bits intUnit = fromX87(static_cast<long double>(vn));
    if (!(intSoft == intUnit))
        report(t, "from integer", {}, {}, hex(intSoft),
            hex(intUnit) + " of " + std::to_string(signedN));
    t.operations += 4;
}

} // namespace

int main(int argc, char **argv)
{
    const std::uint64_t operations = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 20'000'000;
    const std::uint64_t seed
        = argc > 2 ? std::strtoull(argv[2], nullptr, 0) : std::random_device{}();
    std::printf("soft_vs_x87: seed %" PRIu64 ", %" PRIu64 " operations\n", seed, operations);
    std::fflush(stdout);

    Random r{seed};
    Tally t;
    while (t.operations < operations) {
        const Bits a = operand(r);
        checkArithmetic(t, a, partner(r, a));
        if (r.chance(4))
            checkConversions(t, r, a);
    }
    std::printf(
        "%" PRIu64 " operations, %" PRIu64 " differ from the x87 unit\n", t.operations, t.failures);
    return t.failures == 0 ? 0 : 1;
}
