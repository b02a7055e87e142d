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
#include "calc/calculation_settings.h"
#include "calc/digit_count.h"
#include "calc/operation.h"
#include "calc/result.h"

namespace ravune {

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

    // A text that the chosen alphabet refuses but another reads whole has that alphabet in its
    // problem (readsAs); a text that the digit table reads but that is a digit-values text of
    // the radix is computed as read, and noted in alphabetNotes.
    // Reads the number in the radix (every digit it is written with, at most kLargestDigitCount)
    // and writes it in the results radix, or in the same radix when none is set: the integer
    // part exact, the fraction cut toward zero to the digit count. In exact mode the value, with
    // its repeating part. Another alphabet is named as Calculate names it, and a digit-values
    // text the digit table read is noted with the result.
    Result<ConvertedNumber, OperandProblem> Convert(std::string_view number);

    // Evaluates an expression (see calc/expression.h) and writes its result as Calculate does.
    // A refused operation shows OVERFLOW, a syntax error or a bad number nothing.
    const ExpressionResult& Evaluate(std::string_view expression);

private:
    const CalculationOutcome& CalculateAsRead(std::string_view a, std::string_view b,
                                              const OperationChoice& operations);
    Result<ConvertedNumber, OperandProblem> ConvertAsRead(std::string_view number);

    struct Work;
    std::unique_ptr<Work> work_;
};

}  // namespace ravune
