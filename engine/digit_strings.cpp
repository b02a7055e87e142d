// Column addition and subtraction eight digits a word. Position 0 is the most significant, so a
// word is loaded big-endian: its byte carries then run toward the front of the string. For the
// sum each digit of x is raised by gap = 256 - radix first, which makes a byte carry out exactly
// when its column reaches the radix; the bytes that did not carry take the gap back off. For
// the difference a byte that borrowed holds t + 256 and gives the gap back instead. Neither
// correction reaches a neighbouring byte: a byte that did not carry holds at least the gap, and
// a byte that borrowed holds t + 256 >= 256 - radix. Each takes the column rules exactly, for
// any byte of the other operand, once the digits of one operand are below the radix: x's for the
// sum (x + gap must not pass a byte), y's for the difference (t >= -radix).
#include "engine/internal/digit_strings.h"

#include <bit>
#include <cstring>

namespace ravune {

namespace {

constexpr std::uint64_t kByteOnes = 0x0101010101010101;
constexpr std::uint64_t kByteTops = 0x8080808080808080;
constexpr std::int32_t kWordDigits = 8;

std::uint64_t LoadBigEndian(const std::uint8_t* digits) {
    std::uint64_t word;
    std::memcpy(&word, digits, sizeof word);
    if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
    return word;
}

void StoreBigEndian(std::uint64_t word, std::uint8_t* digits) {
    if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
    std::memcpy(digits, &word, sizeof word);
}

}  // namespace

// Eight digits at a time: for a radix up to 128 a digit is at or above it when its top bit is set
// or its low seven bits reach 128 once 128 - radix is added; above 128 when its top bit is set and
// its low seven bits reach 128 once 256 - radix is added. The low bits' sums stay inside their
// bytes.
bool DigitsBelowRadix(const std::uint8_t* digits, std::int32_t count, unsigned radix) {
    if (radix > 255) return true;
    const bool small = radix <= 128;
    const std::uint64_t raise = (small ? 128 - radix : 256 - radix) * kByteOnes;
    const auto past = [&](const std::uint8_t* at) {
        std::uint64_t word;
        std::memcpy(&word, at, sizeof word);
        return small ? ((word & ~kByteTops) + raise) | word : ((word & ~kByteTops) + raise) & word;
    };
    if (count < kWordDigits) {
        for (std::int32_t i = 0; i < count; ++i) {
            if (digits[i] >= radix) return false;
        }
        return true;
    }
    // Whole words, then the last eight digits again for the ones past them.
    std::uint64_t any = past(digits + (count - kWordDigits));
    for (std::int32_t i = 0; i + kWordDigits <= count; i += kWordDigits) any |= past(digits + i);
    return (any & kByteTops) == 0;
}

namespace {

// The flag bit (bit 8i of the word) of each byte i that passed a carry or borrow on: the bit
// above the byte in the carries word, and for the front byte the word's own carry out.
std::uint64_t CarriedBytes(std::uint64_t carriesIn, std::uint64_t carryOut) {
    return ((carriesIn >> 8) | (carryOut << 56)) & kByteOnes;
}

}  // namespace

unsigned AddDigitStrings(const std::uint8_t* x, const std::uint8_t* y, std::int32_t count,
                         unsigned radix, std::uint8_t* sum) {
    const std::uint64_t gap = 256 - radix;
    const std::uint64_t gaps = gap * kByteOnes;
    unsigned carry = 0;
    std::int32_t end = count;
    if (DigitsBelowRadix(x, count, radix)) {
        for (; end >= kWordDigits; end -= kWordDigits) {
            const std::uint64_t a = LoadBigEndian(x + end - kWordDigits) + gaps;
            const std::uint64_t b = LoadBigEndian(y + end - kWordDigits);
            // The carry chain between words is the loop's only dependency: the sum without
            // the incoming carry, and whether that carry would wrap it, come first.
            const std::uint64_t partial = a + b;
            const unsigned wrapped = partial < a ? 1 : 0;
            const unsigned full = partial == ~std::uint64_t{0} ? 1 : 0;
            const std::uint64_t s = partial + carry;
            carry = wrapped | (full & carry);
            const std::uint64_t carried = CarriedBytes(s ^ a ^ b, carry);
            StoreBigEndian(s - (carried ^ kByteOnes) * gap, sum + end - kWordDigits);
        }
    }
    for (std::int32_t p = end - 1; p >= 0; --p) {
        const unsigned s = x[p] + y[p] + carry;
        carry = s >= radix ? 1 : 0;
        sum[p] = static_cast<std::uint8_t>(s - carry * radix);
    }
    return carry;
}

unsigned SubtractDigitStrings(const std::uint8_t* x, const std::uint8_t* y, std::int32_t count,
                              unsigned radix, std::uint8_t* difference) {
    const std::uint64_t gap = 256 - radix;
    unsigned borrow = 0;
    std::int32_t end = count;
    if (DigitsBelowRadix(y, count, radix)) {
        for (; end >= kWordDigits; end -= kWordDigits) {
            const std::uint64_t m = LoadBigEndian(x + end - kWordDigits);
            const std::uint64_t s = LoadBigEndian(y + end - kWordDigits);
            // As in the sum: only the borrow chain between words waits on the word before.
            const std::uint64_t partial = m - s;
            const unsigned wrapped = m < s ? 1 : 0;
            const unsigned empty = partial == 0 ? 1 : 0;
            const std::uint64_t d = partial - borrow;
            borrow = wrapped | (empty & borrow);
            const std::uint64_t borrowed = CarriedBytes(d ^ m ^ s, borrow);
            StoreBigEndian(d - borrowed * gap, difference + end - kWordDigits);
        }
    }
    for (std::int32_t p = end - 1; p >= 0; --p) {
        const int t = int{x[p]} - int{y[p]} - static_cast<int>(borrow);
        borrow = t < 0 ? 1 : 0;
        difference[p] = static_cast<std::uint8_t>(t + static_cast<int>(borrow * radix));
    }
    return borrow;
}

}  // namespace ravune
