// The digits of a limb, against repeated division by the radix, for every radix and both kits.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/internal/limbs.h"

namespace ravune {
namespace {

std::vector<std::uint8_t> DigitsByDivision(std::uint64_t v, const LimbBase& base) {
    std::vector<std::uint8_t> digits(static_cast<std::size_t>(base.digitsPerLimb));
    for (std::size_t t = digits.size(); t-- > 0;) {
        digits[t] = static_cast<std::uint8_t>(v % base.radix);
        v /= base.radix;
    }
    return digits;
}

// Limbs where a rounded fraction would first cross into the next digit: each half all top
// digits, a half of zeros under a top digit, and the edges of the limb and of its halves.
std::vector<std::uint64_t> EdgeLimbs(const LimbBase& base) {
    const std::int32_t half = base.digitsPerLimb / 2;
    std::uint64_t halfPower = 1;
    for (std::int32_t t = 0; t < half; ++t) halfPower *= base.radix;
    const std::uint64_t upperPower = base.base / halfPower;
    std::vector<std::uint64_t> limbs = {0,
                                        1,
                                        base.radix - 1,
                                        halfPower - 1,
                                        halfPower,
                                        halfPower + 1,
                                        base.base / 2,
                                        base.base - 1,
                                        base.base - halfPower,
                                        (upperPower - 1) * halfPower,
                                        (upperPower / base.radix) * halfPower,
                                        (upperPower / base.radix) * halfPower - 1,
                                        halfPower / base.radix,
                                        halfPower / base.radix - 1};
    std::mt19937_64 random(base.radix);
    for (int i = 0; i < 200; ++i) limbs.push_back(random() % base.base);
    return limbs;
}

TEST(DigitSplitterTest, EveryRadixSplitsEdgeLimbsAsDivisionDoes) {
    struct Kit {
        const char* name;
        const LimbKit& (*of)(std::uint32_t);
    };
    static const Kit kKits[] = {{"product", &ProductLimbKit}, {"division", &DivisionLimbKit}};
    for (const Kit& kitOf : kKits) {
        for (std::uint32_t radix = 2; radix <= 255; ++radix) {
            const LimbKit& kit = kitOf.of(radix);
            for (const std::uint64_t v : EdgeLimbs(kit.base)) {
                SCOPED_TRACE(testing::Message()
                             << kitOf.name << " radix " << radix << " limb " << v);
                std::vector<std::uint8_t> digits(static_cast<std::size_t>(kit.base.digitsPerLimb),
                                                 0xEE);
                kit.splitter.Split(v, digits.data());
                ASSERT_EQ(digits, DigitsByDivision(v, kit.base));
            }
        }
    }
}

}  // namespace
}  // namespace ravune
