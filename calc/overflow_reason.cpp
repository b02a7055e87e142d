// Why a result is OVERFLOW, told from the capacity rules of the engine.
#include "calc/overflow_reason.h"

#include <algorithm>

#include "calc/radix_range.h"

namespace ravune {

namespace {

// Appends "5 digits" (or "1 digit") to `text`: the sentences are built by appending, one
// string each, as a batch with --explain builds one for every refused result.
void AppendCount(std::string& text, std::int64_t n, std::string_view one, std::string_view many) {
    text.append(std::to_string(n)).append(1, ' ').append(n == 1 ? one : many);
}

std::string Count(std::int64_t n, std::string_view one, std::string_view many) {
    std::string text;
    AppendCount(text, n, one, many);
    return text;
}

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
std::string SumRule(std::int64_t integer, std::int64_t fraction) {
    const std::int64_t reach = integer + fraction;
    std::string rule;
    rule.reserve(96);
    rule.append("it needs ").append(std::to_string(reach + 1)).append(" (a carry position");
    if (fraction > 0) {
        rule.append(", ");
        AppendCount(rule, integer, "integer digit", "integer digits");
        rule.append(" and ");
        AppendCount(rule, fraction, "fraction digit", "fraction digits");
    } else {
        rule.append(" and ");
        AppendCount(rule, reach, "integer digit", "integer digits");
    }
    return rule.append(1, ')');
}

struct SumPositions {
    std::int64_t integer;
    std::int64_t fraction;
};

SumPositions SumPositionsOf(const RadixArithmetic& engine, const RadixNumber& a,
                            const RadixNumber& b) {
    const RadixNumber x = engine.Normalize(a);
    const RadixNumber y = engine.Normalize(b);
    const std::int64_t integer = std::max(x.point, y.point);
    const std::int64_t reach =
        std::max<std::int64_t>(x.last + 1 - x.point, y.last + 1 - y.point) + integer;
    return {integer, reach - integer};
}

std::string ProductRule(std::int64_t aPoint, std::int64_t bPoint) {
    std::string rule;
    rule.reserve(112);
    return rule.append("the integer parts of A and B have ")
        .append(std::to_string(aPoint))
        .append(" and ")
        .append(std::to_string(bPoint))
        .append(" digits, ")
        .append(std::to_string(aPoint + bPoint))
        .append(" together, and a product needs fewer than the digit count");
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

std::string QuotientRule(std::int64_t integerPositions) {
    std::string rule;
    rule.reserve(96);
    rule.append("the quotient has ");
    AppendCount(rule, integerPositions, "integer position", "integer positions");
    return rule.append(", and a quotient needs fewer than the digit count");
}

// Why the engine works with neither the radix nor the digit count.
std::string SettingsRule(std::int32_t digitLimit, int radix) {
    if (!IsCalculatorRadix(radix)) {
        return "radix " + std::to_string(radix) + " is none the calculator computes in (" +
               std::to_string(kSmallestRadix) + " to " + std::to_string(kLargestRadix) + ")";
    }
    return "the digit count " + std::to_string(digitLimit) + " is not 1 to " +
           std::to_string(kMaxDigitLimit);
}

// The rule that refused `code`, told from the records the engine took.
std::string RuleOf(std::int32_t code, const RadixArithmetic& engine, const RadixNumber& a,
                   const RadixNumber& b) {
    switch (code) {
        case kSumDoesNotFit:
        case kDifferenceDoesNotFit: {
            const SumPositions positions = SumPositionsOf(engine, a, b);
            return SumRule(positions.integer, positions.fraction);
        }
        case kProductDoesNotFit:
            return ProductRule(a.point, b.point);
        case kQuotientDoesNotFit:
            return QuotientRule(RecordQuotientPositions(engine, a, b));
        case kOperandDoesNotFit:
            return "an operand's integer part is longer than the digit count";
        case kEngineUnusable:
            return SettingsRule(engine.digitLimit, engine.radix);
        default:
            return "the engine refused it (code " + std::to_string(code) + ")";
    }
}

// The count from which the same records give a value, by the capacity rule that refused them:
// every rule asks for a count of some size, whatever the records hold.
std::optional<std::int32_t> EnoughForRecords(std::int32_t code, const RadixArithmetic& engine,
                                             const RadixNumber& a, const RadixNumber& b) {
    std::int64_t need = kMaxDigitLimit + 1;
    switch (code) {
        case kSumDoesNotFit:
        case kDifferenceDoesNotFit: {
            const SumPositions positions = SumPositionsOf(engine, a, b);
            need = 1 + positions.integer + positions.fraction;
            break;
        }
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

}  // namespace

std::string OverflowReason::Sentence(std::string_view subject, std::string_view countName) const {
    std::string sentence;
    sentence.reserve(subject.size() + rule.size() + countName.size() + 96);
    sentence.append(subject);
    if (settingsRefused) return sentence.append(": ").append(rule);
    if (zeroDivisor) {
        sentence.append(": division by zero");
        if (rule.empty()) return sentence;
        sentence.append(" (").append(rule).append(1, ')');
    } else {
        sentence.append(" does not fit ");
        AppendCount(sentence, digitLimit, "digit", "digits");
        sentence.append(": ").append(rule);
    }
    if (countUnknown) return sentence;
    if (!enoughDigits) {
        sentence.append("; no digit count up to ")
            .append(std::to_string(kMaxDigitLimit))
            .append(" is enough");
        if (!countFor.empty()) sentence.append(" for ").append(countFor);
        return sentence;
    }
    sentence.append("; ")
        .append(countName)
        .append(std::to_string(*enoughDigits))
        .append(" or more");
    if (!countFor.empty()) sentence.append(", which ").append(countFor).append(" needs");
    if (countReadsWhole) sentence.append(", at which every number is read whole");
    const std::string_view cutNames = cut.a && cut.b ? "A and B" : cut.a ? "A" : "B";
    if (enoughCuts) {
        sentence.append(", which give a result only by cutting ").append(cutNames);
        if (byCutDigits)
            sentence.append(" (as ").append(std::to_string(*byCutDigits)).append(" does)");
        return sentence;
    }
    if (byCutDigits) {
        sentence.append(" (")
            .append(std::to_string(*byCutDigits))
            .append(" gives a result only by cutting ")
            .append(cutNames)
            .append(1, ')');
    }
    return sentence;
}

std::string OverflowReason::Sentence(std::string_view countName) const {
    return Sentence(EntryOf(operation).label, countName);
}

std::string CapacityRule(Operation operation, const RadixNumber& a, const RadixNumber& b,
                         const RadixArithmetic& engine) {
    static constexpr std::int32_t kCodes[] = {kSumDoesNotFit, kDifferenceDoesNotFit,
                                              kProductDoesNotFit, kQuotientDoesNotFit};
    return RuleOf(kCodes[static_cast<std::size_t>(operation)], engine, a, b);
}

OverflowReason ExplainOverflow(Operation operation, const RadixNumber& a, const RadixNumber& b,
                               const RadixArithmetic& engine) {
    OverflowReason reason;
    reason.operation = operation;
    reason.digitLimit = engine.digitLimit;
    const std::int32_t code = EntryOf(operation).compute(engine, a, b).value.overflow;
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
    OverflowReason reason;
    reason.operation = operation;
    reason.digitLimit = digitLimit;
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
        reason.rule = "A has " + Count(shapeA.integer, "integer digit", "integer digits");
    } else if (!shapeB.readable || shapeB.integer > digitLimit) {
        reason.rule = "B has " + Count(shapeB.integer, "integer digit", "integer digits");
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
            reason.rule = "B is read as 0 at " + std::to_string(digitLimit) + " digits";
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
