// Why a result is OVERFLOW, told from the engine's capacity rules: the OverflowReason of
// calc/calculation_outcome.h, which OverflowSentence (calc/sentences.h) words.
#pragma once

#include <cstdint>
#include <optional>

#include "calc/calculation_outcome.h"
#include "calc/operation.h"
#include "calc/written_number.h"
#include "engine/radix_arithmetic.h"

namespace ravune {

// Why the engine refuses `operation` on the records a and b as it took them (a refused result
// is expected: for a result with a value the reason says nothing useful). The enough count is
// the smallest larger count at which the engine takes the same records, from its capacity rules.
OverflowReason ExplainOverflow(Operation operation, const RadixNumber& a, const RadixNumber& b,
                               const RadixArithmetic& engine);

// The capacity rule of `operation` told from the records a and b, as ExplainOverflow gives it
// for a refusal, whether or not the engine refuses them.
OverflowRule CapacityRule(Operation operation, const RadixNumber& a, const RadixNumber& b,
                          const RadixArithmetic& engine);

// The same for completed operands as typed: every larger count reads them again, so an
// operand cut at this count is read with more digits there, and an operand whose integer part
// is longer than the count is named ("A has 5 integer digits"). The rule's numbers are those of
// the operands read whole, so that the count it needs is the count named.
OverflowReason ExplainOverflow(Operation operation, const WrittenNumber& a, const WrittenNumber& b,
                               std::int32_t digitLimit, std::uint8_t radix);

}  // namespace ravune
