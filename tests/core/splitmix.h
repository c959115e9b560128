#pragma once

#include <cstdint>

// splitmix64: a small seeded generator that gives the same sequence on every target.
struct SplitMix
{
    std::uint64_t state;

    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }
    unsigned below(unsigned n) { return unsigned(next() % n); }
    bool chance(unsigned oneIn) { return below(oneIn) == 0; }
};
