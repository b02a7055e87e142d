// What a calculation, a conversion or an expression gives its front end, as data: the results,
// the operands the digit count cut, why a result is OVERFLOW, why an operand cannot be used.
// calc/sentences.h words each of them; a front end may word them its own way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/expression_problem.h"
#include "calc/number_reading.h"
#include "calc/operation.h"
#include "calc/written_number.h"

namespace ravune {

inline constexpr const char* kOverflowText = "OVERFLOW";

// The capacity rule that refused a result, with its numbers; OverflowSentence words it.
struct OverflowRule {
    enum class Kind {
        kNone,                      // nothing to name: a zero divisor
        kSumNeeds,                  // `needed` positions: a carry position, `integerDigits`
                                    // integer digits and `fractionDigits` fraction digits
        kProductIntegerParts,       // the integer parts of A and B have `aIntegerDigits` and
                                    // `bIntegerDigits` digits; a product needs fewer than the count
        kQuotientIntegerPositions,  // the quotient has `integerDigits` integer positions; a
                                    // quotient needs fewer than the count
        kOperandTooLong,            // an operand's integer part is longer than the digit count
        kOperandIntegerDigits,      // `operand` ('A' or 'B') has `integerDigits` integer digits
        kDivisorReadAsZero,         // B is read as 0 at `value` digits
        kRadixUnusable,             // radix `value` is none the calculator computes in
        kDigitCountUnusable,        // the digit count `value` is not 1 to the largest
        kEngineCode,                // the engine refused it with the code `value`
        kExactResultDigits,         // exact mode: the result has more than `value` digits
    };
    Kind kind = Kind::kNone;
    std::int64_t needed = 0;
    std::int64_t integerDigits = 0;
    std::int64_t fractionDigits = 0;
    std::int64_t aIntegerDigits = 0;
    std::int64_t bIntegerDigits = 0;
    char operand = 0;
    std::int64_t value = 0;
};

// Which of the operands a count's reading cuts short of their whole canonical form.
struct CutOperands {
    bool a = false;
    bool b = false;
};

// An operation of an expression, and the column of its operator.
struct ExpressionOperationAt {
    Operation operation;
    std::size_t column;
};

// Why a result is OVERFLOW: which capacity rule of the engine refused it, with its numbers, and
// the digit count from which every larger one gives the result a value.
struct OverflowReason {
    Operation operation;
    std::int32_t digitLimit;  // the count that refused it
    bool zeroDivisor = false;
    bool settingsRefused = false;  // the radix or the digit count is none the engine works with
    // The rule with its numbers; for a zero divisor none, or what made it zero (B read as 0).
    OverflowRule rule = {};
    // The smallest count from which every count up to 1024 gives a value.
    std::optional<std::int32_t> enoughDigits = {};
    // A smaller count that gives a value only because its reading cuts the operands in `cut`.
    std::optional<std::int32_t> byCutDigits = {};
    bool enoughCuts = false;  // enoughDigits and up give a value only by cutting `cut`
    CutOperands cut = {};
    // No count is known to do (an expression that cut a product or a quotient): none is named.
    bool countUnknown = false;
    // Another operation of an expression than the refused one, which needs the count named.
    std::optional<ExpressionOperationAt> countFor = {};
    // The count named is the one from which an expression reads every number whole, which may
    // be more than the rule needs.
    bool countReadsWhole = false;
};

// An operand that the digit count cut: a digit that is not 0 was left out.
struct OperandCut {
    std::int64_t digits;   // the positions it has, from its first nonzero digit to its last
    WrittenNumber readAs;  // the number it is read as, with the sign typed with it
};

// A number of an expression that the digit count cut, and the column it starts at.
struct ExpressionNumberCut {
    std::size_t column;
    OperandCut cut;
};

// Why an operand, or a number to convert, cannot be used.
struct OperandProblem {
    enum class Kind {
        kEmpty,               // the text is empty (where an empty text is not read as zero)
        kUnreadable,          // `reading` says what is no part of a number, and where
        kTooManyToConvert,    // `count` digits, more than `most` are converted
        kTooManyExactDigits,  // `count` digits, more than `most` that exact mode reads
        kExactResultTooLong,  // written in `radix` it has more than `most` digits
    };
    Kind kind;
    std::string_view operand;  // "A", "B" or "the number"
    NumberProblem reading = {};
    std::uint8_t radix = 0;                     // the radix read in (written in, for a result)
    Alphabet digitsShownIn = Alphabet::kTable;  // how a list of the radix's digits writes them
    std::size_t count = 0;
    std::size_t most = 0;
    // For a text that another alphabet reads whole: that alphabet (AlphabetThatReads).
    std::optional<Alphabet> readsAs = {};

