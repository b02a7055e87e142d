// Expressions, read by operator precedence with explicit stacks and evaluated by the engine.
#include "calc/expression.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "calc/calculation.h"
#include "calc/character_name.h"
#include "calc/printable_text.h"
#include "calc/utf8_text.h"
#include "engine/radix_arithmetic.h"

namespace ravune {

namespace {

enum class TokenKind { kNumber, kPlus, kMinus, kTimes, kDivide, kOpen, kClose, kEnd, kOther };

struct Token {
    TokenKind kind;
    std::size_t column;     // of its first character
    std::string_view text;  // a number's characters, or the one character of kOther
};

// Splits the expression into tokens, columns counted in characters.
class Tokenizer {
public:
    Tokenizer(std::string_view text, Alphabet alphabet) : text_(text), alphabet_(alphabet) {}

    Token Next() {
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
    std::size_t at_ = 0;
    std::size_t column_ = 1;
};

// The operands' stack. The top operand is a whole record, the one the next operation reads
// and writes; those below it keep only their digits and a small header, so that operands left
// pending by nesting cost memory as their digits do, not a record each. A new operand is read
// into a second record (Staging) and becomes the top by Commit, without a copy of a record.
class ValueStack {
public:
    void Clear() {
        packed_.clear();
        digits_.clear();
        hasTop_ = false;
    }
    std::size_t Depth() const { return packed_.size() + (hasTop_ ? 1 : 0); }

    RadixNumber& Staging() { return records_[1 - top_]; }
    // The staged record becomes the top, made by no quotient; the former top is packed below.
    void Commit() {
        if (hasTop_) Pack(records_[top_], topCut_);
        top_ = 1 - top_;
        hasTop_ = true;
        topCut_.reset();
    }

    RadixNumber& Top() { return records_[top_]; }
    // Whether a quotient made the top, and whether it was cut.
    std::optional<bool>& TopCut() { return topCut_; }

    // The operand below the top, unpacked into the staging record.
    const RadixNumber& UnpackBelowTop() {
        const PackedValue& below = packed_.back();
        RadixNumber& record = Staging();
        record.sign = below.sign;
        record.first = below.first;
        record.last = below.last;
        record.point = below.point;
        record.overflow = kNoOverflow;
        const std::size_t count = static_cast<std::size_t>(below.last - below.first + 1);
        std::memcpy(record.digits + below.first, digits_.data() + digits_.size() - count, count);
        return record;
    }
    // The top and the operand below it give way to `result`, which becomes the top.
    void ReplaceTopTwo(const RadixNumber& result, std::optional<bool> cut);

private:
    // A record's span is its only part that is ever read; the reading and the engine keep it
    // within kDigitCapacity, so that a position fits 16 bits.
    struct PackedValue {
        std::int16_t first;
        std::int16_t last;
        std::int16_t point;
        char sign;
        std::int8_t cut;  // -1: no quotient made it; otherwise whether it was cut
    };
    static_assert(kDigitCapacity < INT16_MAX);

    void Pack(const RadixNumber& record, std::optional<bool> cut) {
        const std::int32_t first = std::max(record.first, 0);
        const std::int32_t last = std::max(std::min(record.last, kDigitCapacity - 1), first);
        packed_.push_back({static_cast<std::int16_t>(first), static_cast<std::int16_t>(last),
                           static_cast<std::int16_t>(record.point), record.sign,
                           static_cast<std::int8_t>(cut ? *cut : -1)});
        digits_.insert(digits_.end(), record.digits + first, record.digits + last + 1);
    }

    RadixNumber records_[2];
    int top_ = 0;
    bool hasTop_ = false;
    std::optional<bool> topCut_;
    std::vector<PackedValue> packed_;
    std::vector<std::uint8_t> digits_;  // the packed operands' spans, the topmost last
};

// Copies a record's fields and the digits of its span, which are all of it that is ever read;
// a short number then costs a short copy.
void AssignRecord(RadixNumber& to, const RadixNumber& from) {
    to.sign = from.sign;
    to.first = from.first;
    to.last = from.last;
    to.point = from.point;
    to.overflow = from.overflow;
    const std::int32_t first = std::max(from.first, 0);
    const std::int32_t last = std::min(from.last, kDigitCapacity - 1);
    if (last >= first) {
        std::memcpy(to.digits + first, from.digits + first,
                    static_cast<std::size_t>(last - first + 1));
    }
}

void ValueStack::ReplaceTopTwo(const RadixNumber& result, std::optional<bool> cut) {
    const PackedValue& below = packed_.back();
    digits_.resize(digits_.size() - static_cast<std::size_t>(below.last - below.first + 1));
    packed_.pop_back();
    AssignRecord(Top(), result);
    topCut_ = cut;
}

// The binary operators first, in the order of the operations' table.
enum class Operator : std::uint8_t { kAdd, kSubtract, kMultiply, kDivide, kNegate, kKeep, kOpen };

Operation OperationOf(Operator op) {
    static_assert(static_cast<int>(Operator::kDivide) == static_cast<int>(Operation::kQuotient));
    return static_cast<Operation>(op);
}

// An operator waiting for its operands, in 32 bits so that deep nesting stays small: the
// operator and the column of its character.
class PendingOperator {
public:
    // Columns fit in kColumnBits: expressions are at most kLongestExpression bytes long.
    static constexpr int kColumnBits = 29;

