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

// kRepeatingOpen is a '(' right after a number with a point where repeating parts are not read:
// what it opens is a repeating part, which only exact mode reads.
enum class TokenKind {
    kNumber,
    kPlus,
    kMinus,
    kTimes,
    kDivide,
    kPower,
    kOpen,
    kRepeatingOpen,
    kClose,
    kEnd,
    kOther
};

// The characters besides + - * / ( ) that act as operators in an alphabet and radix: each only
// where it is no digit of the radix. In the table alphabet '^' is the digit 46, × (the code 215)
// the digit 167 and ÷ (247) the digit 199; the minus sign U+2212 is no character of the table.
// The letters and values alphabets have none of them among their digits.
struct OperatorCharacters {
    bool power;   // '^'
    bool times;   // × U+00D7
    bool divide;  // ÷ U+00F7
    bool minus;   // − U+2212
};
OperatorCharacters OperatorCharactersOf(Alphabet alphabet, std::uint8_t radix);

struct Token {
    TokenKind kind;
    std::size_t column;     // of its first character
    std::string_view text;  // a number's characters, or the one character of kOther
};

// Splits an expression into tokens, columns counted in characters. With repeatingParts, a '('
// right after a number that has a point opens that number's repeating part, which runs to the
// next ')' (or to the end, which the number's reading then names) and belongs to its token;
// without, that '(' is the token kRepeatingOpen.
class Tokenizer {
public:
    Tokenizer(std::string_view text, Alphabet alphabet, OperatorCharacters operators,
              bool repeatingParts = false)
        : text_(text),
          alphabet_(alphabet),
          operators_(operators),
          repeatingParts_(repeatingParts) {}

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
            case '^':
                if (operators_.power) return one(TokenKind::kPower, 1);
                break;
            case '(':
                return one(at_ == pointedNumberEnd_ ? TokenKind::kRepeatingOpen : TokenKind::kOpen,
                           1);
            case ')':
                return one(TokenKind::kClose, 1);
            default:
                break;
        }
        if (const std::size_t bytes = SignAt(); bytes != 0) {
            const TokenKind kind = bytes == 3                 ? TokenKind::kMinus
                                   : text_[at_ + 1] == '\x97' ? TokenKind::kTimes
                                                              : TokenKind::kDivide;
            return one(kind, bytes);
        }
        const std::size_t start = at_;
        const bool table = alphabet_ == Alphabet::kTable;
        const auto& inNumber = NumberCharacters(alphabet_, operators_.power);
        std::size_t characters = 0;
        while (true) {
            if (table) characters += SkipPlainDigits();
            if (at_ == text_.size() || !inNumber[static_cast<unsigned char>(text_[at_])]) break;
            // A table character past ASCII may be a sign that no digit of the radix is.
            if (table && static_cast<unsigned char>(text_[at_]) >= 0xC3 && SignAt() != 0) break;
            characters += StartsCharacter(text_[at_]);
            ++at_;
        }
        if (at_ == start) return one(TokenKind::kOther, CharacterEnd(text_, at_) - at_);
        column_ += characters;
        if (at_ < text_.size() && text_[at_] == '(' &&
            text_.substr(start, at_ - start).find('.') != std::string_view::npos) {
            if (repeatingParts_) {
                const std::size_t close = text_.find(')', at_);
                Advance((close == std::string_view::npos ? text_.size() : close + 1) - at_);
            } else {
                pointedNumberEnd_ = at_;
            }
        }
        return {TokenKind::kNumber, column, text_.substr(start, at_ - start)};
    }

