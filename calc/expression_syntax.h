// The syntax that both expression evaluators read: the tokens, and the operator-precedence loop
// that drives an evaluator's own value stack.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/expression_problem.h"
#include "calc/number_reading.h"
#include "calc/number_writing.h"
#include "calc/visible_text.h"

namespace ravune {

enum class TokenKind { kNumber, kPlus, kMinus, kTimes, kDivide, kOpen, kClose, kEnd, kOther };

struct Token {
    TokenKind kind;
    std::size_t column;     // of its first character
    std::string_view text;  // a number's characters, or the one character of kOther
};

// Splits an expression into tokens, columns counted in characters. With repeatingParts, a '('
// right after a number that has a point opens that number's repeating part, which runs to the
// next ')' (or to the end, which the number's reading then names) and belongs to its token.
class Tokenizer {
public:
    Tokenizer(std::string_view text, Alphabet alphabet, bool repeatingParts = false)
        : text_(text), alphabet_(alphabet), repeatingParts_(repeatingParts) {}

    // Inlined into the reading loop, as it is called for every token.
    [[gnu::always_inline]] Token Next() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) Advance(1);
        const std::size_t column = column_;
        if (at_ == text_.size()) return {TokenKind::kEnd, column, {}};
        const char c = text_[at_];
        const auto one = [&](TokenKind kind, std::size_t bytes) {
            const Token token{kind, column, text_.substr(at_, bytes)};
            Advance(bytes);
            return token;
        };
        switch (c) {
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
            // The typographic signs, which no digit of these alphabets is.
            if (Starts("\xC3\x97")) return one(TokenKind::kTimes, 2);      // ×
            if (Starts("\xC3\xB7")) return one(TokenKind::kDivide, 2);     // ÷
            if (Starts("\xE2\x88\x92")) return one(TokenKind::kMinus, 3);  // −
        }
        const std::size_t start = at_;
        const bool table = alphabet_ == Alphabet::kTable;
        const auto& inNumber = NumberCharacters(alphabet_);
        std::size_t characters = 0;
        while (true) {
            if (table) characters += SkipPlainDigits();
            if (at_ == text_.size() || !inNumber[static_cast<unsigned char>(text_[at_])]) break;
            characters += StartsCharacter(text_[at_]);
            ++at_;
        }
        if (at_ == start) return one(TokenKind::kOther, CharacterEnd(text_, at_) - at_);
        column_ += characters;
        if (repeatingParts_ && at_ < text_.size() && text_[at_] == '(' &&
            text_.substr(start, at_ - start).find('.') != std::string_view::npos) {
            const std::size_t close = text_.find(')', at_);
            Advance((close == std::string_view::npos ? text_.size() : close + 1) - at_);
        }
        return {TokenKind::kNumber, column, text_.substr(start, at_ - start)};
    }

private:
    // Passes eight bytes at a time while each is an ASCII character from '0' up, which in the
    // table are all digits and one character each; long numbers are mostly such runs.
    // Returns how many it passed.
    std::size_t SkipPlainDigits() {
        constexpr std::uint64_t kHighBits = 0x8080808080808080u;
        constexpr std::uint64_t kFromZero =
            0x5050505050505050u;  // lifts 0x30..0x7F to the high bit
        const std::size_t start = at_;
        while (at_ + 8 <= text_.size()) {
            std::uint64_t bytes;
            std::memcpy(&bytes, text_.data() + at_, 8);
            if ((bytes & kHighBits) != 0 || ((bytes + kFromZero) & kHighBits) != kHighBits) break;
            at_ += 8;
        }
        return at_ - start;
    }

    bool Starts(std::string_view sign) const { return text_.substr(at_).starts_with(sign); }

    // The bytes a number token holds: in the table every character that is no blank, sign or
    // parenthesis (any byte of a character past ASCII among them); in the other alphabets
    // their digits and the point.
    static const std::array<bool, 256>& NumberCharacters(Alphabet alphabet) {
        static const auto tables = [] {
            std::array<std::array<bool, 256>, 3> made{};
            for (int c = 0; c < 256; ++c) {
                const bool decimal = c >= '0' && c <= '9';
                made[0][c] = std::string_view(" \t+-*/()").find(static_cast<char>(c)) ==
                             std::string_view::npos;
                made[1][c] =
                    decimal || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.';
                made[2][c] = decimal || c == ':' || c == '.';
            }
            return made;
        }();
        return tables[static_cast<int>(alphabet)];
    }

    void Advance(std::size_t bytes) {
        column_ += CharacterCount(text_.substr(at_, bytes));
        at_ += bytes;
    }

    std::string_view text_;
    Alphabet alphabet_;
    bool repeatingParts_;
    std::size_t at_ = 0;
    std::size_t column_ = 1;
};

