// Expressions, read by operator precedence with explicit stacks and evaluated by the engine.
#include "calc/expression.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "calc/character_names.h"
#include "calc/expression_syntax.h"
#include "calc/operand_record.h"
#include "calc/operation_compute.h"
#include "calc/overflow_reason.h"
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
        : settings_(settings),
          engine_(settings.digitLimit, settings.radix),
          characters_(OperatorCharactersOf(settings.alphabet, settings.radix)) {}

    ExpressionOutcome Run(std::string_view expression) {
        values_.Clear();
        problem_.reset();
        refused_.reset();
        cuts_.clear();
        cut_ = false;
        Tokenizer tokens(expression, settings_.alphabet, characters_);
        if (!ReadByPrecedence(tokens, operators_, *this)) {
            return {std::nullopt, problem_, cuts_, refused_, cut_ || !cuts_.empty()};
        }
        const RadixNumber canonical = engine_.Normalize(values_.Top());
        const std::optional<bool> cut = values_.TopCut();
        return {cut ? WrittenQuotient(canonical, *cut) : WrittenResult(canonical, false),
                std::nullopt, cuts_, std::nullopt, cut_ || !cuts_.empty()};
    }

    const ExpressionSettings& Settings() const { return settings_; }

    // Keeps in *operands the operands of the binary operation at `column` (none: nothing kept).
    void Watch(std::size_t column, std::optional<RefusedOperation>* operands) {
        watchColumn_ = column;
        watched_ = operands;
    }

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
        problem_->exactModeReads = token.kind == TokenKind::kRepeatingOpen;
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
        if (pending.Op() == Operator::kPower) return Power(pending);
        const RadixNumber& a = values_.UnpackBelowTop();
        const OperationEntry& entry = EntryOf(OperationOf(pending.Op()));
        if (watched_ != nullptr && pending.Column() == watchColumn_) {
            *watched_ = RefusedOperation{entry.operation, a, values_.Top()};
        }
        const EngineResult result = ComputeOperation(engine_, entry.operation, a, values_.Top());
        if (result.value.overflow == kNoOverflow) {
            cut_ = cut_ || result.cut ||
                   (entry.operation == Operation::kProduct && MayCut(a, values_.Top()));
        } else {
            problem_ = ExpressionProblem{ExpressionProblem::Kind::kRefused, pending.Column(),
                                         Refusal(pending.Op(), result.value.overflow)};
            refused_ = RefusedOperation{entry.operation, a, values_.Top()};
            return;
        }
        values_.ReplaceTopTwo(result.value,
                              entry.hidesCutLastDigit ? std::optional(result.cut) : std::nullopt);
    }

private:
    // The base below the top raised to the top, a whole number of 0 or more, by squaring from
    // the exponent's leading bit down: each step squares, and multiplies by the base where the
    // bit is 1, every product the engine's own.
    [[gnu::noinline]] void Power(const PackedPendingOperator& pending) {
        const RadixNumber exponent = engine_.Normalize(values_.Top());
        const std::optional<std::vector<std::uint32_t>> bits = ExponentWords(exponent);
        if (!bits) return RefusePower(pending, "the exponent is not a whole number", false);
        if (!bits->empty() && exponent.sign == '-') {
            return RefusePower(pending, "a negative exponent is computed only in exact mode", true);
        }
        const RadixNumber& base = values_.UnpackBelowTop();
        // n^0 is 1 in the form a typed 1 reads as, 1.0.
        RadixNumber power = base;
        if (bits->empty()) {
            power = engine_.FromDouble(1.0);
            power.digits[1] = 0;
            power.last = 1;
        }
        const int top = bits->empty() ? 0 : 31 - std::countl_zero(bits->back());
        for (std::size_t word = bits->size(); word-- > 0;) {
            for (int bit = word + 1 == bits->size() ? top - 1 : 31; bit >= 0; --bit) {
                cut_ = cut_ || MayCut(power, power);
                power = engine_.Multiply(power, power);
                if (power.overflow == kNoOverflow && ((*bits)[word] >> bit & 1) != 0) {
                    cut_ = cut_ || MayCut(power, base);
                    power = engine_.Multiply(power, base);
                }
                if (power.overflow != kNoOverflow) {
                    return RefusePower(pending, "the power does not fit", false);
                }
            }
        }
        values_.ReplaceTopTwo(power, std::nullopt);
    }

    // The magnitude of a canonical record that is a whole number, in 32-bit words from the least
    // significant, none for zero; nothing when a fraction digit is not 0.
    std::optional<std::vector<std::uint32_t>> ExponentWords(const RadixNumber& x) const {
        for (std::int32_t i = std::max(x.point, x.first); i <= x.last; ++i) {
            if (x.digits[i] != 0) return std::nullopt;
        }
        std::vector<std::uint32_t> words;
        for (std::int32_t i = x.first; i < x.point; ++i) {
            std::uint64_t carry = i <= x.last ? x.digits[i] : 0;
            for (std::uint32_t& word : words) {
                carry += std::uint64_t{word} * engine_.radix;
                word = static_cast<std::uint32_t>(carry);
                carry >>= 32;
            }
            if (carry != 0) words.push_back(static_cast<std::uint32_t>(carry));
        }
        return words;
    }

    // Whether the product of a and b may lose digits to the digit count: the record keeps the
    // places from its first integer digit (or the point) down digitLimit places, and the
    // product's last nonzero digit lies at or above the sum of the operands' last ones.
    [[gnu::noinline]] bool MayCut(const RadixNumber& a, const RadixNumber& b) const {
        const auto places =
            [](const RadixNumber& x) -> std::optional<std::pair<std::int64_t, std::int64_t>> {
            std::int32_t first = x.first;
            while (first <= x.last && x.digits[first] == 0) ++first;
            if (first > x.last) return std::nullopt;  // zero
            std::int32_t last = x.last;
            while (x.digits[last] == 0) --last;
            // The exponents past the leading digit and of the last nonzero digit.
            return std::pair<std::int64_t, std::int64_t>{std::int64_t{x.point} - first,
                                                         std::int64_t{x.point} - 1 - last};
        };
        const auto x = places(a);
        const auto y = places(b);
        if (!x || !y) return false;
        const std::int64_t keptFrom =
            std::max<std::int64_t>(x->first + y->first, 0) - engine_.digitLimit;
        return x->second + y->second < keptFrom;
    }

    void RefusePower(const PackedPendingOperator& pending, std::string what, bool exactModeReads) {
        problem_ =
            ExpressionProblem{ExpressionProblem::Kind::kRefused, pending.Column(), std::move(what)};
        problem_->exactModeReads = exactModeReads;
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

    const ExpressionSettings settings_;
    RadixArithmetic engine_;
    OperatorCharacters characters_;
    ValueStack values_;
    std::vector<PackedPendingOperator> operators_;
    std::optional<ExpressionProblem> problem_;
    std::optional<RefusedOperation> refused_;
    std::vector<ExpressionNumberCut> cuts_;
    bool cut_ = false;  // a product, quotient or power (may have) lost digits
    std::size_t watchColumn_ = 0;
    std::optional<RefusedOperation>* watched_ = nullptr;
};

