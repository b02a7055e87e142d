// The one calculation: operand texts to result texts, and what to say about them.
#include "calc/calculation.h"

#include <optional>
#include <utility>

#include "calc/alphabet_hint.h"
#include "calc/conversion.h"
#include "calc/exact_calculation.h"
#include "calc/expression.h"
#include "calc/operand_record.h"
#include "calc/operation_compute.h"
#include "calc/overflow_reason.h"
#include "calc/radix_range.h"
#include "calc/visible_text.h"
#include "engine/radix_arithmetic.h"

namespace ravune {

static_assert(kLargestDigitCount == kMaxDigitLimit);

namespace {

// Reads a number named `name` ("A", "B", "the number") as the settings spell it, into
// `reading`, whose digit storage is reused; nothing when it can be used.
std::optional<OperandProblem> ReadOperand(std::string_view text, std::string_view name,
                                          const CalculationSettings& settings,
                                          NumberReading& reading) {
    // An empty field of the window reads as zero; an empty argument or batch field is more
    // likely a slip than a zero.
    if (text.empty() && !settings.emptyIsZero) {
        return OperandProblem{OperandProblem::Kind::kEmpty, name};
    }
    if (settings.raw) {
        ReadRawNumberInto(text, settings.radix, reading);
    } else {
        ReadAlphabetNumberInto(text, settings.alphabet, settings.radix, reading);
    }
    if (!reading.problem) return std::nullopt;
    return OperandProblem{OperandProblem::Kind::kUnreadable, name, std::move(*reading.problem),
                          settings.radix, settings.raw ? Alphabet::kTable : settings.alphabet};
}

// The number written as the settings spell results, into `text`, whose storage is reused.
void WriteShown(const WrittenNumber& number, const CalculationSettings& settings,
                std::string& text) {
    if (settings.raw) {
        WriteTextFormInto(number, text);
    } else {
        WriteNumberInto(number, settings.alphabet, text);
    }
}

// The number in the results radix, when one is set, in place.
void ToResultsRadix(WrittenNumber& number, const CalculationSettings& settings) {
    if (settings.toRadix) {
        number = ConvertRadix(number, settings.radix, *settings.toRadix, settings.digitLimit);
    }
}

void Complete(WrittenNumber& number) { number = CompleteWrittenNumber(std::move(number)); }

// The slot of the next chosen result: the results of the last run are written over, so that
// their texts keep their storage.
CalculationResult& NextResult(CalculationOutcome& outcome, std::size_t& count,
                              Operation operation) {
    if (count == outcome.results.size()) outcome.results.push_back({operation, {}, {}, {}});
    CalculationResult& result = outcome.results[count++];
    result.operation = operation;
    result.overflow.reset();
    return result;
}

// Shows OVERFLOW, and why when the settings explain, from the operands as read.
void Refuse(CalculationResult& result, const CalculationOutcome& outcome,
            const CalculationSettings& settings) {
    result.text = kOverflowText;
    result.number.reset();
    if (settings.explainOverflows) {
        result.overflow = ExplainOverflow(result.operation, outcome.a, outcome.b,
                                          settings.digitLimit, settings.radix);
    }
}

// An operand text as a person reads it: the visible characters of raw bytes, UTF-8 otherwise.
std::string VisibleOperand(std::string_view text, const CalculationSettings& settings) {
    return settings.raw ? ToVisibleText(text) : std::string(text);
}

// Names the alphabet that reads an unreadable operand.
void NameOtherAlphabet(std::string_view text, const CalculationSettings& settings,
                       OperandProblem& problem) {
    if (problem.kind != OperandProblem::Kind::kUnreadable) return;
    const Alphabet chosen = settings.raw ? Alphabet::kTable : settings.alphabet;
    problem.readsAs = AlphabetThatReads(VisibleOperand(text, settings), chosen, settings.radix);
}

// A digit-values text that the digit table read as its own digits.
std::optional<AlphabetNote> TableReadingOf(std::string_view text, std::string_view operand,
                                           const CalculationSettings& settings) {
    if (!settings.raw && settings.alphabet != Alphabet::kTable) return std::nullopt;
    // Only a text with a ':' can be one, and most have none: they are not copied.
    if (text.find(':') == std::string_view::npos) return std::nullopt;
    std::optional<std::string> values =
        DigitValuesReadingOf(VisibleOperand(text, settings), settings.radix);
    if (!values) return std::nullopt;
    return AlphabetNote{operand, std::move(*values)};
}

}  // namespace

struct Calculator::Work {
    explicit Work(const CalculationSettings& chosen) : settings(chosen) {
        outcome.results.reserve(kOperations.size());
    }

