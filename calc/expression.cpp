// Expressions, read by operator precedence with explicit stacks and evaluated by the engine.
#include "calc/expression.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "calc/character_names.h"
#include "calc/expression_syntax.h"
#include "calc/operand_record.h"
#include "calc/operation_compute.h"
#include "engine/radix_arithmetic.h"

namespace ravune {

namespace {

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

Operation OperationOf(Operator op) {
    static_assert(static_cast<int>(Operator::kDivide) == static_cast<int>(Operation::kQuotient));
    return static_cast<Operation>(op);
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
        problem_.reset();
        refused_.reset();
        cuts_.clear();
        Tokenizer tokens(expression, settings_.alphabet);
        if (!ReadByPrecedence(tokens, operators_, *this))
            return {std::nullopt, problem_, cuts_, refused_};
        const RadixNumber canonical = engine_.Normalize(values_.Top());
        const std::optional<bool> cut = values_.TopCut();
        return {cut ? WrittenQuotient(canonical, *cut) : WrittenResult(canonical, false),
                std::nullopt, cuts_};
    }

    const ExpressionSettings& Settings() const { return settings_; }

    // The hooks of ReadByPrecedence.
    bool Failed() const { return problem_.has_value(); }

    void SyntaxError(const Token& token, std::string what) {
        if (token.kind == TokenKind::kOther) {
            // A character that acts is shown by its picture; one that shows nothing (a
            // zero-width space, a no-break space) is named.
            const std::string shown = PrintableText(token.text);
            const std::string name = NameOfCharacter(token.text);
            what = (shown != token.text || name.starts_with("the character ")
                        ? "unexpected character " + shown
                        : "unexpected " + name.substr(4)) +
                   "; " + what;
        }
        problem_ =
            ExpressionProblem{ExpressionProblem::Kind::kSyntax, token.column, std::move(what)};
    }

    void PushNumber(const Token& token) {
        // A number no longer than the digit count has nothing to cut, which spares the common
        // case the second reading.
        if (token.text.size() > static_cast<std::size_t>(settings_.digitLimit)) NoteCut(token);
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
            problem_ =
                NumberProblemAt(token, *reading.problem, settings_.radix, settings_.alphabet);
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

    // Keeps the cut of a number that reads, for the caller to tell.
    void NoteCut(const Token& token) {
        const NumberReading reading =
            ReadAlphabetNumber(token.text, settings_.alphabet, settings_.radix);
        if (reading.problem) return;
        const WrittenNumber written = CompleteWrittenNumber(reading.number);
        if (auto cut = CutOf(ReadToDigitCount(written, settings_.digitLimit), written.sign))
            cuts_.push_back({token.column, std::move(*cut)});
    }

    void Apply(const PackedPendingOperator& pending) {
        if (pending.Op() == Operator::kNegate || pending.Op() == Operator::kKeep) {
            if (pending.Op() == Operator::kNegate) {
                RadixNumber& record = values_.Top();
                record.sign = record.sign == '-' ? '+' : '-';
            }
            return;
        }
        const RadixNumber& a = values_.UnpackBelowTop();
        const OperationEntry& entry = EntryOf(OperationOf(pending.Op()));
        const EngineResult result = ComputeOperation(engine_, entry.operation, a, values_.Top());
        if (result.value.overflow != kNoOverflow) {
            problem_ = ExpressionProblem{ExpressionProblem::Kind::kRefused, pending.Column(),
                                         Refusal(pending.Op(), result.value.overflow)};
            refused_ = RefusedOperation{entry.operation, a, values_.Top()};
            return;
        }
        values_.ReplaceTopTwo(result.value,
                              entry.hidesCutLastDigit ? std::optional(result.cut) : std::nullopt);
    }

private:
    static bool IsAscii(std::string_view text) {
        unsigned char any = 0;
        for (char c : text) any |= static_cast<unsigned char>(c);
        return any < 0x80;
    }

    void RefuseNumber(const Token& token) {
        problem_ = ExpressionProblem{ExpressionProblem::Kind::kRefused, token.column,
                                     "the number does not fit the digit count"};
    }

    const ExpressionSettings settings_;
    RadixArithmetic engine_;
    ValueStack values_;
    std::vector<PackedPendingOperator> operators_;
    std::optional<ExpressionProblem> problem_;
    std::optional<RefusedOperation> refused_;
    std::vector<ExpressionNumberCut> cuts_;
};

ExpressionEvaluator::ExpressionEvaluator(const ExpressionSettings& settings)
    : stacks_(std::make_unique<Stacks>(settings)) {}

ExpressionEvaluator::~ExpressionEvaluator() = default;
ExpressionEvaluator::ExpressionEvaluator(ExpressionEvaluator&&) noexcept = default;
ExpressionEvaluator& ExpressionEvaluator::operator=(ExpressionEvaluator&&) noexcept = default;

ExpressionOutcome ExpressionEvaluator::Evaluate(std::string_view expression) {
    const ExpressionSettings& settings = stacks_->Settings();
    if (DigitsTakeOperators(settings.radix, settings.alphabet)) {
        return {std::nullopt, NoOperatorsProblem()};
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