ExpressionEvaluator::ExpressionEvaluator(const ExpressionSettings& settings)
    : stacks_(std::make_unique<Stacks>(settings)) {}

ExpressionEvaluator::~ExpressionEvaluator() = default;
ExpressionEvaluator::ExpressionEvaluator(ExpressionEvaluator&&) noexcept = default;
ExpressionEvaluator& ExpressionEvaluator::operator=(ExpressionEvaluator&&) noexcept = default;

ExpressionOutcome ExpressionEvaluator::EvaluateWatching(std::string_view expression,
                                                        std::size_t column,
                                                        std::optional<RefusedOperation>& operands) {
    stacks_->Watch(column, &operands);
    ExpressionOutcome outcome = Evaluate(expression);
    stacks_->Watch(0, nullptr);
    return outcome;
}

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

// An evaluation that cut nothing computes exact values, in the same forms at every larger
// count: each operation then meets the same capacity rule with the same operands. So the count
// a refused operation asks for is the least at which the expression can go past it, and an
// evaluation there that gives a value without a cut gives it at every larger count. Cut numbers
// are read whole from the count of their longest on; a cut product or quotient leaves it open.
OverflowReason ExplainExpressionOverflow(std::string_view expression,
                                         const ExpressionSettings& settings,
                                         const ExpressionOutcome& refused) {
    const RefusedOperation& first = *refused.refused;
    const std::size_t column = refused.problem->column;
    OverflowReason reason = ExplainOverflow(first.operation, first.a, first.b,
                                            RadixArithmetic(settings.digitLimit, settings.radix));
    if (reason.zeroDivisor || reason.settingsRefused) return reason;
    reason.countUnknown = true;
    constexpr int kMostEvaluations = 8;
    const ExpressionOutcome* outcome = &refused;
    ExpressionOutcome again;
    std::int32_t digitLimit = settings.digitLimit;
    std::optional<RefusedOperation> operands = first;  // the refused operation's at digitLimit
    bool readsWhole = false;  // digitLimit is the count that reads every number whole
    for (int evaluation = 0; evaluation <= kMostEvaluations; ++evaluation) {
        std::int64_t next = 0;
        if (outcome->cut) {
            for (const ExpressionNumberCut& number : outcome->cuts) {
                next = std::max(next, number.cut.digits);
            }
            if (next <= digitLimit || next > kMaxDigitLimit) return reason;
            readsWhole = true;
        } else {
            // Exact: what this evaluation asks for, every larger count asks for.
            const RadixArithmetic engine(digitLimit, settings.radix);
            std::optional<std::int32_t> asked = digitLimit;
            if (!outcome->value) {
                if (!outcome->problem || !outcome->refused) return reason;
                const RefusedOperation& operation = *outcome->refused;
                const OverflowReason refusal =
                    ExplainOverflow(operation.operation, operation.a, operation.b, engine);
                if (refusal.zeroDivisor || refusal.settingsRefused) return reason;
                asked = refusal.enoughDigits;
                reason.countFor.reset();
                if (outcome->problem->column != column) {
                    reason.countFor =
                        ExpressionOperationAt{operation.operation, outcome->problem->column};
                }
            }
            if (!asked || *asked == digitLimit) {
                reason.countUnknown = false;
                reason.enoughDigits = asked;
                reason.countReadsWhole = readsWhole && asked.has_value();
                if (operands) {
                    reason.rule =
                        CapacityRule(operands->operation, operands->a, operands->b, engine);
                }
                return reason;
            }
            next = *asked;
            readsWhole = false;
        }
        digitLimit = static_cast<std::int32_t>(next);
        ExpressionEvaluator evaluator({digitLimit, settings.radix, settings.alphabet});
        operands.reset();
        again = evaluator.EvaluateWatching(expression, column, operands);
        outcome = &again;
    }
    return reason;
}

}  // namespace ravune
