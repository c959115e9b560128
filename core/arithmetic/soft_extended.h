#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

// The x87 80-bit extended format in software: a sign bit, a 15-bit biased exponent and a 64-bit
// significand whose top bit is the explicit integer bit. Every operation rounds its exact result
// once, to nearest with ties to even, with gradual underflow and overflow to infinity, as the x87
// unit does with its precision set to 64 bits; NaNs propagate as the unit propagates them, and an
// invalid operation gives its default NaN, the negative quiet "real indefinite".
namespace softextended {

__extension__ typedef unsigned __int128 u128;

inline constexpr std::uint16_t signBit = 0x8000;
inline constexpr std::uint16_t maxExponent = 0x7FFF;
inline constexpr std::uint64_t integerBit = std::uint64_t(1) << 63;
inline constexpr std::uint64_t quietBit = std::uint64_t(1) << 62;
// The weight of a subnormal's lowest significand bit, and the bias that puts the lowest bit of a
// normal significand at 2^(exponent field - significandBias).
inline constexpr int minQuantum = -16445;
inline constexpr int significandBias = 16383 + 63;

struct Bits
{
    std::uint16_t signExponent = 0;
    std::uint64_t significand = 0;
    friend constexpr bool operator==(const Bits &, const Bits &) = default;
};

inline constexpr Bits defaultNaN{signBit | maxExponent, integerBit | quietBit};

// A finite value as sign * significand * 2^exponent, the significand not necessarily normalised.
struct Finite
{
    bool negative;
    int exponent;
    std::uint64_t significand;
};

constexpr bool isNegative(Bits b)
{
    return b.signExponent & signBit;
}

constexpr int exponentField(Bits b)
{
    return b.signExponent & maxExponent;
}

constexpr bool isInfinity(Bits b)
{
    return exponentField(b) == maxExponent && b.significand == integerBit;
}

// NaNs, and the encodings the unit refuses as operands: an exponent with a clear integer bit
// (unnormals, pseudo-infinities, pseudo-NaNs). A zero exponent with the integer bit set (a
// pseudo-denormal) is accepted and read as exponent 1.
constexpr bool isNaNOrInvalid(Bits b)
{
    const int e = exponentField(b);
    if (e == maxExponent)
        return b.significand != integerBit;
    return e != 0 && !(b.significand & integerBit);
}

constexpr bool isSignalingOrQuietNaN(Bits b)
{
    return exponentField(b) == maxExponent && (b.significand & integerBit)
        && (b.significand & ~integerBit);
}

constexpr bool isZero(Bits b)
{
    return exponentField(b) == 0 && b.significand == 0;
}

constexpr Finite unpack(Bits b)
{
    const int e = exponentField(b);
    return {isNegative(b), (e == 0 ? 1 : e) - significandBias, b.significand};
}

constexpr Bits infinity(bool negative)
{
    return {std::uint16_t((negative ? signBit : 0) | maxExponent), integerBit};
}

constexpr Bits zero(bool negative)
{
    return {std::uint16_t(negative ? signBit : 0), 0};
}

// m / 2^s rounded to nearest, ties to even, for s >= 1.
constexpr u128 shiftRightRounded(u128 m, int s)
{
    if (s > 128)
        return 0;
    if (s == 128)
        return m > (u128(1) << 127) ? 1 : 0;
    const u128 q = m >> s;
    const u128 rest = m & ((u128(1) << s) - 1);
    const u128 half = u128(1) << (s - 1);
    return rest > half || (rest == half && (q & 1)) ? q + 1 : q;
}

constexpr int leadingBit(u128 m)
{
    const auto high = std::uint64_t(m >> 64);
    return high ? 127 - std::countl_zero(high) : 63 - std::countl_zero(std::uint64_t(m));
}

// A significand of `digits` bits and the weight of its lowest bit, nearest to m * 2^exponent
// (m > 0) on the grid whose finest weight is 2^minWeight. m holds the exact value, or enough
// bits below every rounding position with a sticky lowest bit for a value that is not exact.
struct Rounded
{
    u128 significand;
    int quantum;
};

constexpr Rounded roundToGrid(u128 m, int exponent, int digits, int minWeight)
{
    int quantum = exponent + leadingBit(m) - (digits - 1);
    if (quantum < minWeight)
        quantum = minWeight;
    const int shift = quantum - exponent;
    u128 s = shift <= 0 ? m << -shift : shiftRightRounded(m, shift);
    if (s >> digits) {
        s >>= 1;
        ++quantum;
    }
    return {s, quantum};
}

// The extended value nearest to (-1)^negative * m * 2^exponent.
constexpr Bits roundPack(bool negative, int exponent, u128 m)
{
    if (m == 0)
        return zero(negative);
    const Rounded r = roundToGrid(m, exponent, 64, minQuantum);
    const auto significand = std::uint64_t(r.significand);
    const int field = (significand & integerBit) ? r.quantum + significandBias : 0;
    if (field >= maxExponent)
        return infinity(negative);
    return {std::uint16_t((negative ? signBit : 0) | field), significand};
}

// The NaN an operation with at least one NaN operand gives: a quiet operand before a signaling
// one, then the larger significand, then the positive sign; quietened. Refused encodings give the
// default NaN.
constexpr Bits propagateNaN(Bits a, Bits b)
{
    const bool nanA = isSignalingOrQuietNaN(a);
    const bool nanB = isSignalingOrQuietNaN(b);
    if ((!nanA && isNaNOrInvalid(a)) || (!nanB && isNaNOrInvalid(b)))
        return defaultNaN;
    Bits pick = a;
    if (nanA && nanB) {
        const bool quietA = a.significand & quietBit;
        const bool quietB = b.significand & quietBit;
        if (quietA != quietB)
            pick = quietA ? a : b;
        else if (a.significand != b.significand)
            pick = a.significand > b.significand ? a : b;
        else
            pick = isNegative(a) ? b : a;
    } else if (nanB) {
        pick = b;
    }
    pick.significand |= quietBit;
    return pick;
}

constexpr Bits add(Bits a, Bits b)
{
    if (isNaNOrInvalid(a) || isNaNOrInvalid(b))
        return propagateNaN(a, b);
    if (isInfinity(a) || isInfinity(b)) {
        if (isInfinity(a) && isInfinity(b) && isNegative(a) != isNegative(b))
            return defaultNaN;
        return isInfinity(a) ? a : b;
    }
    if (isZero(a) && isZero(b))
        return zero(isNegative(a) && isNegative(b));
    Finite x = unpack(a);
    Finite y = unpack(b);
    if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) {
        const Finite t = x;
        x = y;
        y = t;
    }
    // 62 guard bits, and the bits shifted out of the smaller operand kept as a sticky bit: the
    // result rounds as the exact sum would.
    const u128 big = u128(x.significand) << 62;
    const int d = x.exponent - y.exponent;
    u128 small = u128(y.significand) << 62;
    if (d >= 126)
        small = small != 0;
    else if (d > 0)
        small = (small >> d) | ((small & ((u128(1) << d) - 1)) != 0);
    if (x.negative == y.negative)
        return roundPack(x.negative, x.exponent - 62, big + small);
    const u128 difference = big - small;
    return roundPack(difference == 0 ? false : x.negative, x.exponent - 62, difference);
}

