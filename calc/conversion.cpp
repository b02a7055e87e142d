// Radix conversion of a written number by schoolbook division and multiplication.
#include "calc/conversion.h"

#include <algorithm>
#include <cassert>

namespace ravune {

namespace {

// The largest power of the radix and its exponent with power x 256 below 2^56, so that a
// digit step of either loop below stays in 64 bits.
struct Chunk {
    std::uint64_t power;
    int digits;
};
Chunk ChunkOf(unsigned radix) {
    Chunk chunk{1, 0};
    while (chunk.power * radix < (std::uint64_t{1} << 48)) {
        chunk.power *= radix;
        ++chunk.digits;
    }
    return chunk;
}

// The integer part, most significant digit first in radix `from`, turned into radix `to` by
// repeated short division by a power of `to`; the digit array is divided in place and shrinks
// from the front.
std::vector<std::uint8_t> ConvertInteger(std::vector<std::uint8_t> digits, unsigned from,
                                         unsigned to) {
    const Chunk chunk = ChunkOf(to);
    std::vector<std::uint8_t> out;  // least significant first
    std::size_t begin = 0;
    while (begin < digits.size() && digits[begin] == 0) ++begin;
    while (begin < digits.size()) {
        std::uint64_t remainder = 0;
        for (std::size_t i = begin; i < digits.size(); ++i) {
            const std::uint64_t value = remainder * from + digits[i];
            digits[i] = static_cast<std::uint8_t>(value / chunk.power);
            remainder = value % chunk.power;
        }
        while (begin < digits.size() && digits[begin] == 0) ++begin;
        for (int t = 0; t < chunk.digits && (remainder != 0 || begin < digits.size()); ++t) {
            out.push_back(static_cast<std::uint8_t>(remainder % to));
            remainder /= to;
        }
    }
    std::reverse(out.begin(), out.end());
    return out;
}

// The first `count` digits in radix `to` of the fraction 0.f[0] f[1] ... in radix `from`:
// each power of `to` that multiplies the fraction carries that many digits out of it. Stops
// early once the fraction is used up.
std::vector<std::uint8_t> ConvertFraction(std::vector<std::uint8_t> fraction, unsigned from,
                                          unsigned to, std::int64_t count) {
    const Chunk chunk = ChunkOf(to);
    std::vector<std::uint8_t> out;
    std::uint8_t group[64];
    while (!fraction.empty() && fraction.back() == 0) fraction.pop_back();
    while (static_cast<std::int64_t>(out.size()) < count && !fraction.empty()) {
        std::uint64_t carry = 0;
        for (std::size_t i = fraction.size(); i-- > 0;) {
            const std::uint64_t value = fraction[i] * chunk.power + carry;
            fraction[i] = static_cast<std::uint8_t>(value % from);
            carry = value / from;
        }
        for (int t = chunk.digits - 1; t >= 0; --t) {
            group[t] = static_cast<std::uint8_t>(carry % to);
            carry /= to;
        }
        const auto take =
            std::min<std::int64_t>(chunk.digits, count - static_cast<std::int64_t>(out.size()));
        out.insert(out.end(), group, group + take);
        while (!fraction.empty() && fraction.back() == 0) fraction.pop_back();
    }
    return out;
}

}  // namespace

WrittenNumber ConvertRadix(const WrittenNumber& number, std::uint8_t from, std::uint8_t to,
                           std::int32_t digitLimit) {
    assert(from >= 2 && to >= 2);
    const std::size_t point =
        std::min(number.point.value_or(number.digits.size()), number.digits.size());
    WrittenNumber converted;
    converted.sign = number.sign == '-' ? '-' : '+';
    converted.digits = ConvertInteger(
        std::vector<std::uint8_t>(number.digits.begin(), number.digits.begin() + point), from, to);
    const std::int64_t fractionCount = std::max<std::int64_t>(
        0, std::int64_t{digitLimit} - static_cast<std::int64_t>(converted.digits.size()));
    std::vector<std::uint8_t> fraction = ConvertFraction(
        std::vector<std::uint8_t>(number.digits.begin() + point, number.digits.end()), from, to,
        fractionCount);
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
