// ProductSum — column sums of a product's partial products and their canonical read-out.
#include "engine/internal/multiply_sum.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "engine/internal/canonical_form.h"
#include "engine/internal/record_checks.h"

ProductSum::ProductSum(std::int32_t lowest, std::int32_t highest, const RadixDivider& divider)
    : divider_(divider) {
    lowest = std::max(lowest, kLowestExponent);
    highest = std::min(highest, kHighestExponent);
    if (highest < lowest) highest = lowest;
    topColumn_ = ColumnOf(highest);
    bottomColumn_ = ColumnOf(lowest);
    std::memset(columns_ + topColumn_, 0,
                sizeof(std::uint32_t) * static_cast<std::size_t>(bottomColumn_ - topColumn_ + 1));
}

void ProductSum::AddMultiple(std::uint32_t d, const std::uint16_t* digits, std::int32_t count,
                             std::int32_t topExponent) {
    std::int32_t column = ColumnOf(topExponent);
    assert(count <= 0 || (column >= topColumn_ && column + count - 1 <= bottomColumn_));
    // The placement keeps every digit inside the opened columns; stay inside them regardless.
    if (column < topColumn_) {
        digits += topColumn_ - column;
        count -= topColumn_ - column;
        column = topColumn_;
    }
    count = std::min(count, bottomColumn_ - column + 1);
    // Each column takes at most one product per digit of the multiplier, below radix^2 each,
    // so a column stays below 1027 x 255^2 < 2^27 however many partial products meet there.
    std::uint32_t* __restrict target = columns_ + column;
    const std::uint16_t* __restrict source = digits;
    const auto factor = static_cast<std::uint16_t>(d);
    // Blocks of a fixed width let the compiler use vector lanes without a loop epilogue.
    constexpr std::int32_t kBlock = 16;
    std::int32_t t = 0;
    for (; t + kBlock <= count; t += kBlock) {
        for (std::int32_t u = 0; u < kBlock; ++u) {
            target[t + u] += static_cast<std::uint16_t>(factor * source[t + u]);
        }
    }
    for (; t < count; ++t) target[t] += static_cast<std::uint16_t>(factor * source[t]);
}

void ProductSum::AddAt(std::uint32_t value, std::int32_t exponent) {
    const std::int32_t column = ColumnOf(exponent);
    assert(column >= topColumn_ && column <= bottomColumn_);
    if (column >= topColumn_ && column <= bottomColumn_) columns_[column] += value;
}

RadixNumber ProductSum::CanonicalRecord(char sign, std::int32_t fractionLength,
                                        std::int32_t digitLimit) {
    const std::uint32_t radix = divider_.Radix();
    std::uint32_t carry = 0;
    for (std::int32_t column = bottomColumn_; column >= topColumn_; --column) {
        const std::uint32_t v = columns_[column] + carry;
        carry = divider_.Quotient(v);
        columns_[column] = v - carry * radix;
    }
    std::int32_t top = topColumn_;
    while (carry != 0 && top > 0) {
        const std::uint32_t next = divider_.Quotient(carry);
        columns_[--top] = carry - next * radix;
        carry = next;
    }
    assert(carry == 0);

    std::int32_t highColumn = top;
    while (highColumn <= bottomColumn_ && columns_[highColumn] == 0) ++highColumn;
    RadixNumber result = ZeroRecord();
    result.sign = sign;
    if (highColumn > bottomColumn_) return result;
    std::int32_t lowColumn = bottomColumn_;
    while (columns_[lowColumn] == 0) --lowColumn;

    // The form Normalize gives the sum written with fractionLength fraction digits: no leading
    // zero before the point, at least one fraction digit kept (two below 1) once there are two.
    const std::int32_t topExponent = kHighestExponent - highColumn;
    const std::int32_t lowExponent = kHighestExponent - lowColumn;
    assert(topExponent >= 0 || fractionLength >= 1);
    const std::int32_t kept = topExponent >= 0 ? 1 : 2;
    const std::int32_t fraction =
        fractionLength <= 1 ? fractionLength : std::max(kept, -lowExponent);
    result.point = topExponent >= 0 ? topExponent + 1 : 0;
    result.last = result.point + fraction - 1;
    const bool cut = result.last > digitLimit - 1;
    if (cut) result.last = digitLimit - 1;

    // Position n holds radix^(point - 1 - n), the column firstColumn + n.
    const std::int32_t firstColumn = ColumnOf(result.point - 1);
    for (std::int32_t n = 0; n <= result.last; ++n) {
        const std::int32_t column = firstColumn + n;
        result.digits[n] = column >= top && column <= bottomColumn_
                               ? static_cast<std::uint8_t>(columns_[column])
                               : std::uint8_t{0};
    }
    if (cut) NormalizeInPlace(result);
    return result;
}
