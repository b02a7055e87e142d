// Why a result is OVERFLOW, told from the capacity rules of the engine.
#include "calc/overflow_reason.h"

#include <algorithm>

#include "calc/operand_record.h"
#include "calc/operation_compute.h"
#include "calc/radix_range.h"
#include "engine/radix_arithmetic.h"

namespace ravune {

namespace {

// The first nonzero digit's place in a canonical record: radix^(e - 1) <= |x| < radix^e. Zero
// gives its point.
std::int64_t LeadingExponent(const RadixNumber& canonical) {
    for (std::int32_t i = canonical.first; i <= canonical.last; ++i) {
        if (canonical.digits[i] != 0) return std::int64_t{canonical.point} - i;
    }
    return canonical.point;
}

bool IsZero(const RadixNumber& x) {
    return std::all_of(x.digits + x.first, x.digits + x.last + 1,
                       [](std::uint8_t d) { return d == 0; });
}

// A sum or a difference lines both canonical operands up at their longer integer part, with a
// carry position in front, and reaches to the longer of the two ends.
OverflowRule SumRule(const RadixArithmetic& engine, const RadixNumber& a, const RadixNumber& b) {
    const RadixNumber x = engine.Normalize(a);
    const RadixNumber y = engine.Normalize(b);
    const std::int64_t integer = std::max(x.point, y.point);
    const std::int64_t reach =
        std::max<std::int64_t>(x.last + 1 - x.point, y.last + 1 - y.point) + integer;
    OverflowRule rule{OverflowRule::Kind::kSumNeeds};
    rule.needed = reach + 1;
    rule.integerDigits = integer;
    rule.fractionDigits = reach - integer;
    return rule;
}

OverflowRule ProductRule(const RadixNumber& a, const RadixNumber& b) {
    OverflowRule rule{OverflowRule::Kind::kProductIntegerParts};
    rule.aIntegerDigits = a.point;
    rule.bIntegerDigits = b.point;
    return rule;
}

// The quotient's integer positions: from the canonical points, once a divisor below 1/radix is
// scaled up by the radix (the dividend with it).
std::int64_t QuotientIntegerPositions(const RadixArithmetic& engine, const RadixNumber& a,
                                      const RadixNumber& b) {
    const RadixNumber z = engine.Normalize(a);
    const RadixNumber w = engine.Normalize(b);
    if (w.digits[0] != 0) return std::int64_t{z.point} - w.point + 1;
    const std::int64_t passes = -LeadingExponent(w);
    const std::int64_t zPoint =
        IsZero(z) ? 1 : std::max<std::int64_t>(0, LeadingExponent(z) + passes);
    return zPoint + 1;
}

OverflowRule QuotientRule(const RadixArithmetic& engine, const RadixNumber& a,
                          const RadixNumber& b) {
    OverflowRule rule{OverflowRule::Kind::kQuotientIntegerPositions};
    rule.integerDigits = QuotientIntegerPositions(engine, a, b);
    return rule;
}

// Why the engine works with neither the radix nor the digit count.
OverflowRule SettingsRule(std::int32_t digitLimit, int radix) {
    OverflowRule rule{IsCalculatorRadix(radix) ? OverflowRule::Kind::kDigitCountUnusable
                                               : OverflowRule::Kind::kRadixUnusable};
    rule.value = IsCalculatorRadix(radix) ? digitLimit : radix;
    return rule;
}

// An operand whose integer part is longer than the count.
OverflowRule OperandRule(char operand, std::int64_t integerDigits) {
    OverflowRule rule{OverflowRule::Kind::kOperandIntegerDigits};
    rule.operand = operand;
    rule.integerDigits = integerDigits;
    return rule;
}

// The rule that refused `code`, told from the records the engine took.
OverflowRule RuleOf(std::int32_t code, const RadixArithmetic& engine, const RadixNumber& a,
                    const RadixNumber& b) {
    switch (code) {
        case kSumDoesNotFit:
        case kDifferenceDoesNotFit:
            return SumRule(engine, a, b);
        case kProductDoesNotFit:
            return ProductRule(a, b);
        case kQuotientDoesNotFit:
            return QuotientRule(engine, a, b);
        case kOperandDoesNotFit:
            return OverflowRule{OverflowRule::Kind::kOperandTooLong};
        case kEngineUnusable:
            return SettingsRule(engine.digitLimit, engine.radix);
        default: {
            OverflowRule rule{OverflowRule::Kind::kEngineCode};
            rule.value = code;
            return rule;
        }
    }
}

// The smallest count above the refusing one at which `recordsAt(count)` gives a value.
template <typename RecordsAt>
std::optional<std::int32_t> EnoughDigits(Operation operation, std::int32_t digitLimit,
                                         std::uint8_t radix, RecordsAt recordsAt) {
    if (radix < 2) return std::nullopt;  // no count makes an unusable engine work
    for (std::int32_t count = std::clamp(digitLimit, 0, kMaxDigitLimit) + 1;
         count <= kMaxDigitLimit; ++count) {
        const RadixArithmetic engine(count, radix);
        const auto [a, b] = recordsAt(count);
        if (ComputeOperation(engine, operation, a, b).value.overflow == kNoOverflow) return count;
    }
    return std::nullopt;
}

// The number as far as any digit count reads it: its integer part from the first nonzero digit
// and the fraction digits that the largest count takes, so that reading it again at every
// count costs no more than the count.
WrittenNumber AsFarAsRead(const WrittenNumber& number) {
    WrittenNumber kept{number.sign, {}, number.point};
    if (!number.point) return number;
    const std::size_t point = std::min(*number.point, number.digits.size());
    std::size_t lead = 0;
    while (lead < point && number.digits[lead] == 0) ++lead;
    const std::size_t integer = point - lead;
    const std::size_t fraction = std::min(number.digits.size() - point,
                                          integer < kMaxDigitLimit ? kMaxDigitLimit - integer : 0);
    kept.digits.assign(number.digits.begin() + static_cast<std::ptrdiff_t>(lead),
                       number.digits.begin() + static_cast<std::ptrdiff_t>(point + fraction));
    kept.point = integer;
    return kept;
}

struct RecordPair {
    RadixNumber a;
    RadixNumber b;
};

OverflowReason ReasonWithoutCount(Operation operation, const RadixNumber& a, const RadixNumber& b,
                                  const RadixArithmetic& engine) {
    OverflowReason reason{operation, engine.digitLimit, false, false, {}, std::nullopt};
    const std::int32_t code = ComputeOperation(engine, operation, a, b).value.overflow;
    reason.zeroDivisor = code == kZeroDivisor;
    reason.settingsRefused = code == kEngineUnusable;
    if (!reason.zeroDivisor) reason.rule = RuleOf(code, engine, a, b);
    return reason;
}

}  // namespace

OverflowReason ExplainOverflow(Operation operation, const RadixNumber& a, const RadixNumber& b,
                               const RadixArithmetic& engine) {
    OverflowReason reason = ReasonWithoutCount(operation, a, b, engine);
    if (!reason.zeroDivisor && !reason.settingsRefused) {
        reason.enoughDigits =
            EnoughDigits(operation, engine.digitLimit, engine.radix, [&](std::int32_t) {
                return RecordPair{a, b};
            });
    }
    return reason;
}

OverflowReason ExplainOverflow(Operation operation, const WrittenNumber& a, const WrittenNumber& b,
                               std::int32_t digitLimit, std::uint8_t radix) {
    const OperandRecord readA = ReadToDigitCount(a, digitLimit);
    const OperandRecord readB = ReadToDigitCount(b, digitLimit);
    OverflowReason reason{operation, digitLimit, false, false, {}, std::nullopt};
    if (!IsCalculatorRadix(radix) || digitLimit < 1 || digitLimit > kMaxDigitLimit) {
        reason.settingsRefused = true;
        reason.rule = SettingsRule(digitLimit, radix);
        return reason;
    }
    if (readA.record.overflow == kOperandDoesNotFit) {
        reason.rule = OperandRule('A', readA.integerDigits);
    } else if (readB.record.overflow == kOperandDoesNotFit) {
        reason.rule = OperandRule('B', readB.integerDigits);
    } else {
        reason = ReasonWithoutCount(operation, readA.record, readB.record,
                                    RadixArithmetic(digitLimit, radix));
    }
    if (reason.settingsRefused) return reason;
    const WrittenNumber keptA = AsFarAsRead(a);
    const WrittenNumber keptB = AsFarAsRead(b);
    reason.enoughDigits = EnoughDigits(operation, digitLimit, radix, [&](std::int32_t count) {
        return RecordPair{ReadToDigitCount(keptA, count).record,
                          ReadToDigitCount(keptB, count).record};
    });
    // A divisor that more digits make nonzero was cut to zero.
    if (reason.zeroDivisor && reason.enoughDigits) {
        reason.rule = OverflowRule{OverflowRule::Kind::kDivisorReadAsZero};
        reason.rule.value = digitLimit;
    }
    return reason;
}

}  // namespace ravune