// The binary operators first, in the order of the operations' table.
enum class Operator : std::uint8_t { kAdd, kSubtract, kMultiply, kDivide, kNegate, kKeep, kOpen };

// An operator waiting for its operands, in 32 bits so that deep nesting stays small: the
// operator and the column of its character. Only for expressions of at most kLongestExpression
// bytes.
class PackedPendingOperator {
public:
    static constexpr int kColumnBits = 29;

    PackedPendingOperator(Operator op, std::size_t column)
        : packed_(static_cast<std::uint32_t>(column) << 3 | static_cast<std::uint32_t>(op)) {}
    Operator Op() const { return static_cast<Operator>(packed_ & 7); }
    std::size_t Column() const { return packed_ >> 3; }

private:
    std::uint32_t packed_;
};
static_assert(kLongestExpression < (std::size_t{1} << PackedPendingOperator::kColumnBits));

// The same for expressions of any length.
class PendingOperator {
public:
    PendingOperator(Operator op, std::size_t column) : op_(op), column_(column) {}
    Operator Op() const { return op_; }
    std::size_t Column() const { return column_; }

private:
    Operator op_;
    std::size_t column_;
};

inline int Precedence(Operator op) {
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

inline std::optional<Operator> BinaryOperatorOf(TokenKind kind) {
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

// Reads the tokens by operator precedence (binary operators left-associative, unary signs
// binding tightest, parentheses), with no recursion. The evaluation keeps the values and says
// what went wrong; it provides
//   bool Failed() const;                            whether a problem ended the reading
//   void PushNumber(const Token&);                  reads a number onto its value stack
//   void Apply(const Pending&);                     applies an operator to the topmost values
//   void SyntaxError(const Token&, std::string);    records a syntax problem at the token
// Returns true when the end was reached with one value left on the evaluation's stack, false
// when a problem ended the reading. The operators' stack is emptied first. The tokenizer is
// taken by value: a copy that nothing else can reach keeps its place in registers.
template <class Pending, class Evaluation>
bool ReadByPrecedence(Tokenizer tokens, std::vector<Pending>& operators, Evaluation& evaluation) {
    operators.clear();
    // Applies what is pending above an operator of the given precedence.
    const auto reduce = [&](int precedence) {
        while (!evaluation.Failed() && !operators.empty() &&
               operators.back().Op() != Operator::kOpen &&
               Precedence(operators.back().Op()) >= precedence) {
            const Pending pending = operators.back();
            operators.pop_back();
            evaluation.Apply(pending);
        }
    };
    bool expectOperand = true;
    while (!evaluation.Failed()) {
        const Token token = tokens.Next();
        if (expectOperand) {
            switch (token.kind) {
                case TokenKind::kNumber:
                    evaluation.PushNumber(token);
                    expectOperand = false;
                    break;
                case TokenKind::kOpen:
                    operators.push_back({Operator::kOpen, token.column});
                    break;
                case TokenKind::kPlus:
                    operators.push_back({Operator::kKeep, token.column});
                    break;
                case TokenKind::kMinus:
                    operators.push_back({Operator::kNegate, token.column});
                    break;
                default:
                    evaluation.SyntaxError(token, "expected a number");
                    break;
            }
            continue;
        }
        if (const std::optional<Operator> op = BinaryOperatorOf(token.kind)) {
            reduce(Precedence(*op));
            operators.push_back({*op, token.column});
            expectOperand = true;
            continue;
        }
        switch (token.kind) {
            case TokenKind::kClose:
                reduce(1);
                if (evaluation.Failed()) break;
                if (operators.empty()) {
                    evaluation.SyntaxError(token, "no '(' before this ')'");
                    break;
                }
                operators.pop_back();  // the '('
                break;
            case TokenKind::kEnd:
                reduce(1);
                if (evaluation.Failed()) return false;
                if (!operators.empty()) {
                    evaluation.SyntaxError(token, "expected ')'");
                    return false;
                }
                return true;
            default:
                evaluation.SyntaxError(token, "expected an operator or the end");
                break;
        }
    }
    return false;
}

// The problem of a number token that is no number of the radix, at its column in the
// expression: the reading's sentence, with the radix's digits where a digit is past it.
ExpressionProblem NumberProblemAt(const Token& token, const NumberProblem& problem,
                                  std::uint8_t radix, Alphabet alphabet);

// Whether the radix's digits take up the operators' characters, as the table's do above
// kLargestTableExpressionRadix; NoOperatorsProblem is then the problem of every expression.
inline bool DigitsTakeOperators(std::uint8_t radix, Alphabet alphabet) {
    return alphabet == Alphabet::kTable && radix > kLargestTableExpressionRadix;
}
ExpressionProblem NoOperatorsProblem();

}  // namespace ravune
