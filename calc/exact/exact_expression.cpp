// Exact expressions, read by operator precedence with explicit stacks over GMP rationals.
#include "calc/exact/exact_expression.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/character_names.h"
#include "calc/exact/exact_value.h"
#include "calc/expression_syntax.h"

namespace ravune {

namespace {

// log2 |x| for a nonzero x.
double Log2(mpz_srcptr x) {
    // The mantissa comes back between 0.5 and 1 in size, with the power of two apart, so an
    // integer far beyond a double's range still has a finite logarithm. For 8 it is 0.5 and 4,
    // giving 4 - 1 = 3.
    long exponent = 0;
    const double mantissa = mpz_get_d_2exp(&exponent, x);
    return static_cast<double>(exponent) + std::log2(std::fabs(mantissa));
}

// Holds the stacks and the first problem of one evaluation. ReadByPrecedence calls back into it:
// PushNumber adds an operand, Apply folds the top of values_ by one operator, and a set problem_
// is how a hook reports failure. Nothing resets the stacks, so an object serves a single Run.
class Evaluation {
public:
    explicit Evaluation(const ExactExpressionSettings& settings)
        : settings_(settings),
          mostBits_(static_cast<std::size_t>(4.0 * static_cast<double>(kMostExactDigits) *
                                             std::log2(static_cast<double>(settings.radix))) +
                    64) {}

    ExactExpressionOutcome Run(std::string_view expression) {
        Tokenizer tokens(expression, settings_.alphabet,
                         OperatorCharactersOf(settings_.alphabet, settings_.radix),
                         /*repeatingParts=*/true);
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
        problem_->exactModeReads = token.kind == TokenKind::kRepeatingOpen;
    }

    void PushNumber(const Token& token) {
        const RepeatingReading reading =
            ReadRepeatingNumber(token.text, settings_.alphabet, settings_.radix);
        if (reading.problem) {
            problem_ =
                NumberProblemAt(token, *reading.problem, settings_.radix, settings_.alphabet);
            return;
        }
        // Checked before ValueOf, so that an overlong number is never turned into a rational.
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
        // The result is written over the left operand, or over the only one for a negation. With 7
        // and 2 on the stack, a subtraction turns the 7 into 5 and then pops the 2; `a` stays
        // valid because pop_back leaves the other elements in place.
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
            case Operator::kPower:
                if (!Power(pending, a, b)) return;
                break;
            default:
                // GMP raises a division error on a zero divisor, so this test has to come before
                // mpq_div.
                if (mpq_sgn(b) == 0) return Refuse(pending, "division by zero");
                mpq_div(a, a, b);
                break;
        }
        values_.pop_back();
        // Numerator and denominator are each held to the bound. Looking afterwards is enough for
        // the four basic operations, which at most add up the operands' sizes and a carry; Power
        // has to estimate beforehand.
        if (mpz_sizeinbase(mpq_numref(a), 2) > mostBits_ ||
            mpz_sizeinbase(mpq_denref(a), 2) > mostBits_) {
            Refuse(pending, "the value grows past what exact mode holds");
        }
    }

private:
    // a = a^b for a whole number b, negative ones too; false, with the problem set, when b is no
    // whole number, a is 0 and b negative, or a^b would grow past what exact mode holds (told
    // before it is computed).
    bool Power(const PendingOperator& pending, mpq_ptr a, mpq_srcptr b) {
        // In lowest terms a whole number has denominator 1, so 4/2 passes as 2/1.
        if (mpz_cmp_ui(mpq_denref(b), 1) != 0) {
            Refuse(pending, "the exponent is not a whole number");
            return false;
        }
        mpz_srcptr n = mpq_numref(b);
        // Zero is settled first because Log2 needs a nonzero argument: 0^0 becomes 1, and a
        // positive exponent leaves the 0 as it is.
        if (mpq_sgn(a) == 0) {
            if (mpz_sgn(n) < 0) {
                Refuse(pending, "division by zero");
                return false;
            }
            if (mpz_sgn(n) == 0) mpq_set_ui(a, 1, 1);
            return true;
        }
        // |a| = 1: the sign alone follows the exponent's parity, whatever its size.
        if (mpz_cmpabs_ui(mpq_numref(a), 1) == 0 && mpz_cmp_ui(mpq_denref(a), 1) == 0) {
            if (mpz_even_p(n)) mpq_set_ui(a, 1, 1);
            return true;
        }
        // The power's larger part has about |n| times the bits of a's larger part.
        const double bits = std::max(Log2(mpq_numref(a)), Log2(mpq_denref(a)));
        // For (2/3)^-5 the larger part is 3, so the estimate is 1.585 * 5, about 7.9 bits, and 3^5
        // = 243 takes 8. The sign of the exponent does not matter, since inverting only swaps the
        // parts.
        if (!mpz_fits_slong_p(n) ||
            bits * std::fabs(mpz_get_d(n)) > static_cast<double>(mostBits_)) {
            Refuse(pending, "the value grows past what exact mode holds");
            return false;
        }
        const long exponent = mpz_get_si(n);
        // Negated as unsigned, because the smallest long has no positive counterpart.
        const unsigned long magnitude = exponent < 0 ? 0UL - static_cast<unsigned long>(exponent)
                                                     : static_cast<unsigned long>(exponent);
        // Powers of coprime integers stay coprime, so the fraction remains canonical without
        // mpq_canonicalize. mpq_inv keeps the denominator positive: (-2/3)^-3 goes from -8/27 to
        // -27/8.
        mpz_pow_ui(mpq_numref(a), mpq_numref(a), magnitude);
        mpz_pow_ui(mpq_denref(a), mpq_denref(a), magnitude);
        if (exponent < 0) mpq_inv(a, a);
        return true;
    }

    void Refuse(const PendingOperator& pending, std::string what) {
        problem_ =
            ExpressionProblem{ExpressionProblem::Kind::kRefused, pending.Column(), std::move(what)};
    }

    const ExactExpressionSettings settings_;
    const std::size_t mostBits_;
    // Operands in reading order, the latest at the back.
    std::vector<BigRational> values_;
    std::vector<PendingOperator> operators_;
    std::optional<ExpressionProblem> problem_;
};

}  // namespace

ExactExpressionOutcome EvaluateExactExpression(std::string_view expression,
                                               const ExactExpressionSettings& settings) {
    // Decided from the settings alone, before any of the text is read.
    if (DigitsTakeOperators(settings.radix, settings.alphabet)) {
        return {std::nullopt, NoOperatorsProblem()};
    }
    return Evaluation(settings).Run(expression);
}

}  // namespace ravune