constexpr Bits negate(Bits a)
{
    a.signExponent ^= signBit;
    return a;
}

constexpr Bits multiply(Bits a, Bits b)
{
    if (isNaNOrInvalid(a) || isNaNOrInvalid(b))
        return propagateNaN(a, b);
    const bool negative = isNegative(a) != isNegative(b);
    if (isInfinity(a) || isInfinity(b)) {
        if (isZero(a) || isZero(b))
            return defaultNaN;
        return infinity(negative);
    }
    const Finite x = unpack(a);
    const Finite y = unpack(b);
    return roundPack(negative, x.exponent + y.exponent, u128(x.significand) * y.significand);
}

constexpr Finite normalised(Finite f)
{
    const int shift = std::countl_zero(f.significand);
    return {f.negative, f.exponent - shift, f.significand << shift};
}

constexpr Bits divide(Bits a, Bits b)
{
    if (isNaNOrInvalid(a) || isNaNOrInvalid(b))
        return propagateNaN(a, b);
    const bool negative = isNegative(a) != isNegative(b);
    if (isInfinity(a))
        return isInfinity(b) ? defaultNaN : infinity(negative);
    if (isInfinity(b))
        return zero(negative);
    if (isZero(b))
        return isZero(a) ? defaultNaN : infinity(negative);
    if (isZero(a))
        return zero(negative);
    const Finite x = normalised(unpack(a));
    const Finite y = normalised(unpack(b));
    const u128 numerator = u128(x.significand) << 64;
    const u128 q = numerator / y.significand;
    const u128 twiceRest = (numerator % y.significand) * 2;
    // Two bits below the quotient tell how the rest compares with half a unit: enough for one
    // correct rounding at any position above them.
    const unsigned below = twiceRest == 0 ? 0
        : twiceRest < y.significand       ? 1
        : twiceRest == y.significand      ? 2
                                          : 3;
    return roundPack(negative, x.exponent - y.exponent - 66, (q << 2) | below);
}

