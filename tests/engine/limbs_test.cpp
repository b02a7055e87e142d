// Digits packed into limbs and limbs split into digits, against plain arithmetic, for every
// radix and both kits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/internal/limbs.h"

namespace ravune {
namespace {

struct KitOf {
    const char* name;
    const LimbKit& (*of)(std::uint32_t);
};
const KitOf kKits[] = {{"product", &ProductLimbKit}, {"division", &DivisionLimbKit}};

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
    for (const KitOf& kitOf : kKits) {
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

// Limb j by Horner's rule one digit at a time: digits count - (j + 1) k .. count - j k - 1.
std::vector<std::uint64_t> LimbsByHorner(const std::vector<std::uint8_t>& digits,
                                         const LimbBase& base) {
    std::vector<std::uint64_t> limbs;
    for (auto end = static_cast<std::int32_t>(digits.size()); end > 0; end -= base.digitsPerLimb) {
        std::uint64_t value = 0;
        for (std::int32_t t = std::max(0, end - base.digitsPerLimb); t < end; ++t)
            value = value * base.radix + digits[static_cast<std::size_t>(t)];
        limbs.push_back(value);
    }
    return limbs;
}

TEST(PackDigitsTest, EveryRadixPacksAsHornersRuleDoes) {
    // Lengths at the edges of a limb: a lowest limb with no digit after it to read, a partial
    // top limb of one digit or one short of whole.
    struct Shape {
        std::int32_t wholeLimbs;
        std::int32_t extraDigits;  // -1: one digit short of the whole limbs
    };
    static const Shape kShapes[] = {{1, 0}, {1, 1}, {2, -1}, {2, 0}, {3, 1}, {20, 0}, {20, -1}};
    enum Fill { kTopDigits, kRandom, kLowDigitsOnly };
    for (const KitOf& kitOf : kKits) {
        for (std::uint32_t radix = 2; radix <= 255; ++radix) {
            const LimbBase& base = kitOf.of(radix).base;
            std::mt19937 random(radix);
            for (const Shape& shape : kShapes) {
                for (const Fill fill : {kTopDigits, kRandom, kLowDigitsOnly}) {
                    const std::int32_t count =
                        shape.wholeLimbs * base.digitsPerLimb + shape.extraDigits;
                    SCOPED_TRACE(testing::Message() << kitOf.name << " radix " << radix
                                                    << " digits " << count << " fill " << fill);
                    // Exactly count digits, so that a read past the end shows under the
                    // address sanitizer.
                    std::vector<std::uint8_t> digits(static_cast<std::size_t>(count));
                    for (std::size_t t = 0; t < digits.size(); ++t) {
                        const std::uint32_t top = radix - 1;
                        digits[t] =
                            static_cast<std::uint8_t>(fill == kTopDigits ? top
                                                      : fill == kRandom  ? random() % radix
                                                                         : (t % 7 == 0 ? 1 : 0));
                    }
                    std::vector<std::uint64_t> limbs(static_cast<std::size_t>(kMaxLimbs + 2), 0);
                    const std::int32_t n = PackDigits(digits.data(), count, base, limbs.data());
                    limbs.resize(static_cast<std::size_t>(n));
                    ASSERT_EQ(limbs, LimbsByHorner(digits, base));
                }
            }
        }
    }
}

}  // namespace
}  // namespace ravune
