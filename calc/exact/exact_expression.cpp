// Exact expressions, read by operator precedence with explicit stacks over GMP rationals.
#include "calc/exact/exact_expression.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "calc/exact/exact_value.h"
#include "calc/printable_text.h"
#include "calc/utf8_text.h"

namespace ravune {

namespace {

enum class TokenKind { kNumber, kPlus, kMinus, kTimes, kDivide, kOpen, kClose, kEnd, kOther };

struct Token {
    TokenKind kind;
    std::size_t column;     // of its first character
    std::string_view text;  // a number's characters, or the one character of kOther
};

// The bytes a number holds: in the table every byte that is no blank, operator or
// parenthesis; in the other alphabets their digits and the point.
const std::array<bool, 256>& NumberBytes(Alphabet alphabet) {
    static const auto tables = [] {
        std::array<std::array<bool, 256>, 3> made{};
        for (int c = 0; c < 256; ++c) {
            const bool decimal = c >= '0' && c <= '9';
            made[0][c] =
                std::string_view(" \t+-*/()").find(static_cast<char>(c)) == std::string_view::npos;
            made[1][c] = decimal || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.';
            made[2][c] = decimal || c == ':' || c == '.';
        }
        return made;
    }();
    return tables[static_cast<int>(alphabet)];
}

class Tokenizer {
public:
    Tokenizer(std::string_view text, Alphabet alphabet) : text_(text), alphabet_(alphabet) {}

    Token Next() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
        const std::size_t column = ColumnHere();
        if (at_ == text_.size()) return {TokenKind::kEnd, column, {}};
        const auto one = [&](TokenKind kind, std::size_t bytes) {
            const Token token{kind, column, text_.substr(at_, bytes)};
            at_ += bytes;
            return token;
        };
        switch (text_[at_]) {
            case '+':
                return one(TokenKind::kPlus, 1);
            case '-':
                return one(TokenKind::kMinus, 1);
            case '*':
                return one(TokenKind::kTimes, 1);
            case '/':
                return one(TokenKind::kDivide, 1);
            case '(':
                return one(TokenKind::kOpen, 1);
            case ')':
                return one(TokenKind::kClose, 1);
            default:
                break;
        }
        if (alphabet_ != Alphabet::kTable) {
            if (Starts("\xC3\x97")) return one(TokenKind::kTimes, 2);      // ×
            if (Starts("\xC3\xB7")) return one(TokenKind::kDivide, 2);     // ÷
            if (Starts("\xE2\x88\x92")) return one(TokenKind::kMinus, 3);  // −
        }
        const std::size_t start = at_;
        const auto& inNumber = NumberBytes(alphabet_);
        bool point = false;
        while (at_ < text_.size() && inNumber[static_cast<unsigned char>(text_[at_])]) {
            point = point || text_[at_] == '.';
            ++at_;
        }
        if (at_ == start) return one(TokenKind::kOther, CharacterEnd(text_, at_) - at_);
        // A '(' right after a number's point or fraction opens its repeating part, which
        // runs to the next ')' (or to the end, which the number's reading then names).
        if (point && at_ < text_.size() && text_[at_] == '(') {
            const std::size_t close = text_.find(')', at_);
            at_ = close == std::string_view::npos ? text_.size() : close + 1;
        }
        return {TokenKind::kNumber, column, text_.substr(start, at_ - start)};
    }

private:
    bool Starts(std::string_view sign) const { return text_.substr(at_).starts_with(sign); }

    // Counts only the characters passed since the last call, so a long text costs one pass.
    std::size_t ColumnHere() {
        column_ += CharacterCount(text_.substr(counted_, at_ - counted_));
        counted_ = at_;
        return column_;
    }

    std::string_view text_;
    Alphabet alphabet_;
    std::size_t at_ = 0;
    std::size_t counted_ = 0;
    std::size_t column_ = 1;
};

enum class Operator { kAdd, kSubtract, kMultiply, kDivide, kNegate, kKeep, kOpen };

struct PendingOperator {
    Operator op;
    std::size_t column;
};

int Precedence(Operator op) {
    switch (op) {
        case Operator::kAdd:
        case Operator::kSubtract:
            return 1;
        case Operator::kMultiply:
        case Operator::kDivide:
            return 2;
        case Operator::kNegate:
        case Operator::kKeep:
            return 3;
        case Operator::kOpen:
            return 0;
    }
    return 0;
}

std::optional<Operator> BinaryOperatorOf(TokenKind kind) {
    switch (kind) {
        case TokenKind::kPlus:
            return Operator::kAdd;
        case TokenKind::kMinus:
            return Operator::kSubtract;
        case TokenKind::kTimes:
            return Operator::kMultiply;
        case TokenKind::kDivide:
            return Operator::kDivide;
        default:
            return std::nullopt;
    }
}

class Evaluation {
public:
    explicit Evaluation(const ExactExpressionSettings& settings)
        : settings_(settings),
          mostBits_(static_cast<std::size_t>(4.0 * static_cast<double>(kMostExactDigits) *
                                             std::log2(static_cast<double>(settings.radix))) +
                    64) {}