    PendingOperator(Operator op, std::size_t column)
        : packed_(static_cast<std::uint32_t>(column) << 3 | static_cast<std::uint32_t>(op)) {}
    Operator Op() const { return static_cast<Operator>(packed_ & 7); }
    std::size_t Column() const { return packed_ >> 3; }

private:
    std::uint32_t packed_;
};
static_assert(kLongestExpression < (std::size_t{1} << PendingOperator::kColumnBits));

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

std::string Refusal(Operator op, std::int32_t overflow) {
    if (overflow == kZeroDivisor) return "division by zero";
    return std::string(EntryOf(OperationOf(op)).noun) + " does not fit";
}

}  // namespace

class ExpressionEvaluator::Stacks {
public:
    explicit Stacks(const ExpressionSettings& settings)
        : settings_(settings), engine_(settings.digitLimit, settings.radix) {}

    ExpressionOutcome Run(std::string_view expression) {
        values_.Clear();
        operators_.clear();
        problem_.reset();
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
                        Fail(ExpressionProblem::Kind::kSyntax, token, "expected a number");
                        break;
                }
                continue;
            }
            if (const std::optional<Operator> op = BinaryOperatorOf(token.kind)) {
                Binary(*op, token.column);
                expectOperand = true;
                continue;
            }
            switch (token.kind) {
                case TokenKind::kClose:
                    Close(token);
                    break;
                case TokenKind::kEnd:
                    return Finish(token);
                default:
                    Fail(ExpressionProblem::Kind::kSyntax, token,
                         "expected an operator or the end");
                    break;
            }
        }
        return {std::nullopt, problem_};
    }

    const ExpressionSettings& Settings() const { return settings_; }