    CalculationSettings settings;
    CalculationOutcome outcome;
    NumberReading a;  // the readings, whose numbers trade places with the outcome's
    NumberReading b;
    // Made at the first expression, and kept for the next.
    std::optional<ExpressionEvaluator> evaluator;
    ExpressionResult expression;
};

Calculator::Calculator(const CalculationSettings& settings)
    : work_(std::make_unique<Work>(settings)) {}
Calculator::~Calculator() = default;
Calculator::Calculator(Calculator&&) noexcept = default;
Calculator& Calculator::operator=(Calculator&&) noexcept = default;

const CalculationSettings& Calculator::Settings() const { return work_->settings; }

const CalculationOutcome& Calculator::Calculate(std::string_view a, std::string_view b,
                                                const OperationChoice& operations) {
    CalculationOutcome& outcome = work_->outcome;
    outcome.alphabetNotes.clear();
    CalculateAsRead(a, b, operations);
    const CalculationSettings& settings = work_->settings;
    if (outcome.problem) {
        NameOtherAlphabet(outcome.problem->operand == "B" ? b : a, settings, *outcome.problem);
        return outcome;
    }
    for (const auto& [text, name] : {std::pair{a, "A"}, std::pair{b, "B"}}) {
        if (std::optional<AlphabetNote> note = TableReadingOf(text, name, settings))
            outcome.alphabetNotes.push_back(std::move(*note));
    }
    return outcome;
}

Result<ConvertedNumber, OperandProblem> Calculator::Convert(std::string_view number) {
    const CalculationSettings& settings = work_->settings;
    Result<ConvertedNumber, OperandProblem> converted = ConvertAsRead(number);
    if (!converted) {
        NameOtherAlphabet(number, settings, converted.error());
    } else {
        converted.value().alphabetNote = TableReadingOf(number, "the number", settings);
    }
    return converted;
}

const CalculationOutcome& Calculator::CalculateAsRead(std::string_view a, std::string_view b,
                                                      const OperationChoice& operations) {
    Work& work = *work_;
    const CalculationSettings& settings = work.settings;
    CalculationOutcome& outcome = work.outcome;
    if (settings.exact) {
        CalculateExactly(a, b, operations, settings, outcome);
        return outcome;
    }
    outcome.problem.reset();
    outcome.aCut.reset();
    outcome.bCut.reset();
    std::size_t count = 0;
    // A radix below the smallest (the window's field takes 1) reaches no engine and has no
    // digits to check: every chosen result is OVERFLOW, for that reason.
    if (!IsCalculatorRadix(settings.radix)) {
        outcome.a = CompleteWrittenNumber(WrittenNumberOfTextForm(a));
        outcome.b = CompleteWrittenNumber(WrittenNumberOfTextForm(b));
        for (const OperationEntry& entry : kOperations) {
            if (!IsChosen(operations, entry.operation)) continue;
            Refuse(NextResult(outcome, count, entry.operation), outcome, settings);
        }
        outcome.results.resize(count);
        return outcome;
    }
    outcome.problem = ReadOperand(a, "A", settings, work.a);
    if (!outcome.problem) outcome.problem = ReadOperand(b, "B", settings, work.b);
    if (outcome.problem) {
        outcome.results.clear();
        return outcome;
    }
    std::swap(outcome.a, work.a.number);
    std::swap(outcome.b, work.b.number);
    Complete(outcome.a);
    Complete(outcome.b);

    const RadixArithmetic engine(settings.digitLimit, settings.radix);
    // The records on the stack, read in place: a calculator's own block stays small enough for
    // the allocator's fast path, which a window's press of Calculate makes anew each time.
    OperandRecord recordA;
    OperandRecord recordB;
    ReadToDigitCountInto(outcome.a, settings.digitLimit, recordA);
    ReadToDigitCountInto(outcome.b, settings.digitLimit, recordB);
    outcome.aCut = CutOf(recordA, outcome.a.sign);
    outcome.bCut = CutOf(recordB, outcome.b.sign);
    for (const OperationEntry& entry : kOperations) {
        if (!IsChosen(operations, entry.operation)) continue;
        CalculationResult& result = NextResult(outcome, count, entry.operation);
        const EngineResult computed =
            ComputeOperation(engine, entry.operation, recordA.record, recordB.record);
        if (computed.value.overflow != kNoOverflow) {
            Refuse(result, outcome, settings);
            continue;
        }
        WrittenNumber& number = result.number ? *result.number : result.number.emplace();
        if (entry.hidesCutLastDigit) {
            WriteQuotientInto(computed.value, computed.cut, number);
        } else {
            WriteResultInto(computed.value, false, number);
        }
        ToResultsRadix(number, settings);
        WriteShown(number, settings, result.text);
    }
    outcome.results.resize(count);
    return outcome;
}

Result<ConvertedNumber, OperandProblem> Calculator::ConvertAsRead(std::string_view number) {
    Work& work = *work_;
    const CalculationSettings& settings = work.settings;
    if (settings.exact) return ConvertExactly(number, settings);
    if (std::optional<OperandProblem> problem = ReadOperand(number, "the number", settings, work.a))
        return Failure{std::move(*problem)};
    const WrittenNumber& read = work.a.number;
    if (read.digits.size() > static_cast<std::size_t>(kLargestDigitCount)) {
        OperandProblem problem{OperandProblem::Kind::kTooManyToConvert, "the number"};
        problem.count = read.digits.size();
        problem.most = static_cast<std::size_t>(kLargestDigitCount);
        return Failure{std::move(problem)};
    }
    const WrittenNumber converted = ConvertRadix(
        read, settings.radix, settings.toRadix.value_or(settings.radix), settings.digitLimit);
    ConvertedNumber shown;
    WriteShown(converted, settings, shown.text);
    return shown;
}

const ExpressionResult& Calculator::Evaluate(std::string_view expression) {
    Work& work = *work_;
    const CalculationSettings& settings = work.settings;
    ExpressionResult& result = work.expression;
    if (settings.exact) {
        EvaluateExactly(expression, settings, result);
        return result;
    }
    if (!work.evaluator) {
        work.evaluator.emplace(
            ExpressionSettings{settings.digitLimit, settings.radix, settings.alphabet});
    }
    ExpressionOutcome outcome = work.evaluator->Evaluate(expression);
    result.overflow.reset();
    if (!outcome.value && settings.explainOverflows && outcome.refused) {
        // The count for the whole expression, not only the refused operation's records; it
        // reads the outcome's cuts and problem, so before they move.
        OverflowReason reason = ExplainExpressionOverflow(
            expression, {settings.digitLimit, settings.radix, settings.alphabet}, outcome);
        // A zero divisor is zero at every count: "division by zero at column N" says it all.
        if (!reason.zeroDivisor) result.overflow = std::move(reason);
    }
    result.cuts = std::move(outcome.cuts);
    result.problem = std::move(outcome.problem);
    if (outcome.value) {
        ToResultsRadix(*outcome.value, settings);
        WriteShown(*outcome.value, settings, result.text);
        return result;
    }
    result.text = result.problem && result.problem->kind == ExpressionProblem::Kind::kRefused
                      ? kOverflowText
                      : "";
    return result;
}

}  // namespace ravune