// -1 for less, 0 for equal, 1 for greater, 2 for unordered.
constexpr int compare(Bits a, Bits b)
{
    if (isNaNOrInvalid(a) || isNaNOrInvalid(b))
        return 2;
    if (isZero(a) && isZero(b))
        return 0;
    auto key = [](Bits v) {
        const int e = exponentField(v);
        return (u128(e == 0 && (v.significand & integerBit) ? 1 : e) << 64) | v.significand;
    };
    if (isNegative(a) != isNegative(b))
        return isNegative(a) ? -1 : 1;
    const u128 ka = key(a);
    const u128 kb = key(b);
    if (ka == kb)
        return 0;
    return (ka < kb) != isNegative(a) ? -1 : 1;
}

constexpr Bits fromDouble(double d)
{
    const auto u = __builtin_bit_cast(std::uint64_t, d);
    const bool negative = u >> 63;
    const int e = int(u >> 52) & 0x7FF;
    const std::uint64_t fraction = u & ((std::uint64_t(1) << 52) - 1);
    if (e == 0x7FF) {
        if (fraction == 0)
            return infinity(negative);
        // Loading a NaN quietens it and keeps its payload in the high significand bits.
        return {std::uint16_t((negative ? signBit : 0) | maxExponent),
            integerBit | quietBit | (fraction << 11)};
    }
    if (e == 0)
        return roundPack(negative, -1074, fraction);
    return roundPack(negative, e - 1075, fraction | (std::uint64_t(1) << 52));
}

constexpr Bits fromUnsigned(std::uint64_t v, bool negative = false)
{
    return roundPack(negative, 0, v);
}

constexpr Bits fromSigned(std::int64_t v)
{
    const bool negative = v < 0;
    return fromUnsigned(negative ? 0 - std::uint64_t(v) : std::uint64_t(v), negative);
}

// Rounded to nearest, ties to even, with the double's subnormals and overflow to infinity; a NaN
// keeps its sign and the high bits of its payload, quietened.
constexpr double toDouble(Bits b)
{
    const std::uint64_t sign = std::uint64_t(isNegative(b)) << 63;
    constexpr std::uint64_t infinityBits = std::uint64_t(0x7FF) << 52;
    if (isNaNOrInvalid(b)) {
        if (!isSignalingOrQuietNaN(b))
            return __builtin_bit_cast(
                double, (std::uint64_t(1) << 63) | infinityBits | (std::uint64_t(1) << 51));
        return __builtin_bit_cast(double,
            sign | infinityBits | (std::uint64_t(1) << 51)
                | ((b.significand >> 11) & ((std::uint64_t(1) << 52) - 1)));
    }
    if (isInfinity(b))
        return __builtin_bit_cast(double, sign | infinityBits);
    if (isZero(b))
        return __builtin_bit_cast(double, sign);
    const Finite f = unpack(b);
    const Rounded r = roundToGrid(f.significand, f.exponent, 53, -1074);
    const auto m = std::uint64_t(r.significand);
    if (!(m >> 52))
        return __builtin_bit_cast(double, sign | m);
    const int field = r.quantum + 1075;
    if (field >= 0x7FF)
        return __builtin_bit_cast(double, sign | infinityBits);
    return __builtin_bit_cast(
        double, sign | (std::uint64_t(field) << 52) | (m & ((std::uint64_t(1) << 52) - 1)));
}

