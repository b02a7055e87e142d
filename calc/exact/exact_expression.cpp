// Exact expressions, read by operator precedence with explicit stacks over GMP rationals.
#include "calc/exact/exact_expression.h"

#include <cmath>
#include <string>
#include <vector>

#include "calc/character_names.h"
#include "calc/exact/exact_value.h"
#include "calc/expression_syntax.h"

namespace ravune {

namespace {

class Evaluation {
public:
    explicit Evaluation(const ExactExpressionSettings& settings)
        : settings_(settings),
          mostBits_(static_cast<std::size_t>(4.0 * static_cast<double>(kMostExactDigits) *
                                             std::log2(static_cast<double>(settings.radix))) +
                    64) {}

    ExactExpressionOutcome Run(std::string_view expression) {
        Tokenizer tokens(expression, settings_.alphabet, /*repeatingParts=*/true);
        if (!ReadByPrecedence(tokens, operators_, *this)) return {std::nullopt, problem_};
        return {std::move(values_.back()), std::nullopt};
    }

    // The hooks of ReadByPrecedence.
    bool Failed() const { return problem_.has_value(); }

    void SyntaxError(const Token& token, std::string what) {
        if (token.kind == TokenKind::kOther) {
            what = "unexpected character " + PrintableText(token.text) + "; " + what;
        }
        problem_ =
            ExpressionProblem{ExpressionProblem::Kind::kSyntax, token.column, std::move(what)};
    }

    void PushNumber(const Token& token) {
        const RepeatingReading reading =
            ReadRepeatingNumber(token.text, settings_.alphabet, settings_.radix);
        if (reading.problem) {
            problem_ =
                NumberProblemAt(token, *reading.problem, settings_.radix, settings_.alphabet);
            return;
        }
        const std::size_t count = DigitCountOf(reading.number);
        if (count > kMostExactDigits) {
            problem_ =
                ExpressionProblem{ExpressionProblem::Kind::kNumber, token.column,
                                  "The number at column " + std::to_string(token.column) + " has " +
                                      std::to_string(count) + " digits; exact mode reads at most " +
                                      std::to_string(kMostExactDigits) + "."};
            return;
        }
        values_.push_back(ValueOf(reading.number, settings_.radix));
    }

    void Apply(const PendingOperator& pending) {
        if (pending.Op() == Operator::kKeep) return;
        mpq_ptr a = values_[values_.size() - (pending.Op() == Operator::kNegate ? 1 : 2)].get();
        if (pending.Op() == Operator::kNegate) {
            mpq_neg(a, a);
            return;
        }
        mpq_srcptr b = values_.back().get();
        switch (pending.Op()) {
            case Operator::kAdd:
                mpq_add(a, a, b);
                break;
            case Operator::kSubtract:
                mpq_sub(a, a, b);
                break;
            case Operator::kMultiply:
                mpq_mul(a, a, b);
                break;
            default:
                if (mpq_sgn(b) == 0) return Refuse(pending, "division by zero");
                mpq_div(a, a, b);
                break;
        }
        values_.pop_back();
        if (mpz_sizeinbase(mpq_numref(a), 2) > mostBits_ ||
            mpz_sizeinbase(mpq_denref(a), 2) > mostBits_) {
            Refuse(pending, "the value grows past what exact mode holds");
        }
    }

private:
    void Refuse(const PendingOperator& pending, std::string what) {
        problem_ =
            ExpressionProblem{ExpressionProblem::Kind::kRefused, pending.Column(), std::move(what)};
    }

    const ExactExpressionSettings settings_;
    const std::size_t mostBits_;
    std::vector<BigRational> values_;
    std::vector<PendingOperator> operators_;
    std::optional<ExpressionProblem> problem_;
};

}  // namespace

ExactExpressionOutcome EvaluateExactExpression(std::string_view expression,
                                               const ExactExpressionSettings& settings) {
    if (DigitsTakeOperators(settings.radix, settings.alphabet)) {
        return {std::nullopt, NoOperatorsProblem()};
    }
    return Evaluation(settings).Run(expression);
}

}  // namespace ravune