private:
    void Fail(ExpressionProblem::Kind kind, const Token& token, std::string what) {
        if (token.kind == TokenKind::kOther && kind == ExpressionProblem::Kind::kSyntax) {
            // A character that acts is shown by its picture; one that shows nothing (a
            // zero-width space, a no-break space) is named.
            const std::string shown = PrintableText(token.text);
            const std::string name = NameOfCharacter(token.text);
            what = (shown != token.text || name.starts_with("the character ")
                        ? "unexpected character " + shown
                        : "unexpected " + name.substr(4)) +
                   "; " + what;
        }
        problem_ = ExpressionProblem{kind, token.column, std::move(what)};
    }

    void PushNumber(const Token& token) {
        if (settings_.alphabet == Alphabet::kTable && IsAscii(token.text)) {
            // Every ASCII character of the table stands for its own byte, so the token is
            // its own text form.
            RadixNumber& record = values_.Staging();
            if (ParseOperandTextInRadix(token.text, settings_.digitLimit, settings_.radix,
                                        record)) {
                if (record.overflow != kNoOverflow) {
                    RefuseNumber(token);
                    return;
                }
                values_.Commit();
                return;
            }
            // A digit past the radix: the reading below names it.
        }
        const NumberReading reading =
            ReadAlphabetNumber(token.text, settings_.alphabet, settings_.radix);
        if (reading.problem) {
            const std::size_t column = token.column + reading.problem->column - 1;
            std::string what = reading.problem->Describe("column " + std::to_string(column));
            if (reading.problem->complaint.starts_with("is not a digit of radix")) {
                what += " The digits of radix " + std::to_string(settings_.radix) + " are " +
                        DigitsOfRadixText(settings_.radix, settings_.alphabet);
            }
            // The letters alphabet has no characters of its own past Z, so that a radix above 36
            // lists control bytes among its digits.
            problem_ =
                ExpressionProblem{ExpressionProblem::Kind::kNumber, column, PrintableText(what)};
            return;
        }
        const RadixNumber record =
            ReadToDigitCount(CompleteWrittenNumber(reading.number), settings_.digitLimit).record;
        if (record.overflow != kNoOverflow) {
            RefuseNumber(token);
            return;
        }
        AssignRecord(values_.Staging(), record);
        values_.Commit();
    }

    static bool IsAscii(std::string_view text) {
        unsigned char any = 0;
        for (char c : text) any |= static_cast<unsigned char>(c);
        return any < 0x80;
    }

    void RefuseNumber(const Token& token) {
        problem_ = ExpressionProblem{ExpressionProblem::Kind::kRefused, token.column,
                                     "the number does not fit the digit count"};
    }

    // Applies what is pending above an operator of the given precedence (left-associative).
    void Reduce(int precedence) {
        while (!problem_ && !operators_.empty() && operators_.back().Op() != Operator::kOpen &&
               Precedence(operators_.back().Op()) >= precedence) {
            const PendingOperator pending = operators_.back();
            operators_.pop_back();
            Apply(pending);
        }
    }

    void Binary(Operator op, std::size_t column) {
        Reduce(Precedence(op));
        operators_.push_back({op, column});
    }

    void Close(const Token& token) {
        Reduce(1);
        if (problem_) return;
        if (operators_.empty()) {
            Fail(ExpressionProblem::Kind::kSyntax, token, "no '(' before this ')'");
            return;
        }
        operators_.pop_back();  // the '('
    }

    ExpressionOutcome Finish(const Token& end) {
        Reduce(1);
        if (problem_) return {std::nullopt, problem_};
        if (!operators_.empty()) {
            Fail(ExpressionProblem::Kind::kSyntax, end, "expected ')'");
            return {std::nullopt, problem_};
        }
        const RadixNumber canonical = engine_.Normalize(values_.Top());
        const std::optional<bool> cut = values_.TopCut();
        return {cut ? WrittenQuotient(canonical, *cut) : WrittenResult(canonical, false),
                std::nullopt};
    }

    void Apply(const PendingOperator& pending) {
        if (pending.Op() == Operator::kNegate || pending.Op() == Operator::kKeep) {
            if (pending.Op() == Operator::kNegate) {
                RadixNumber& record = values_.Top();
                record.sign = record.sign == '-' ? '+' : '-';
            }
            return;
        }
        const RadixNumber& a = values_.UnpackBelowTop();
        const OperationEntry& entry = EntryOf(OperationOf(pending.Op()));
        const EngineResult result = entry.compute(engine_, a, values_.Top());
        if (result.value.overflow != kNoOverflow) {
            problem_ = ExpressionProblem{ExpressionProblem::Kind::kRefused, pending.Column(),
                                         Refusal(pending.Op(), result.value.overflow),
                                         RefusedOperation{entry.operation, a, values_.Top()}};
            return;
        }
        values_.ReplaceTopTwo(result.value,
                              entry.hidesCutLastDigit ? std::optional(result.cut) : std::nullopt);
    }

    const ExpressionSettings settings_;
    RadixArithmetic engine_;
    ValueStack values_;
    std::vector<PendingOperator> operators_;
    std::optional<ExpressionProblem> problem_;
};

ExpressionEvaluator::ExpressionEvaluator(const ExpressionSettings& settings)
    : stacks_(std::make_unique<Stacks>(settings)) {}

ExpressionEvaluator::~ExpressionEvaluator() = default;
ExpressionEvaluator::ExpressionEvaluator(ExpressionEvaluator&&) noexcept = default;
ExpressionEvaluator& ExpressionEvaluator::operator=(ExpressionEvaluator&&) noexcept = default;

ExpressionOutcome ExpressionEvaluator::Evaluate(std::string_view expression) {
    const ExpressionSettings& settings = stacks_->Settings();
    if (settings.alphabet == Alphabet::kTable && settings.radix > kLargestTableExpressionRadix) {
        return {std::nullopt,
                ExpressionProblem{ExpressionProblem::Kind::kSyntax, 1,
                                  "the table alphabet has no operators above radix 240"}};
    }
    if (expression.size() > kLongestExpression) {
        return {std::nullopt,
                ExpressionProblem{ExpressionProblem::Kind::kSyntax, 1,
                                  "the expression is longer than " +
                                      std::to_string(kLongestExpression >> 20) + " MiB"}};
    }
    return stacks_->Run(expression);
}

ExpressionOutcome EvaluateExpression(std::string_view expression,
                                     const ExpressionSettings& settings) {
    return ExpressionEvaluator(settings).Evaluate(expression);
}

}  // namespace ravune
