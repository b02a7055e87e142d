// The one calculation behind both front ends: settings and operand texts in; result texts and
// numbers, and what to say (cuts, OVERFLOW reasons, unusable operands) as data out. A conversion
// and an expression are entries of the same calculator, with the same settings. Exact mode is
// chosen here, by the settings; a front end never sees the engine or the exact backend.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "calc/calculation_outcome.h"
#include "calc/digit_count.h"
#include "calc/number_reading.h"
#include "calc/number_writing.h"
#include "calc/operation.h"
#include "calc/result.h"

namespace ravune {

struct CalculationSettings {
    // 1 to kLargestDigitCount (ReadDigitCount); in exact mode up to kLargestExactDigitCount,
    // where it bounds the digits written before and in a repeating part.
    std::int32_t digitLimit;
    // 2 to 255. The window's field also takes 1, which no engine computes in: every chosen
    // result is then OVERFLOW, for that reason.
    std::uint8_t radix;
    Alphabet alphabet = Alphabet::kTable;      // no radix above LargestRadixOf(alphabet)
    std::optional<std::uint8_t> toRadix = {};  // results written in this radix (2 to 255)
    bool exact = false;        // rationals, numbers read whole with repeating parts, results exact
    bool raw = false;          // texts in and out are the single bytes of the text form, not UTF-8
    bool emptyIsZero = false;  // an empty operand reads as zero instead of being refused
    bool explainOverflows = true;  // each OVERFLOW with its reason (which may take 1024 runs)
};

// Runs calculations, conversions and expressions in one set of settings. Each call hands back
// what it made in storage the calculator keeps, valid until its next call: a run after the
// next asks for no memory once its numbers have their length.
class Calculator {
public:
    explicit Calculator(const CalculationSettings& settings);
    ~Calculator();
    Calculator(Calculator&&) noexcept;
    Calculator& operator=(Calculator&&) noexcept;

    const CalculationSettings& Settings() const;

    // Reads A and B (A first; its problem ends the run), completes each that has no point with
    // ".0", reads them to the digit count, runs the chosen operations and writes each result in
    // the results radix and the alphabet (or as the text form when raw). In exact mode every
    // result is exact: sums, differences and products with every digit, quotients with their
    // repeating part (or cut after the digit count and ending in "..."), OVERFLOW for a zero
    // divisor or a result of more than kLargestExactDigitCount digits.
    const CalculationOutcome& Calculate(std::string_view a, std::string_view b,
                                        const OperationChoice& operations);

    // Reads the number in the radix (every digit it is written with, at most kLargestDigitCount)
    // and writes it in the results radix, or in the same radix when none is set: the integer
    // part exact, the fraction cut toward zero to the digit count. In exact mode the value, with
    // its repeating part.
    Result<std::string, OperandProblem> Convert(std::string_view number);

    // Evaluates an expression (see calc/expression.h) and writes its result as Calculate does.
    // A refused operation shows OVERFLOW, a syntax error or a bad number nothing.
    const ExpressionResult& Evaluate(std::string_view expression);

private:
    struct Work;
    std::unique_ptr<Work> work_;
};

}  // namespace ravune
