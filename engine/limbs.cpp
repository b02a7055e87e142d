// Limbs — the base radix^k of each radix, and digits packed into limbs.
#include "engine/internal/limbs.h"

#include <array>

namespace {

constexpr LimbBase ComputeLimbBase(std::uint32_t radix) {
    LimbBase chosen{radix, 1, radix};
    std::uint64_t power = radix;
    for (std::int32_t k = 2; k < 64; ++k) {
        const Wide next = Wide{power} * radix;
        if (next >> 62 != 0) break;
        const auto candidate = static_cast<std::uint64_t>(next);
        const std::int32_t limbs = (kDigitCapacity + k - 1) / k;
        // A column holds at most `limbs` products below B^2 and a carry below 2 limbs x B.
        const Wide square = Wide{candidate} * candidate;
        if (square >> 64 >= (Wide{1} << 63) / static_cast<std::uint64_t>(limbs + 2)) break;
        power = candidate;
        chosen = LimbBase{radix, k, power};
    }
    return chosen;
}

constexpr std::array<LimbBase, 256> kLimbBases = [] {
    std::array<LimbBase, 256> table{};
    for (std::uint32_t radix = 2; radix < 256; ++radix) table[radix] = ComputeLimbBase(radix);
    return table;
}();

static_assert(kLimbBases[10].digitsPerLimb == 18);
static_assert(kLimbBases[255].digitsPerLimb == 7);
static_assert(kLimbBases[2].digitsPerLimb <= 61);

}  // namespace

LimbBase LimbBaseFor(std::uint32_t radix) {
    assert(radix >= 2 && radix <= 255);
    return kLimbBases[radix];
}

std::int32_t PackDigits(const std::uint8_t* digits, std::int32_t count, const LimbBase& base,
                        std::uint64_t* limbs) {
    const std::int32_t k = base.digitsPerLimb;
    const std::uint64_t radix = base.radix;
    std::int32_t n = 0;
    std::int32_t end = count;
    for (; end >= k; end -= k) {
        const std::uint8_t* group = digits + (end - k);
        std::uint64_t value = 0;
        for (std::int32_t t = 0; t < k; ++t) value = value * radix + group[t];
        limbs[n++] = value;
    }
    if (end > 0) {
        std::uint64_t value = 0;
        for (std::int32_t t = 0; t < end; ++t) value = value * radix + digits[t];
        limbs[n++] = value;
    }
    return n;
}
