// Expressions: numbers of one radix with + - * /, unary signs and parentheses, evaluated by the
// engine's own operations, each exact or cut as a calculation's result is, never rounded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculation_outcome.h"
#include "calc/expression_problem.h"
#include "calc/number_reading.h"
#include "calc/number_writing.h"
#include "calc/operation.h"
#include "calc/written_number.h"
#include "engine/radix_number.h"

namespace ravune {

struct ExpressionSettings {
    std::int32_t digitLimit;  // 1 to 1024
    std::uint8_t radix;       // 2 to 255; the table alphabet only up to 240
    Alphabet alphabet;
};

// An operation the engine refused, with the records it was given, so that ExplainOverflow can
// say why.
struct RefusedOperation {
    Operation operation;
    RadixNumber a;
    RadixNumber b;
};

struct ExpressionOutcome {
    std::optional<WrittenNumber> value;  // the result as shown, when there is one
    std::optional<ExpressionProblem> problem;
    std::vector<ExpressionNumberCut> cuts = {};    // the numbers read, in order, that lost a digit
    std::optional<RefusedOperation> refused = {};  // a refused operation, not a number
    bool Overflow() const { return problem && problem->kind == ExpressionProblem::Kind::kRefused; }
};

// Evaluates an expression (UTF-8): binary + - * / with * and / binding tighter, all of them
// left-associative; unary + and -; parentheses nested to any depth; blanks between tokens.
// Numbers are written in the alphabet and read as operands are (".0" completed, read to the
// digit count). In the letters and values alphabets * may also be written ×, / as ÷ and - as −.
// Intermediate results keep every digit their record holds; the value as shown follows the
// result texts' rules, a quotient as the last operation hiding its last digit where it is cut.
// The first refused operation ends the evaluation (the result shows OVERFLOW). Needs no
// recursion, and memory in proportion to what is left pending: 4 bytes an operator, and for
// an operand its digits and 8 bytes (so "(1+" nested costs 18 bytes a level).
ExpressionOutcome EvaluateExpression(std::string_view expression,
                                     const ExpressionSettings& settings);

// Evaluates expressions one after another in the same settings, keeping its engine and stacks
// between them, for a stream of expression lines. Each result is EvaluateExpression's.
class ExpressionEvaluator {
public:
    explicit ExpressionEvaluator(const ExpressionSettings& settings);
    ~ExpressionEvaluator();
    ExpressionEvaluator(const ExpressionEvaluator&) = delete;
    ExpressionEvaluator& operator=(const ExpressionEvaluator&) = delete;
    ExpressionEvaluator(ExpressionEvaluator&&) noexcept;
    ExpressionEvaluator& operator=(ExpressionEvaluator&&) noexcept;

    ExpressionOutcome Evaluate(std::string_view expression);

private:
    class Stacks;
    std::unique_ptr<Stacks> stacks_;
};

}  // namespace ravune
