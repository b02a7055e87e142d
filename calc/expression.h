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
    // A number or a product, quotient or power lost digits to the digit count, or may have (a
    // product whose operands' digits reach past what the count keeps): a larger count may
    // compute other values. Without it every larger count computes the same exact values.
    bool cut = false;
    bool Overflow() const { return problem && problem->kind == ExpressionProblem::Kind::kRefused; }
};

// Evaluates an expression (UTF-8): binary + - * / with * and / binding tighter, all of them
// left-associative; powers a^n above them, right-associative, binding tighter than a sign in
// front of a (-2^2 is -4); unary + and -; parentheses nested to any depth; blanks between
// tokens. Numbers are written in the alphabet and read as operands are (".0" completed, read to
// the digit count). * may also be written ×, / as ÷ and - as −, and '^' is the power, wherever
// the character is no digit of the radix (OperatorCharactersOf). The exponent is a whole number
// of 0 or more; the power is computed by squaring, each multiplication the engine's own (a cut
// product stays cut), and a refused multiplication refuses the power (kRefused, "the power does
// not fit"), as an exponent that is not a whole number or is negative does.
// Intermediate results keep every digit their record holds; the value as shown follows the
// result texts' rules, a quotient as the last operation hiding its last digit where it is cut.
// The first refused operation ends the evaluation (the result shows OVERFLOW). Needs no
// recursion, and memory in proportion to what is left pending: 4 bytes an operator, and for
// an operand its digits and 8 bytes (so "(1+" nested costs 18 bytes a level).
ExpressionOutcome EvaluateExpression(std::string_view expression,
                                     const ExpressionSettings& settings);

// Why an expression's refused operation is OVERFLOW (ExplainOverflow on the records it was
// given), with the digit count from which every count up to kMaxDigitLimit gives the whole
// expression a value. Found by evaluating the expression again, at most a few times: at the
// count each refusal asks for, or where numbers were cut at the count that reads them whole.
// The rule is then told from the refused operation's operands at that count, so that it needs
// no more than the count named, and `countFor` names another operation that needs the count. An
// evaluation that cuts a product or a quotient leaves the count unknown (countUnknown).
OverflowReason ExplainExpressionOverflow(std::string_view expression,
                                         const ExpressionSettings& settings,
                                         const ExpressionOutcome& refused);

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
    // The same, keeping in `operands` the operands of the binary operation at `column` when it
    // is computed or refused.
    ExpressionOutcome EvaluateWatching(std::string_view expression, std::size_t column,
                                       std::optional<RefusedOperation>& operands);

private:
    class Stacks;
    std::unique_ptr<Stacks> stacks_;
};

}  // namespace ravune