// Cut towards zero; a NaN or a value outside the 64-bit range gives the x87's integer indefinite,
// the most negative integer.
constexpr std::int64_t truncate(Bits b)
{
    constexpr std::int64_t indefinite = std::numeric_limits<std::int64_t>::min();
    if (isNaNOrInvalid(b) || isInfinity(b))
        return indefinite;
    const Finite f = unpack(b);
    std::uint64_t magnitude;
    if (f.exponent <= -64)
        magnitude = 0;
    else if (f.exponent < 0)
        magnitude = f.significand >> -f.exponent;
    else if (f.significand == 0)
        magnitude = 0;
    else if (f.exponent + 64 - std::countl_zero(f.significand) > 64)
        return indefinite;
    else
        magnitude = f.significand << f.exponent;
    if (magnitude > (std::uint64_t(1) << 63) - (f.negative ? 0 : 1))
        return indefinite;
    return f.negative ? std::int64_t(0 - magnitude) : std::int64_t(magnitude);
}

} // namespace softextended

// The software extended type as a value.
class SoftExtended
{
public:
    constexpr SoftExtended() = default;
    constexpr SoftExtended(double d)
        : m_bits(softextended::fromDouble(d))
    { }
    template<std::integral T>
    constexpr SoftExtended(T v)
        : m_bits(std::is_signed_v<T> ? softextended::fromSigned(std::int64_t(v))
                                     : softextended::fromUnsigned(std::uint64_t(v)))
    { }

    static constexpr SoftExtended fromBits(std::uint16_t signExponent, std::uint64_t significand)
    {
        SoftExtended x;
        x.m_bits = {signExponent, significand};
        return x;
    }
    constexpr std::uint16_t signExponent() const { return m_bits.signExponent; }
    constexpr std::uint64_t significand() const { return m_bits.significand; }

    constexpr double toDouble() const { return softextended::toDouble(m_bits); }
    constexpr std::int64_t truncate() const { return softextended::truncate(m_bits); }

    friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b)
    {
        return of(softextended::add(a.m_bits, b.m_bits));
    }
    friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b)
    {
        // Subtraction is addition of the negated operand, but the NaN rules see the operand as
        // it came.
        if (softextended::isNaNOrInvalid(a.m_bits) || softextended::isNaNOrInvalid(b.m_bits))
            return of(softextended::propagateNaN(a.m_bits, b.m_bits));
        return of(softextended::add(a.m_bits, softextended::negate(b.m_bits)));
    }
    friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b)
    {
        return of(softextended::multiply(a.m_bits, b.m_bits));
    }
    friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b)
    {
        return of(softextended::divide(a.m_bits, b.m_bits));
    }
    constexpr SoftExtended operator-() const { return of(softextended::negate(m_bits)); }

    friend constexpr bool operator==(SoftExtended a, SoftExtended b)
    {
        return softextended::compare(a.m_bits, b.m_bits) == 0;
    }
    friend constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b)
    {
        switch (softextended::compare(a.m_bits, b.m_bits)) {
        case -1:
            return std::partial_ordering::less;
        case 0:
            return std::partial_ordering::equivalent;
        case 1:
            return std::partial_ordering::greater;
        default:
            return std::partial_ordering::unordered;
        }
    }

    constexpr bool isNaN() const { return softextended::isNaNOrInvalid(m_bits); }
    constexpr bool isInfinite() const { return softextended::isInfinity(m_bits); }
    constexpr bool isNegative() const { return softextended::isNegative(m_bits); }

private:
    static constexpr SoftExtended of(softextended::Bits b)
    {
        SoftExtended x;
        x.m_bits = b;
        return x;
    }

    softextended::Bits m_bits;
};