    ExactExpressionOutcome Run(std::string_view expression) {
        Tokenizer tokens(expression, settings_.alphabet);
        bool expectOperand = true;
        while (!problem_) {
            const Token token = tokens.Next();
            if (expectOperand) {
                switch (token.kind) {
                    case TokenKind::kNumber:
                        PushNumber(token);
                        expectOperand = false;
                        break;
                    case TokenKind::kOpen:
                        operators_.push_back({Operator::kOpen, token.column});
                        break;
                    case TokenKind::kPlus:
                        operators_.push_back({Operator::kKeep, token.column});
                        break;
                    case TokenKind::kMinus:
                        operators_.push_back({Operator::kNegate, token.column});
                        break;
                    default:
                        Fail(token, "expected a number");
                        break;
                }
                continue;
            }
            if (const std::optional<Operator> op = BinaryOperatorOf(token.kind)) {
                Reduce(Precedence(*op));
                operators_.push_back({*op, token.column});
                expectOperand = true;
                continue;
            }
            switch (token.kind) {
                case TokenKind::kClose:
                    Reduce(1);
                    if (!problem_ && operators_.empty()) {
                        Fail(token, "no '(' before this ')'");
                    } else if (!problem_) {
                        operators_.pop_back();  // the '('
                    }
                    break;
                case TokenKind::kEnd:
                    Reduce(1);
                    if (!problem_ && !operators_.empty()) Fail(token, "expected ')'");
                    if (problem_) break;
                    return {std::move(values_.back()), std::nullopt};
                default:
                    Fail(token, "expected an operator or the end");
                    break;
            }
        }
        return {std::nullopt, problem_};
    }

private:
    void Fail(const Token& token, std::string what) {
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
            const std::size_t column = token.column + reading.problem->column - 1;
            std::string what = reading.problem->Describe("column " + std::to_string(column));
            if (reading.problem->complaint.starts_with("is not a digit of radix")) {
                what += " The digits of radix " + std::to_string(settings_.radix) + " are " +
                        DigitsOfRadixText(settings_.radix, settings_.alphabet);
            }
            // The sentence quotes the text, and the letters alphabet lists control bytes among
            // the digits of a radix above 36.
            problem_ =
                ExpressionProblem{ExpressionProblem::Kind::kNumber, column, PrintableText(what)};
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

    void Reduce(int precedence) {
        while (!problem_ && !operators_.empty() && operators_.back().op != Operator::kOpen &&
               Precedence(operators_.back().op) >= precedence) {
            const PendingOperator pending = operators_.back();
            operators_.pop_back();
            Apply(pending);
        }
    }

    void Refuse(const PendingOperator& pending, std::string what) {
        problem_ =
            ExpressionProblem{ExpressionProblem::Kind::kRefused, pending.column, std::move(what)};
    }

    void Apply(const PendingOperator& pending) {
        if (pending.op == Operator::kKeep) return;
        mpq_ptr a = values_[values_.size() - (pending.op == Operator::kNegate ? 1 : 2)].get();
        if (pending.op == Operator::kNegate) {
            mpq_neg(a, a);
            return;
        }
        mpq_srcptr b = values_.back().get();
        switch (pending.op) {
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

    const ExactExpressionSettings settings_;
    const std::size_t mostBits_;
    std::vector<BigRational> values_;
    std::vector<PendingOperator> operators_;
    std::optional<ExpressionProblem> problem_;
};

}  // namespace

ExactExpressionOutcome EvaluateExactExpression(std::string_view expression,
                                               const ExactExpressionSettings& settings) {
    if (settings.alphabet == Alphabet::kTable && settings.radix > kLargestTableExpressionRadix) {
        return {std::nullopt,
                ExpressionProblem{ExpressionProblem::Kind::kSyntax, 1,
                                  "the table alphabet has no operators above radix 240"}};
    }
    return Evaluation(settings).Run(expression);
}

}  // namespace ravune
