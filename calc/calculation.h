// One calculation: two operand texts, a digit count, a radix and the ticked operations in,
// the completed operand texts, what their reading cut, the result texts and why a result is
// OVERFLOW out. The dialog and the command-line calculator both call it, so both show the same
// texts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "calc/operand_text.h"
#include "calc/operation.h"
#include "calc/overflow_reason.h"
#include "calc/written_number.h"
#include "engine/radix_arithmetic.h"

namespace ravune {

struct CalculationRequest {
    std::string a;  // operand texts, byte strings as typed
    std::string b;
    std::int32_t digitLimit;  // already clamped to at most 1024 by the caller
    std::uint8_t radix;
    std::array<bool, kOperations.size()> ticked{};  // in the order of kOperations

    void Tick(Operation operation) { ticked[static_cast<std::size_t>(operation)] = true; }
};

// A character of A or B that is no digit of the radix.
struct InvalidOperandDigit {
    char operand;                // 'A' or 'B'
    InvalidCharacter character;  // where it stands in the completed text, and its code
};

// An operand that the digit count cut: a digit that is not 0 was left out.
struct OperandCut {
    std::int64_t digits;   // the positions it has (OperandRecord::digits)
    WrittenNumber readAs;  // the number it is read as, with the sign the user typed
};

// The cut of an operand as read, shown with the sign it was typed with (0 for none), or nothing
// when its reading lost no value.
std::optional<OperandCut> CutOf(const OperandRecord& read, char typedSign);

// One operation's result as the calculator shows it.
struct CalculationResult {
    std::string text;  // a cut quotient without its last digit; "OVERFLOW" for a refused result
    std::optional<WrittenNumber> number;     // the same, for another alphabet; empty when refused
    std::optional<OverflowReason> overflow;  // why it is refused; Sentence() gives the words
};

struct CalculationOutcome {
    std::string a;  // the operand texts after completion
    std::string b;
    std::optional<OperandCut> aCut;  // set when the digit count cut the operand
    std::optional<OperandCut> bCut;
    std::optional<InvalidOperandDigit> invalidDigit;  // set: nothing was computed
    // Each ticked operation's result, in the order of kOperations; empty when unticked.
    std::array<std::optional<CalculationResult>, kOperations.size()> results;

    const std::optional<CalculationResult>& Result(Operation operation) const {
        return results[static_cast<std::size_t>(operation)];
    }
};

inline constexpr const char* kOverflowText = "OVERFLOW";

// One operation on two parsed operands, written as the calculator shows its result (a cut
// quotient without its last digit); nothing when the engine refuses the result (OVERFLOW).
std::optional<WrittenNumber> CalculateWritten(const RadixArithmetic& engine, Operation operation,
                                              const RadixNumber& a, const RadixNumber& b);
// The same into `written`, whose digit storage is reused; false, with `written` unspecified, for
// a refused result.
bool CalculateWrittenInto(const RadixArithmetic& engine, Operation operation, const RadixNumber& a,
                          const RadixNumber& b, WrittenNumber& written);

// Completes both texts, checks their digits against the radix (A first), reads them to the
// digit count (ReadToDigitCount) and runs the ticked operations in the order sum, difference,
// product, quotient, with the reason of each refusal.
CalculationOutcome RunCalculation(const CalculationRequest& request);

// "The character X at position N of A is not a digit of radix R. The digits of radix R are
// 0 1 ...", X shown through the visible digit table (UTF-8), a blank named "The blank", and N
// counted from 1.
std::string DescribeInvalidDigit(const InvalidOperandDigit& invalid, std::uint8_t radix);

}  // namespace ravune
