// The product of two limb strings by product scanning: one column at a time, its products
// summed in one 128-bit word and split by the base once per column.
#include "engine/internal/limb_product.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace ravune {

namespace {

// The columns from c0 up, each split by `split` into its limb and the carry into the next.
template <typename Split>
void SumColumns(const std::uint64_t* a, std::int32_t na, const std::uint64_t* b, std::int32_t nb,
                std::int32_t c0, Split split, std::uint64_t* product) {
    // b reversed, so that every column is a forward dot product of two runs.
    std::uint64_t reversed[kMaxLimbs];
    for (std::int32_t j = 0; j < nb; ++j) reversed[nb - 1 - j] = b[j];

    const std::int32_t columns = na + nb - 1;
    Wide carry = 0;
    for (std::int32_t c = c0; c < columns; ++c) {
        const std::int32_t from = std::max(0, c - nb + 1);
        const std::int32_t to = std::min(c, na - 1);
        const std::uint64_t* x = a + from;
        const std::uint64_t* y = reversed + (nb - 1 - c + from);
        // Two sums, so that the additions of one product do not wait on the previous one's.
        Wide even = carry;
        Wide odd = 0;
        const std::int32_t n = to - from + 1;
        std::int32_t t = 0;
        for (; t + 1 < n; t += 2) {
            even += Wide{x[t]} * y[t];
            odd += Wide{x[t + 1]} * y[t + 1];
        }
        if (t < n) even += Wide{x[t]} * y[t];
        carry = split(even + odd, product[c]);
    }
    product[columns] = static_cast<std::uint64_t>(carry);
}

}  // namespace

void MultiplyLimbs(const std::uint64_t* a, std::int32_t na, const std::uint64_t* b, std::int32_t nb,
                   std::int32_t c0, const LimbBase& base, const WordDivider& byBase,
                   std::uint64_t* product) {
    assert(na >= 1 && nb >= 1 && c0 >= 0);
    if (IsPowerOfTwo(base.base)) {
        // A base of whole bits (a radix that is a power of two) splits a column by a shift and
        // a mask, with no division at all.
        const int bits = std::countr_zero(base.base);
        const std::uint64_t mask = base.base - 1;
        SumColumns(
            a, na, b, nb, c0,
            [bits, mask](Wide sum, std::uint64_t& limb) {
                limb = static_cast<std::uint64_t>(sum) & mask;
                return sum >> bits;
            },
            product);
    } else {
        SumColumns(
            a, na, b, nb, c0,
            [&byBase](Wide sum, std::uint64_t& limb) { return byBase.DivideWide(sum, limb); },
            product);
    }
    assert(product[na + nb - 1] < base.base);
}

}  // namespace ravune
