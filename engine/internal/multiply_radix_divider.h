// RadixDivider — exact quotients by the radix through one multiplication, no division.
#pragma once

#include <cassert>
#include <cstdint>

// Divides values below kDividendBound by a radix of 1 to 255. The reciprocal is rounded up:
// with M = floor(2^35 / radix) + 1, v * M / 2^35 exceeds v / radix by less than
// v / 2^35 < 1/256, which never reaches the next multiple of 1/radix, so the floor is exact.
class RadixDivider {
public:
    static constexpr std::uint32_t kDividendBound = std::uint32_t{1} << 27;

    explicit RadixDivider(std::uint32_t radix)
        : radix_(radix), reciprocal_((std::uint64_t{1} << kShift) / radix + 1) {
        assert(radix >= 1 && radix <= 255);
    }

    std::uint32_t Radix() const { return radix_; }

    // v / radix, rounded down, for v < kDividendBound.
    std::uint32_t Quotient(std::uint32_t v) const {
        assert(v < kDividendBound);
        return static_cast<std::uint32_t>((std::uint64_t{v} * reciprocal_) >> kShift);
    }

private:
    static constexpr int kShift = 35;
    std::uint32_t radix_;
    std::uint64_t reciprocal_;
};
