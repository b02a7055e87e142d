// Why a result is OVERFLOW, told from the capacity rules of the engine.
#include "calc/overflow_reason.h"

#include <algorithm>

#include "calc/digit_count_advice.h"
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
OverflowRule SumRule(std::int64_t integer, std::int64_t fraction) {
    OverflowRule rule{OverflowRule::Kind::kSumNeeds};
    rule.needed = integer + fraction + 1;
    rule.integerDigits = integer;
    rule.fractionDigits = fraction;
    return rule;
}

OverflowRule SumRule(const RadixArithmetic& engine, const RadixNumber& a, const RadixNumber& b) {
    const RadixNumber x = engine.Normalize(a);
    const RadixNumber y = engine.Normalize(b);
    return SumRule(std::max(x.point, y.point),
                   std::max<std::int64_t>(x.last + 1 - x.point, y.last + 1 - y.point));
}

OverflowRule ProductRule(std::int64_t aPoint, std::int64_t bPoint) {
    OverflowRule rule{OverflowRule::Kind::kProductIntegerParts};
    rule.aIntegerDigits = aPoint;
    rule.bIntegerDigits = bPoint;
    return rule;
}

// The quotient's integer positions: from the canonical points, once a divisor below 1/radix is
// scaled up by the radix (the dividend with it).
std::int64_t RecordQuotientPositions(const RadixArithmetic& engine, const RadixNumber& a,
                                     const RadixNumber& b) {
    const RadixNumber z = engine.Normalize(a);
    const RadixNumber w = engine.Normalize(b);
    if (w.digits[0] != 0) return std::int64_t{z.point} - w.point + 1;
    const std::int64_t passes = -LeadingExponent(w);
    const std::int64_t zPoint =
        IsZero(z) ? 1 : std::max<std::int64_t>(0, LeadingExponent(z) + passes);
    return zPoint + 1;
}

OverflowRule QuotientRule(std::int64_t integerPositions) {
    OverflowRule rule{OverflowRule::Kind::kQuotientIntegerPositions};
    rule.integerDigits = integerPositions;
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
            return ProductRule(a.point, b.point);
        case kQuotientDoesNotFit:
            return QuotientRule(RecordQuotientPositions(engine, a, b));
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

// The count from which the same records give a value, by the capacity rule that refused them:
// every rule asks for a count of some size, whatever the records hold.
std::optional<std::int32_t> EnoughForRecords(std::int32_t code, const RadixArithmetic& engine,
                                             const RadixNumber& a, const RadixNumber& b) {
    std::int64_t need = kMaxDigitLimit + 1;
    switch (code) {
        case kSumDoesNotFit:
        case kDifferenceDoesNotFit:
            need = SumRule(engine, a, b).needed;
            break;
        case kProductDoesNotFit:
            need = std::int64_t{a.point} + b.point + 1;
            break;
        case kQuotientDoesNotFit:
            need = RecordQuotientPositions(engine, a, b) + 1;
            break;
        default:
            break;  // no count changes a zero divisor or a refused operand
    }
    if (need <= engine.digitLimit || need > kMaxDigitLimit) return std::nullopt;
    return static_cast<std::int32_t>(need);
}

OverflowReason EmptyReason(Operation operation, std::int32_t digitLimit) {
    OverflowReason reason{operation, digitLimit};
    return reason;
}

}  // namespace

OverflowRule CapacityRule(Operation operation, const RadixNumber& a, const RadixNumber& b,
                          const RadixArithmetic& engine) {
    static constexpr std::int32_t kCodes[] = {kSumDoesNotFit, kDifferenceDoesNotFit,
                                              kProductDoesNotFit, kQuotientDoesNotFit};
    return RuleOf(kCodes[static_cast<std::size_t>(operation)], engine, a, b);
}

OverflowReason ExplainOverflow(Operation operation, const RadixNumber& a, const RadixNumber& b,
                               const RadixArithmetic& engine) {
    OverflowReason reason = EmptyReason(operation, engine.digitLimit);
    const std::int32_t code = ComputeOperation(engine, operation, a, b).value.overflow;
    reason.zeroDivisor = code == kZeroDivisor;
    reason.settingsRefused = code == kEngineUnusable;
    if (!reason.zeroDivisor) reason.rule = RuleOf(code, engine, a, b);
    if (!reason.zeroDivisor && !reason.settingsRefused) {
        reason.enoughDigits = EnoughForRecords(code, engine, a, b);
    }
    return reason;
}

OverflowReason ExplainOverflow(Operation operation, const WrittenNumber& a, const WrittenNumber& b,
                               std::int32_t digitLimit, std::uint8_t radix) {
    OverflowReason reason = EmptyReason(operation, digitLimit);
    if (!IsCalculatorRadix(radix) || digitLimit < 1 || digitLimit > kMaxDigitLimit) {
        reason.settingsRefused = true;
        reason.rule = SettingsRule(digitLimit, radix);
        return reason;
    }
    const OperandShape shapeA = ShapeOf(a);
    const OperandShape shapeB = ShapeOf(b);
    const CanonicalShape wholeA = WholeReading(shapeA);
    const CanonicalShape wholeB = WholeReading(shapeB);
    if (!shapeA.readable || shapeA.integer > digitLimit) {
        reason.rule = OperandRule('A', shapeA.integer);
    } else if (!shapeB.readable || shapeB.integer > digitLimit) {
        reason.rule = OperandRule('B', shapeB.integer);
    } else if (operation == Operation::kSum || operation == Operation::kDifference) {
        reason.rule = SumRule(std::max(wholeA.point, wholeB.point),
                              std::max(wholeA.fraction, wholeB.fraction));
    } else if (operation == Operation::kProduct) {
        reason.rule = ProductRule(wholeA.point, wholeB.point);
    } else if (wholeB.zero) {
        reason.zeroDivisor = true;
    } else {
        // A divisor the count reads as zero is zero there; more digits read it whole.
        const std::int64_t divisorFrom = shapeB.integer > 0 ? 1 : shapeB.firstNonzero;
        if (divisorFrom > digitLimit) {
            reason.zeroDivisor = true;
            reason.rule = OverflowRule{OverflowRule::Kind::kDivisorReadAsZero};
            reason.rule.value = digitLimit;
        } else {
            reason.rule = QuotientRule(QuotientIntegerPositions(shapeA, wholeA, shapeB, wholeB));
        }
    }
    const DigitCountAdvice advice = AdviseDigitCount(operation, shapeA, shapeB, digitLimit);
    reason.enoughDigits = advice.enough;
    reason.byCutDigits = advice.byCut;
    reason.enoughCuts = advice.enoughCuts;
    reason.cut = advice.cut;
    return reason;
}

}  // namespace ravune
