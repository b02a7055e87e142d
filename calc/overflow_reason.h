// Why a result is OVERFLOW: which capacity rule of the engine refused it, with its numbers, and
// the smallest digit count that gives the result a value. OverflowSentence (calc/sentences.h)
// says it for both front ends.
#pragma once

#include <cstdint>
#include <optional>

#include "calc/operation.h"
#include "calc/written_number.h"

namespace ravune {

struct RadixNumber;
class RadixArithmetic;

// The capacity rule that refused a result, with its numbers; OverflowSentence words it.
struct OverflowRule {
    enum class Kind {
        kNone,                      // nothing to name: a zero divisor
        kSumNeeds,                  // `needed` positions: a carry position, `integerDigits`
                                    // integer digits and `fractionDigits` fraction digits
        kProductIntegerParts,       // the integer parts of A and B have `aIntegerDigits` and
                                    // `bIntegerDigits` digits; a product needs fewer than the count
        kQuotientIntegerPositions,  // the quotient has `integerDigits` integer positions; a
                                    // quotient needs fewer than the count
        kOperandTooLong,            // an operand's integer part is longer than the digit count
        kOperandIntegerDigits,      // `operand` ('A' or 'B') has `integerDigits` integer digits
        kDivisorReadAsZero,         // B is read as 0 at `value` digits
        kRadixUnusable,             // radix `value` is none the calculator computes in
        kDigitCountUnusable,        // the digit count `value` is not 1 to the largest
        kEngineCode,                // the engine refused it with the code `value`
    };
    Kind kind = Kind::kNone;
    std::int64_t needed = 0;
    std::int64_t integerDigits = 0;
    std::int64_t fractionDigits = 0;
    std::int64_t aIntegerDigits = 0;
    std::int64_t bIntegerDigits = 0;
    char operand = 0;
    std::int64_t value = 0;
};

struct OverflowReason {
    Operation operation;
    std::int32_t digitLimit;  // the count that refused it
    bool zeroDivisor = false;
    bool settingsRefused = false;  // the radix or the digit count is none the engine works with
    // The rule with its numbers; for a zero divisor none, or what made it zero (B read as 0).
    OverflowRule rule;
    std::optional<std::int32_t> enoughDigits;  // the smallest count up to 1024 that would do
};

// Why the engine refuses `operation` on the records a and b as it took them (a refused result
// is expected: for a result with a value the reason says nothing useful). The enough count is
// the smallest larger count at which the engine takes the same records.
OverflowReason ExplainOverflow(Operation operation, const RadixNumber& a, const RadixNumber& b,
                               const RadixArithmetic& engine);

// The same for completed operands as typed: every larger count reads them again, so an
// operand cut at this count is read with more digits there, and an operand whose integer part
// is longer than the count is named ("A has 5 integer digits").
OverflowReason ExplainOverflow(Operation operation, const WrittenNumber& a, const WrittenNumber& b,
                               std::int32_t digitLimit, std::uint8_t radix);

}  // namespace ravune
