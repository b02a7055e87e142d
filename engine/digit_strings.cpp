// Column addition and subtraction eight digits a word. Position 0 is the most significant, so a
// word is loaded big-endian: its byte carries then run toward the front of the string. For the
// sum each digit of x is raised by gap = 256 - radix first, which makes a byte carry out exactly
// when its column reaches the radix; the bytes that did not carry take the gap back off. For
// the difference a byte that borrowed holds t + 256 and gives the gap back instead. Neither
// correction reaches a neighbouring byte: a byte that did not carry holds at least the gap, and
// a byte that borrowed holds t + 256 >= 256 - radix.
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

// The top bit of each byte of `digits` whose digit plus the byte of `gaps` passes 255, with no
// carry between bytes.
std::uint64_t BytesPastByte(std::uint64_t digits, std::uint64_t gaps) {
    const std::uint64_t low = (digits & ~kByteTops) + (gaps & ~kByteTops);
    return ((digits & gaps) | ((digits | gaps) & low)) & kByteTops;
}

// True when every digit of x and y is below the radix whose gap fills each byte of `gaps`.
bool AllBelowRadix(const std::uint8_t* x, const std::uint8_t* y, std::int32_t count, unsigned radix,
                   std::uint64_t gaps) {
    std::uint64_t past = 0;
    std::int32_t i = 0;
    for (; i + kWordDigits <= count; i += kWordDigits) {
        std::uint64_t wx;
        std::uint64_t wy;
        std::memcpy(&wx, x + i, sizeof wx);
        std::memcpy(&wy, y + i, sizeof wy);
        past |= BytesPastByte(wx, gaps) | BytesPastByte(wy, gaps);
    }
    for (; i < count; ++i) past |= static_cast<std::uint64_t>(x[i] >= radix || y[i] >= radix);
    return past == 0;
}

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
    if (AllBelowRadix(x, y, count, radix, gaps)) {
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
    if (AllBelowRadix(x, y, count, radix, gap * kByteOnes)) {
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
