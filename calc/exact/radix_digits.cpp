// Digit values to GMP integers and back.
#include "calc/exact/radix_digits.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace ravune {

namespace {

// log2 of the radix rounded down, which bounds the digits a count of bits can give.
unsigned WholeBitsPerDigit(unsigned radix) {
    unsigned bits = 0;
    while ((2u << bits) <= radix) ++bits;
    return bits;
}

}  // namespace

void IntegerFromDigits(std::span<const std::uint8_t> digits, unsigned radix, BigInteger& out) {
    assert(radix >= 2 && radix <= 255);
    const auto first = std::find_if(digits.begin(), digits.end(), [](std::uint8_t d) { return d; });
    const std::size_t count = static_cast<std::size_t>(digits.end() - first);
    if (count == 0) {
        mpz_set_ui(out.get(), 0);
        return;
    }
    // Each digit holds less than log2(radix) + 1 bits.
    const std::size_t bits = count * (WholeBitsPerDigit(radix) + 1);
    const auto limbs = static_cast<mp_size_t>(bits / GMP_NUMB_BITS + 2);
    mp_ptr space = mpz_limbs_write(out.get(), limbs);
    const mp_size_t used = mpn_set_str(space, &*first, count, static_cast<int>(radix));
    mpz_limbs_finish(out.get(), used);
}

std::size_t DigitCountBound(const BigInteger& x, unsigned radix) {
    if (mpz_sgn(x.get()) == 0) return 0;
    if (radix <= 62) return mpz_sizeinbase(x.get(), static_cast<int>(radix));
    // 2^(bits - 1) <= x < 2^bits, so (bits - 1) / log2(radix) is at most log_radix(x) and less
    // than one below it.
    const double bits = static_cast<double>(mpz_sizeinbase(x.get(), 2));
    return static_cast<std::size_t>((bits - 1) / std::log2(static_cast<double>(radix))) + 2;
}

void AppendDigitsOf(const BigInteger& x, unsigned radix, std::size_t width,
                    std::vector<std::uint8_t>& out) {
    assert(radix >= 2 && radix <= 255 && mpz_sgn(x.get()) >= 0);
    const std::size_t start = out.size();
    const mp_size_t limbs = static_cast<mp_size_t>(mpz_size(x.get()));
    if (limbs > 0) {
        // mpn_get_str overwrites its input, and wants room for the largest number of that many
        // limbs plus one.
        // Kept between calls, so that short numbers cost no allocation.
        thread_local std::vector<mp_limb_t> scratch;
        scratch.assign(mpz_limbs_read(x.get()), mpz_limbs_read(x.get()) + limbs);
        const std::size_t room =
            static_cast<std::size_t>(limbs) * GMP_NUMB_BITS / WholeBitsPerDigit(radix) + 2;
        out.resize(start + room);
        const std::size_t written =
            mpn_get_str(out.data() + start, static_cast<int>(radix), scratch.data(), limbs);
        out.resize(start + written);
        const auto first = std::find_if(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(),
                                        [](std::uint8_t d) { return d; });
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(start), first);
    }
    const std::size_t count = out.size() - start;
    if (count < width) {
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(start), width - count, 0);
    }
}

}  // namespace ravune
