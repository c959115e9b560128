#pragma once

// A checksum of a table of the core's results, which every target must compute: the number of
// entries and their FNV-1a hash, checked against the one stored in checksums.txt.
#include "expected_checksums.h"
#include "extended.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string_view>
#include <vector>

struct Checksum
{
    std::uint64_t hash = 0xCBF29CE484222325;
    std::uint64_t count = 0;

    void add(std::uint64_t v)
    {
        for (int i = 0; i < 8; ++i, v >>= 8)
            hash = (hash ^ (v & 0xFF)) * 0x100000001B3;
    }
    void add(Extended x)
    {
        add(x.signExponent());
        add(x.significand());
    }
    // Bytes, eight at a time.
    void addBytes(const std::vector<std::uint8_t> &bytes)
    {
        for (std::size_t i = 0; i < bytes.size(); i += 8) {
            std::uint64_t eight = 0;
            for (std::size_t j = i; j < std::min(i + 8, bytes.size()); ++j)
                eight = eight << 8 | bytes[j];
            add(eight);
        }
        count += bytes.size();
    }
    // Prints the checksum and checks it against the stored one.
    void check(const char *what) const
    {
        std::printf("checksum %s: %" PRIu64 " entries, %016" PRIX64 "\n", what, count, hash);
        const auto stored = std::find_if(std::begin(StoredChecksums), std::end(StoredChecksums),
            [what](const StoredChecksum &c) { return c.name == std::string_view(what); });
        INFO(what);
        REQUIRE(stored != std::end(StoredChecksums));
        CHECK(count == stored->count);
        CHECK(hash == stored->hash);
    }
};
