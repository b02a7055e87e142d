// Why a result is OVERFLOW: which capacity rule of the engine refused it, with its numbers, and
// the smallest digit count that gives the result a value. Both front ends say it in these words.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/digit_count_advice.h"
#include "calc/operation.h"
#include "calc/written_number.h"
#include "engine/radix_arithmetic.h"

namespace ravune {

struct OverflowReason {
    Operation operation = Operation::kSum;
    std::int32_t digitLimit = 0;  // the count that refused it
    bool zeroDivisor = false;
    bool settingsRefused = false;  // the radix or the digit count is none the engine works with
    // The rule with its numbers: "it needs 5 (a carry position, 3 integer digits and 1 fraction
    // digit)"; for a zero divisor empty, or what made it zero ("B is read as 0 at 3 digits").
    std::string rule;
    // The smallest count from which every count up to 1024 gives a value.
    std::optional<std::int32_t> enoughDigits;
    // A smaller count that gives a value only because its reading cuts the operands in `cut`.
    std::optional<std::int32_t> byCutDigits;
    bool enoughCuts = false;  // enoughDigits and up give a value only by cutting `cut`
    CutOperands cut;
    // No count is known to do (an expression that cut a number or a result): none is named.
    bool countUnknown = false;
    // What needs the count named, when another operation than the refused one does: "the sum at
    // column 7" ("--digits 9 or more, which the sum at column 7 needs").
    std::string countFor;
    // The count named is the one from which an expression reads every number whole, which
    // may be more than the rule needs ("--digits 22 or more, at which every number is read
    // whole").
    bool countReadsWhole = false;

    // "<subject> does not fit 4 digits: <rule>; <countName>5 or more", "<subject>: division by
    // zero", or for refused settings "<subject>: <rule>". countName names the count as the reader
    // sets it: "--digits ", "a digit count of ". Without a count that would do: "; no digit count
    // up to 1024 is enough". A count that gives a value by cutting follows in parentheses ("(9
    // gives a result only by cutting A)").
    std::string Sentence(std::string_view subject, std::string_view countName) const;
    // The sentence about the operation under its label ("A+B does not fit ...").
    std::string Sentence(std::string_view countName) const;
};

// Why the engine refuses `operation` on the records a and b as it took them (a refused result
// is expected: for a result with a value the reason says nothing useful). The enough count is
// the smallest larger count at which the engine takes the same records, from its capacity rules.
OverflowReason ExplainOverflow(Operation operation, const RadixNumber& a, const RadixNumber& b,
                               const RadixArithmetic& engine);

// The capacity rule of `operation` told from the records a and b, as ExplainOverflow words it
// for a refusal ("it needs 5 (...)"), whether or not the engine refuses them.
std::string CapacityRule(Operation operation, const RadixNumber& a, const RadixNumber& b,
                         const RadixArithmetic& engine);

// The same for completed operands as typed: every larger count reads them again, so an
// operand cut at this count is read with more digits there, and an operand whose integer part
// is longer than the count is named ("A has 5 integer digits"). The rule's numbers are those of
// the operands read whole, so that the count it needs is the count named.
OverflowReason ExplainOverflow(Operation operation, const WrittenNumber& a, const WrittenNumber& b,
                               std::int32_t digitLimit, std::uint8_t radix);

}  // namespace ravune
