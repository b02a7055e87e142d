// Limbs — the base radix^k of each radix, and digits packed into limbs.
#include "engine/internal/limbs.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

namespace ravune {

namespace {

// The largest k with radix^k below 2^62 and margin x (limbs + 2) x B^2 below 2^127, limbs the
// number of limbs a digit string of `digits` digits packs into.
constexpr LimbBase ComputeLimbBase(std::uint32_t radix, std::int32_t digits, std::uint64_t margin) {
    LimbBase chosen{radix, 1, radix};
    std::uint64_t power = radix;
    for (std::int32_t k = 2; k < 64; ++k) {
        const Wide next = Wide{power} * radix;
        if (next >> 62 != 0) break;
        const auto candidate = static_cast<std::uint64_t>(next);
        const std::int32_t limbs = (digits + k - 1) / k;
        const Wide square = Wide{candidate} * candidate;
        if (square >> 64 >= (Wide{1} << 63) / (margin * static_cast<std::uint64_t>(limbs + 2)))
            break;
        power = candidate;
        chosen = LimbBase{radix, k, power};
    }
    return chosen;
}

// A product column holds at most one product below B^2 per limb and a carry below 2 limbs x B.
constexpr std::array<LimbBase, 256> kLimbBases = [] {
    std::array<LimbBase, 256> table{};
    for (std::uint32_t radix = 2; radix < 256; ++radix)
        table[radix] = ComputeLimbBase(radix, kDigitCapacity, 1);
    return table;
}();

// A divisor has at most the digits of a MagnitudeDigits, kDigitCapacity + 8.
constexpr std::array<LimbBase, 256> kDivisionLimbBases = [] {
    std::array<LimbBase, 256> table{};
    for (std::uint32_t radix = 2; radix < 256; ++radix)
        table[radix] = ComputeLimbBase(radix, kDigitCapacity + 8, 2);
    return table;
}();

static_assert(kLimbBases[10].digitsPerLimb == 18);
static_assert(kLimbBases[255].digitsPerLimb == 7);
static_assert(kLimbBases[2].digitsPerLimb <= 61);
static_assert(kDivisionLimbBases[10].digitsPerLimb == 18);
static_assert(kDivisionLimbBases[255].digitsPerLimb == 7);

constexpr bool EverySplitIsExact(const std::array<LimbBase, 256>& bases) {
    for (std::uint32_t radix = 2; radix < 256; ++radix) {
        if (!DigitSplitter::SplitsExactly(radix, bases[radix].digitsPerLimb)) return false;
    }
    return true;
}
static_assert(EverySplitIsExact(kLimbBases));
static_assert(EverySplitIsExact(kDivisionLimbBases));

constexpr LimbKit KitOf(const LimbBase& base) {
    return LimbKit{base, WordDivider(base.base), DigitSplitter(base.radix, base.digitsPerLimb)};
}

// Radixes 0 and 1 have no limbs; their entries repeat radix 2's and are never read.
template <std::size_t... Radix>
constexpr std::array<LimbKit, 256> KitsOf(const std::array<LimbBase, 256>& bases,
                                          std::index_sequence<Radix...>) {
    return {KitOf(bases[Radix < 2 ? 2 : Radix])...};
}

constexpr std::array<LimbKit, 256> kProductKits =
    KitsOf(kLimbBases, std::make_index_sequence<256>());
constexpr std::array<LimbKit, 256> kDivisionKits =
    KitsOf(kDivisionLimbBases, std::make_index_sequence<256>());

// Eight digits read as one word, byte t digit t (the first most significant), since a word holds
// them on a little-endian machine.
std::uint64_t Load8(const std::uint8_t* digits) {
    static_assert(std::endian::native == std::endian::little);
    std::uint64_t word;
    std::memcpy(&word, digits, sizeof word);
    return word;
}

// The value of eight digits below the radix held a byte each: pairs in 16-bit lanes, then
// quadruples in 32-bit lanes, then the whole, three multiplies in place of a chain of seven.
// No lane overflows: (radix - 1) x radix + radix - 1 < 2^16 and radix^4 - 1 < 2^32.
struct EightDigits {
    explicit EightDigits(std::uint64_t radix)
        : radix(radix), square(radix * radix), fourth(square * square), power(fourth * fourth) {}
    std::uint64_t Value(std::uint64_t word) const {
        constexpr std::uint64_t kBytes = 0x00FF00FF00FF00FF;
        constexpr std::uint64_t kPairs = 0x0000FFFF0000FFFF;
        const std::uint64_t pairs = (word & kBytes) * radix + ((word >> 8) & kBytes);
        const std::uint64_t quads = (pairs & kPairs) * square + ((pairs >> 16) & kPairs);
        return (quads & 0xFFFFFFFF) * fourth + (quads >> 32);
    }
    std::uint64_t radix;
    std::uint64_t square;
    std::uint64_t fourth;
    std::uint64_t power;  // radix^8
};

}  // namespace

const LimbKit& ProductLimbKit(std::uint32_t radix) {
    assert(radix >= 2 && radix <= 255);
    return kProductKits[radix];
}

const LimbKit& DivisionLimbKit(std::uint32_t radix) {
    assert(radix >= 2 && radix <= 255);
    return kDivisionKits[radix];
}

std::int32_t PackDigits(const std::uint8_t* digits, std::int32_t count, const LimbBase& base,
                        std::uint64_t* limbs) {
    const std::int32_t k = base.digitsPerLimb;
    const std::uint64_t radix = base.radix;
    const EightDigits eight(radix);
    std::int32_t n = 0;
    std::int32_t end = count;
    const std::int32_t leading = k % 8;  // digits in front of the whole eights
    for (; end >= k; end -= k) {
        const std::uint8_t* group = digits + (end - k);
        std::uint64_t value = 0;
        // The leading digits are the eight from the group's first read with the later ones
        // shifted out, which reads past the group where it is shorter than eight: the lowest
        // limb, with nothing past it, is then read a digit at a time.
        if (k < 8 && end + 8 - k > count) {
            for (std::int32_t t = 0; t < k; ++t) value = value * radix + group[t];
        } else {
            if (leading != 0) value = eight.Value(Load8(group) << (8 * (8 - leading)));
            for (std::int32_t t = leading; t < k; t += 8)
                value = value * eight.power + eight.Value(Load8(group + t));
        }
        limbs[n++] = value;
    }
    if (end > 0) {
        std::uint64_t value = 0;
        for (std::int32_t t = 0; t < end; ++t) value = value * radix + digits[t];
        limbs[n++] = value;
    }
    return n;
}

std::int32_t PackDigitsFollowedByZeros(const std::uint8_t* digits, std::int32_t count,
                                       std::int32_t zeros, const LimbBase& base,
                                       std::uint64_t* limbs) {
    assert(zeros >= 0 && zeros < base.digitsPerLimb);
    if (zeros == 0 || count == 0) return PackDigits(digits, count, base, limbs);
    // The lowest limb holds the last k - zeros digits, moved up past the zeros; the digits in
    // front of them fall on whole limbs.
    const std::int32_t lowest = std::min(count, base.digitsPerLimb - zeros);
    std::uint64_t scale = 1;
    for (std::int32_t t = 0; t < zeros; ++t) scale *= base.radix;
    std::uint64_t value = 0;
    for (std::int32_t t = count - lowest; t < count; ++t) value = value * base.radix + digits[t];
    limbs[0] = value * scale;
    return 1 + PackDigits(digits, count - lowest, base, limbs + 1);
}

}  // namespace ravune
