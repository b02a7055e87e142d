// Which digit counts give a refused result a value: the count from which every larger one does,
// and a smaller one that does only because its reading cuts an operand. Told from the engine's
// capacity rules and the operands' shape, without reading the operands again at each count.
#pragma once

#include <cstdint>
#include <optional>

#include "calc/calculation_outcome.h"
#include "calc/operation.h"
#include "calc/written_number.h"

namespace ravune {

// A completed written operand as every digit count reads it (ReadToDigitCount). It borrows the
// number's digits: the number must outlive it.
struct OperandShape {
    bool negative = false;          // the record's sign is '-'
    bool readable = false;          // it has a point; a number without one reads at no count
    std::int64_t integer = 0;       // integer digits from the first nonzero one
    std::int64_t fraction = 0;      // fraction digits written
    std::int64_t firstNonzero = 0;  // place (from 1) of the first nonzero fraction digit; 0: none
    std::int64_t lastNonzero = 0;   // place of the last nonzero fraction digit; 0: none
    const std::uint8_t* fractionDigits = nullptr;
};

// The shape of a written number, in one pass over its digits.
OperandShape ShapeOf(const WrittenNumber& number);

// An operand's canonical record at a count that reads it: where its point stands (its integer
// digits) and how many fraction digits the canonical form keeps.
struct CanonicalShape {
    std::int64_t point;
    std::int64_t fraction;
    bool zero;
};

// The operand read whole: at every count from WholeFrom(shape) on it reads as this.
CanonicalShape WholeReading(const OperandShape& shape);
std::int64_t WholeFrom(const OperandShape& shape);

// The quotient's integer positions for a nonzero divisor, as the engine counts them from the
// canonical readings of the dividend and the divisor.
std::int64_t QuotientIntegerPositions(const OperandShape& a, const CanonicalShape& readA,
                                      const OperandShape& b, const CanonicalShape& readB);

// The counts above the refusing one, up to kMaxDigitLimit, at which the operation on the
// operands as typed gives a value.
struct DigitCountAdvice {
    // The smallest count from which every count up to kMaxDigitLimit gives a value; none when
    // kMaxDigitLimit itself gives none.
    std::optional<std::int32_t> enough;
    // The smallest count above the refusing one that gives a value, when it is below `enough`:
    // such a count gives one only because its reading drops digits of `cut` (the same operands
    // as at `enough` when enoughCuts is set).
    std::optional<std::int32_t> byCut;
    // `enough` itself gives its value only because its reading drops digits of `cut` (the
    // operands read whole need more than kMaxDigitLimit).
    bool enoughCuts = false;
    CutOperands cut;
};

// The advice for `operation` on operands refused at digitLimit (0 to kMaxDigitLimit).
DigitCountAdvice AdviseDigitCount(Operation operation, const OperandShape& a, const OperandShape& b,
                                  std::int32_t digitLimit);

}  // namespace ravune