    // A character that is no digit of the radix (the sentence lists the digits it has).
    bool NotADigit() const {
        return kind == Kind::kUnreadable &&
               reading.complaint.starts_with("is not a digit of radix");
    }
};

// An operand the digit table read that is a digit-values text of the radix: "1:23:45" in
// radix 60 is read as the digits 1, 10, 2, 3, 10, 4, 5, and digit values read it as 1:23:45.
struct AlphabetNote {
    std::string_view operand;  // "A", "B" or "the number"
    std::string valuesText;    // the number as digit values write it
};

// How long a repeating part is that exact mode's digit count cut.
struct RepeatingPartLength {
    std::size_t before = 0;  // the digits in front of it, before the point and after
    // Its digits; nothing when it has more than the most digits exact mode writes less
    // `before`, so that no digit count writes it whole.
    std::optional<std::size_t> digits;
    // The least digit count that writes the value whole; every larger one does too.
    std::size_t WholeAt() const { return before + digits.value_or(0); }
};

// A repeating part that exact mode's digit count cut ("..."), measured when the settings ask
// (CalculationSettings::measureCutPeriods); RepeatingPartSentence words it.
struct CutRepeatingPart {
    std::optional<RepeatingPartLength> length;
};

// One chosen operation's result.
struct CalculationResult {
    Operation operation;
    std::string text;  // as shown: a cut quotient without its last digit; kOverflowText if refused
    // The number the text shows, for another alphabet; none when refused, and none in exact
    // mode for a result with a repeating part or one cut short.
    std::optional<WrittenNumber> number;
    std::optional<OverflowReason> overflow;  // why it is refused, when the settings explain
    std::optional<CutRepeatingPart> cutRepeatingPart = std::nullopt;  // exact mode's

    std::string_view Label() const { return EntryOf(operation).label; }
    bool Refused() const { return text == kOverflowText; }
};

struct CalculationOutcome {
    std::optional<OperandProblem> problem;  // set: an operand could not be used, no results
    // The operands as read, completed with ".0" where they had no point (not in exact mode).
    WrittenNumber a;
    WrittenNumber b;
    std::optional<OperandCut> aCut;  // set when the digit count cut the operand
    std::optional<OperandCut> bCut;
    std::vector<AlphabetNote> alphabetNotes;  // A's, then B's, as the table read them
    std::vector<CalculationResult> results;   // the chosen operations, in the order of kOperations

    // The result of an operation, or null when it was not chosen.
    const CalculationResult* Result(Operation operation) const {
        for (const CalculationResult& result : results) {
            if (result.operation == operation) return &result;
        }
        return nullptr;
    }
    // Whether a result shows OVERFLOW.
    bool Overflow() const {
        for (const CalculationResult& result : results) {
            if (result.Refused()) return true;
        }
        return false;
    }
};

struct ExpressionResult {
    std::string text;  // the result as shown, kOverflowText for a refused operation, or empty
    std::optional<ExpressionProblem> problem;
    // Why a refused operation is refused, when the settings explain; never for a zero divisor,
    // which is zero at every count.
    std::optional<OverflowReason> overflow;
    std::vector<ExpressionNumberCut> cuts;  // the numbers read, in order, that lost a digit
    std::optional<CutRepeatingPart> cutRepeatingPart;  // exact mode's
};

// A number converted, as shown.
struct ConvertedNumber {
    std::string text;
    std::optional<CutRepeatingPart> cutRepeatingPart;         // exact mode's
    std::optional<AlphabetNote> alphabetNote = std::nullopt;  // the digit table read values
};

}  // namespace ravune
