// Why a result is OVERFLOW: which capacity rule of the engine refused it, with its numbers, and
// the smallest digit count that gives the result a value. OverflowSentence (calc/sentences.h)
// says it for both front ends.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "calc/operation.h"
#include "calc/written_number.h"

namespace ravune {

struct RadixNumber;
class RadixArithmetic;

struct OverflowReason {
    Operation operation;
    std::int32_t digitLimit;  // the count that refused it
    bool zeroDivisor = false;
    bool settingsRefused = false;  // the radix or the digit count is none the engine works with
    // The rule with its numbers: "it needs 5 (a carry position, 3 integer digits and 1 fraction
    // digit)"; for a zero divisor empty, or what made it zero ("B is read as 0 at 3 digits").
    std::string rule;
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