private:
    // Passes eight bytes at a time while each is an ASCII character from '0' up, which in the
    // table are all digits and one character each; long numbers are mostly such runs. Where '^'
    // is the power operator (radixes up to 46, whose digits end at ']') only up to ']' : a
    // later character ends the run and is read one at a time. Returns how many it passed.
    std::size_t SkipPlainDigits() {
        constexpr std::uint64_t kHighBits = 0x8080808080808080u;
        constexpr std::uint64_t kFromZero =
            0x5050505050505050u;  // lifts 0x30..0x7F to the high bit
        // Lifts '^' (0x5E) and above to the high bit, or nothing.
        const std::uint64_t fromCaret = operators_.power ? 0x2222222222222222u : 0;
        const std::size_t start = at_;
        while (at_ + 8 <= text_.size()) {
            std::uint64_t bytes;
            std::memcpy(&bytes, text_.data() + at_, 8);
            if ((bytes & kHighBits) != 0 || ((bytes + kFromZero) & kHighBits) != kHighBits ||
                ((bytes + fromCaret) & kHighBits) != 0) {
                break;
            }
            at_ += 8;
        }
        return at_ - start;
    }

    bool Starts(std::string_view sign) const { return text_.substr(at_).starts_with(sign); }

    // The length of the typographic sign that acts as an operator at the reading place: 2 for
    // × and ÷, 3 for −; 0 for none.
    std::size_t SignAt() const {
        const auto lead = static_cast<unsigned char>(text_[at_]);
        if (lead == 0xC3) {
            if (operators_.times && Starts("\xC3\x97")) return 2;   // ×
            if (operators_.divide && Starts("\xC3\xB7")) return 2;  // ÷
        } else if (lead == 0xE2 && operators_.minus && Starts("\xE2\x88\x92")) {
            return 3;  // −
        }
        return 0;
    }

    // The bytes a number token holds: in the table every character that is no blank, sign or
    // parenthesis (any byte of a character past ASCII among them), nor '^' where it is the
    // power operator; in the other alphabets their digits and the point.
    static const std::array<bool, 256>& NumberCharacters(Alphabet alphabet, bool power) {
        static const auto tables = [] {
            std::array<std::array<bool, 256>, 4> made{};
            for (int c = 0; c < 256; ++c) {
                const bool decimal = c >= '0' && c <= '9';
                made[0][c] = std::string_view(" \t+-*/()").find(static_cast<char>(c)) ==
                             std::string_view::npos;
                made[1][c] =
                    decimal || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.';
                made[2][c] = decimal || c == ':' || c == '.';
                made[3][c] = made[0][c] && c != '^';
            }
            return made;
        }();
        if (alphabet == Alphabet::kTable && power) return tables[3];
        return tables[static_cast<int>(alphabet)];
    }

    void Advance(std::size_t bytes) {
        column_ += CharacterCount(text_.substr(at_, bytes));
        at_ += bytes;
    }

    std::string_view text_;
    Alphabet alphabet_;
    OperatorCharacters operators_;
    bool repeatingParts_;
    std::size_t at_ = 0;
    std::size_t column_ = 1;
    std::size_t pointedNumberEnd_ = std::string_view::npos;  // where a number with a point ends
};

// The binary operators first, those of the operations' table in its order.
enum class Operator : std::uint8_t {
    kAdd,
    kSubtract,
    kMultiply,
    kDivide,
    kPower,
    kNegate,
    kKeep,
    kOpen
};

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
        case Operator::kPower:
            return 4;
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
        case TokenKind::kPower:
            return Operator::kPower;
        default:
            return std::nullopt;
    }
}

// Reads the tokens by operator precedence (binary operators left-associative but '^', which is
// right-associative and binds tighter than a sign in front of its base: -2^2 is -(2^2), 2^-2
// is 2^(-2); unary signs otherwise binding tightest; parentheses), with no recursion. The
// evaluation keeps the values and says what went wrong; it provides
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
            // A power waits for the power on its right.
            reduce(Precedence(*op) + (*op == Operator::kPower ? 1 : 0));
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
            case TokenKind::kRepeatingOpen:
                evaluation.SyntaxError(token, "a repeating part is read only in exact mode");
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
