// Radix conversion of a written number by schoolbook division and multiplication, a limb of
// digits at a time.
#include "calc/conversion.h"

#include <algorithm>
#include <cassert>

namespace ravune {

namespace {

// Digits of a radix packed into limbs below 2^32: the largest power of the radix that fits,
// and its exponent. A limb times such a power, plus a carry below it, stays in 64 bits, so
// that each step of the loops below is one 64-bit multiply and one division, for a limb's
// worth of digits instead of one digit.
struct Chunk {
    std::uint64_t power;
    int digits;
};
Chunk ChunkOf(unsigned radix) {
    Chunk chunk{1, 0};
    while (chunk.power * radix <= (std::uint64_t{1} << 32)) {
        chunk.power *= radix;
        ++chunk.digits;
    }
    return chunk;
}

// Division of a 64-bit value by a fixed divisor below 2^32 through its reciprocal: a multiply
// and at most two corrections instead of a division instruction in the loops' every step.
__extension__ typedef unsigned __int128 Wide;

struct Divisor {
    explicit Divisor(std::uint64_t d)
        : value(d), inverse(static_cast<std::uint64_t>((static_cast<Wide>(1) << 64) / d)) {}

    // The quotient, with the remainder in `remainder`.
    std::uint64_t Divide(std::uint64_t dividend, std::uint64_t& remainder) const {
        auto quotient = static_cast<std::uint64_t>((static_cast<Wide>(dividend) * inverse) >> 64);
        remainder = dividend - quotient * value;
        while (remainder >= value) {
            remainder -= value;
            ++quotient;
        }
        return quotient;
    }

    std::uint64_t value;
    std::uint64_t inverse;  // floor(2^64 / value), which is short of 2^64 / value by below 1
};

// digits[begin, end) of a radix as limbs of chunk.digits digits each, most significant first;
// with alignEnd the last limb is filled with zeros after its digits (a fraction), otherwise the
// first limb holds the digits left over (an integer).
std::vector<std::uint64_t> Limbs(const std::uint8_t* digits, std::size_t count, unsigned radix,
                                 const Chunk& chunk, bool alignEnd) {
    const auto perLimb = static_cast<std::size_t>(chunk.digits);
    std::vector<std::uint64_t> limbs((count + perLimb - 1) / perLimb);
    if (limbs.empty()) return limbs;
    const std::size_t first = alignEnd ? perLimb : count - (limbs.size() - 1) * perLimb;
    std::size_t at = 0;
    for (std::size_t limb = 0; limb < limbs.size(); ++limb) {
        const std::size_t take = limb == 0 ? std::min(first, count) : std::min(perLimb, count - at);
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < take; ++i) value = value * radix + digits[at + i];
        at += take;
        // A fraction's last limb stands for perLimb digits, its missing ones zeros.
        if (alignEnd)
            for (std::size_t i = take; i < perLimb; ++i) value *= radix;
        limbs[limb] = value;
    }
    return limbs;
}

// The integer part, most significant digit first in radix `from`, turned into radix `to` by
// repeated short division of its limbs by a power of `to`; the limbs are divided in place and
// shrink from the front.
std::vector<std::uint8_t> ConvertInteger(const std::uint8_t* digits, std::size_t count,
                                         unsigned from, unsigned to) {
    while (count > 0 && digits[0] == 0) ++digits, --count;
    const Chunk in = ChunkOf(from);
    const Chunk out = ChunkOf(to);
    std::vector<std::uint64_t> limbs = Limbs(digits, count, from, in, false);
    const Divisor divisor(out.power);
    std::vector<std::uint8_t> converted;  // least significant first
    std::size_t begin = 0;
    while (begin < limbs.size()) {
        std::uint64_t remainder = 0;
        for (std::size_t i = begin; i < limbs.size(); ++i)
            limbs[i] = divisor.Divide(remainder * in.power + limbs[i], remainder);
        while (begin < limbs.size() && limbs[begin] == 0) ++begin;
        for (int t = 0; t < out.digits && (remainder != 0 || begin < limbs.size()); ++t) {
            converted.push_back(static_cast<std::uint8_t>(remainder % to));
            remainder /= to;
        }
    }
    std::reverse(converted.begin(), converted.end());
    return converted;
}

// The first `count` digits in radix `to` of the fraction 0.f[0] f[1] ... in radix `from`:
// each power of `to` that multiplies the fraction's limbs carries that many digits out of it.
// Stops early once the fraction is used up.
std::vector<std::uint8_t> ConvertFraction(const std::uint8_t* digits, std::size_t size,
                                          unsigned from, unsigned to, std::int64_t count) {
    while (size > 0 && digits[size - 1] == 0) --size;
    const Chunk in = ChunkOf(from);
    const Chunk out = ChunkOf(to);
    std::vector<std::uint64_t> limbs = Limbs(digits, size, from, in, true);
    const Divisor divisor(in.power);
    std::vector<std::uint8_t> converted;
    std::uint8_t group[64];
    while (static_cast<std::int64_t>(converted.size()) < count && !limbs.empty()) {
        std::uint64_t carry = 0;
        for (std::size_t i = limbs.size(); i-- > 0;) {
            std::uint64_t kept = 0;
            carry = divisor.Divide(limbs[i] * out.power + carry, kept);
            limbs[i] = kept;
        }
        for (int t = out.digits - 1; t >= 0; --t) {
            group[t] = static_cast<std::uint8_t>(carry % to);
            carry /= to;
        }
        const auto take =
            std::min<std::int64_t>(out.digits, count - static_cast<std::int64_t>(converted.size()));
        converted.insert(converted.end(), group, group + take);
        while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
    }
    return converted;
}

}  // namespace

WrittenNumber ConvertRadix(const WrittenNumber& number, std::uint8_t from, std::uint8_t to,
                           std::int32_t digitLimit) {
    assert(from >= 2 && to >= 2);
    const std::size_t point =
        std::min(number.point.value_or(number.digits.size()), number.digits.size());
    WrittenNumber converted;
    converted.sign = number.sign == '-' ? '-' : '+';
    converted.digits = ConvertInteger(number.digits.data(), point, from, to);
    const std::int64_t fractionCount = std::max<std::int64_t>(
        0, std::int64_t{digitLimit} - static_cast<std::int64_t>(converted.digits.size()));
    std::vector<std::uint8_t> fraction = ConvertFraction(
        number.digits.data() + point, number.digits.size() - point, from, to, fractionCount);
    while (!fraction.empty() && fraction.back() == 0) fraction.pop_back();
    if (!fraction.empty()) {
        converted.point = converted.digits.size();
        converted.digits.insert(converted.digits.end(), fraction.begin(), fraction.end());
    } else if (converted.digits.empty()) {
        converted.digits.push_back(0);
    }
    return converted;
}

}  // namespace ravune
