#include "extended_trig.h"

#include "trig_tables.h"
#include "wide_float.h"

#include <cstdint>

namespace {

using softextended::Bits;

constexpr int windowWords = 6;
constexpr int productWords = windowWords + 1;

// 64 bits of 2/pi from the given bit on, bit 1 being the first after the binary point.
std::uint64_t twoOverPiWord(int firstBit)
{
    const int index = (firstBit - 1) / 64;
    const int offset = (firstBit - 1) % 64;
    const std::uint64_t high = trigtables::twoOverPi[index];
    return offset == 0 ? high : high << offset | trigtables::twoOverPi[index + 1] >> (64 - offset);
}

// Bits pos ... pos + 63 of a little-endian number of productWords words; bits outside are 0.
std::uint64_t bitsAt(const std::uint64_t *p, int pos)
{
    auto word = [p](int i) { return i >= 0 && i < productWords ? p[i] : 0; };
    const int index = pos >= 0 ? pos / 64 : -((63 - pos) / 64);
    const int offset = pos - 64 * index;
    if (offset == 0)
        return word(index);
    return word(index) >> offset | word(index + 1) << (64 - offset);
}

// Clears the bits from `point` up.
void keepBelow(std::uint64_t *p, int point)
{
    for (int i = 0; i < productWords; ++i) {
        const int below = point - 64 * i;
        if (below < 64)
            p[i] = below <= 0 ? 0 : p[i] & ((std::uint64_t(1) << below) - 1);
    }
}

// |x| = (4 m + quadrant) pi/2 + r with |r| <= pi/4, for a finite |x| >= 0.75.
struct Reduced
{
    int quadrant;
    WideFloat r;
};

Reduced reduce(Bits b)
{
    // |x| = significand * 2^k. Bits of 2/pi before bit k - 1 add only multiples of 4 to
    // |x| * 2/pi; the 384 bits from there on leave an error below 2^-318 in its fraction, which
    // keeps 128 good bits however close |x| comes to a multiple of pi/2.
    const int k = softextended::exponentField(b) - softextended::significandBias;
    const int firstBit = k >= 2 ? k - 1 : 1;
    std::uint64_t product[productWords];
    softextended::u128 carry = 0;
    for (int j = windowWords - 1; j >= 0; --j) {
        const softextended::u128 t
            = softextended::u128(b.significand) * twoOverPiWord(firstBit + 64 * j) + carry;
        product[windowWords - 1 - j] = std::uint64_t(t);
        carry = t >> 64;
    }
    product[windowWords] = std::uint64_t(carry);

    // The product's bits below `point` are the fraction of |x| * 2/pi.
    const int point = firstBit + 64 * windowWords - 1 - k;
    int quadrant = int(bitsAt(product, point) & 3);
    keepBelow(product, point);
    // A fraction of a half or more is taken from the next multiple: r turns negative.
    const bool negative = bitsAt(product, point - 1) & 1;
    if (negative) {
        quadrant = (quadrant + 1) & 3;
        bool borrow = false;
        for (int i = 0; i < productWords; ++i) {
            const std::uint64_t word = product[i];
            product[i] = 0 - word - borrow;
            borrow = borrow || word != 0;
        }
        keepBelow(product, point);
    }
    // The fraction is never 0: pi is irrational.
    int lead = point - 1;
    while (lead > 0 && !(bitsAt(product, lead) & 1))
        --lead;
    const softextended::u128 fraction
        = softextended::u128(bitsAt(product, lead - 63)) << 64 | bitsAt(product, lead - 127);
    const WideFloat f{negative, lead - 127 - point, fraction};
    return {quadrant, f * WideFloat::of(trigtables::halfPi)};
}

WideFloat inverseFactorial(int n, bool negative)
{
    WideFloat c = WideFloat::of(trigtables::inverseFactorials[n]);
    c.negative = negative;
    return c;
}

// Taylor series of sin r and cos r in r^2, |r| <= pi/4: the first term left out is below 2^-130.
WideFloat sinSeries(WideFloat r)
{
    const WideFloat z = r * r;
    WideFloat sum = inverseFactorial(31, true);
    for (int j = 14; j >= 0; --j)
        sum = sum * z + inverseFactorial(2 * j + 1, j % 2);
    return r * sum;
}

WideFloat cosSeries(WideFloat r)
{
    const WideFloat z = r * r;
    WideFloat sum = inverseFactorial(32, false);
    for (int j = 15; j >= 0; --j)
        sum = sum * z + inverseFactorial(2 * j, j % 2);
    return sum;
}

Extended rounded(WideFloat w)
{
    const Bits b = w.toExtended();
    return Extended::fromBits(b.signExponent, b.significand);
}

} // namespace

SinCos sinCos(Extended x)
{
    if (!isfinite(x)) {
        const Extended nan = Extended::fromBits(
            softextended::defaultNaN.signExponent, softextended::defaultNaN.significand);
        return {nan, nan};
    }
    // sin(-0) keeps its sign, which a zero series result would not carry.
    if (x == 0)
        return {x, 1};
    const Bits b{x.signExponent(), x.significand()};
    const Bits magnitude{std::uint16_t(b.signExponent & softextended::maxExponent), b.significand};
    const bool small = softextended::exponentField(b) < 0x3FFE
        || (softextended::exponentField(b) == 0x3FFE && b.significand < 0xC000000000000000);
    const Reduced reduced
        = small ? Reduced{0, WideFloat::ofExtended(magnitude)} : reduce(magnitude);
    const WideFloat s = sinSeries(reduced.r);
    const WideFloat c = cosSeries(reduced.r);
    WideFloat sine = (reduced.quadrant & 1) ? c : s;
    WideFloat cosine = (reduced.quadrant & 1) ? s : c;
    if (reduced.quadrant == 2 || reduced.quadrant == 3)
        sine = -sine;
    if (reduced.quadrant == 1 || reduced.quadrant == 2)
        cosine = -cosine;
    if (signbit(x))
        sine = -sine;
    return {rounded(sine), rounded(cosine)};
}
