// The sentences both front ends say.
#include "calc/sentences.h"

#include <cctype>

#include "calc/character_names.h"
#include "calc/digit_count.h"
#include "calc/number_writing.h"
#include "calc/radix_range.h"
#include "calc/visible_text.h"

namespace ravune {

namespace {

// Only exactly 1 takes the singular, so 0 gives "0 digits".
std::string Count(std::int64_t n, std::string_view one, std::string_view many) {
    return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

// A name to begin a sentence with: "A", "The number".
std::string Capitalized(std::string_view name) {
    std::string text(name);
    // The empty check keeps text[0] from being written on an empty name. The cast to unsigned char
    // is needed because std::toupper is undefined for a negative value, which a plain char above
    // 127 can have.
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace

// Gives a clause, not a whole sentence: no capital and no full stop, because OverflowSentence puts
// it after a colon or inside brackets. Each kind reads only the fields its maker filled in.
std::string RuleSentence(const OverflowRule& rule) {
    using Kind = OverflowRule::Kind;
    switch (rule.kind) {
        // The empty text is a signal as well: OverflowSentence leaves out the brackets after
        // "division by zero" when it gets one.
        case Kind::kNone:
            return {};
        // The rules a batch with --explain words on every line are appended into one string.
        case Kind::kSumNeeds: {
            std::string text;
            text.reserve(96);
            text.append("it needs ")
                .append(std::to_string(rule.needed))
                .append(" (a carry position");
            // For 3 integer and 2 fraction digits SumRule sets needed to 3 + 2 + 1, which reads
            // "it needs 6 (a carry position, 3 integer digits and 2 fraction digits)".
            if (rule.fractionDigits > 0) {
                text.append(", ")
                    .append(Count(rule.integerDigits, "integer digit", "integer digits"))
                    .append(" and ")
                    .append(Count(rule.fractionDigits, "fraction digit", "fraction digits"));
            } else {
                // needed - 1 is integerDigits + fractionDigits, so the bracket still adds up to
                // needed if fractionDigits is negative, as for a record whose last stored digit
                // lies before the point: 5 and -3 give "it needs 3 (a carry position and 2 integer
                // digits)".
                text.append(" and ").append(
                    Count(rule.needed - 1, "integer digit", "integer digits"));
            }
            return text.append(1, ')');
        }
        // "Fewer than" is strict: integer parts of 6 and 5 digits are 11 together, so the smallest
        // count that takes them is 12, the a.point + b.point + 1 of EnoughForRecords.
        case Kind::kProductIntegerParts: {
            std::string text;
            text.reserve(112);
            return text.append("the integer parts of A and B have ")
                .append(std::to_string(rule.aIntegerDigits))
                .append(" and ")
                .append(std::to_string(rule.bIntegerDigits))
                .append(" digits, ")
                .append(std::to_string(rule.aIntegerDigits + rule.bIntegerDigits))
                .append(" together, and a product needs fewer than the digit count");
        }
        case Kind::kQuotientIntegerPositions: {
            std::string text;
            text.reserve(96);
            return text.append("the quotient has ")
                .append(Count(rule.integerDigits, "integer position", "integer positions"))
                .append(", and a quotient needs fewer than the digit count");
        }
        case Kind::kOperandTooLong:
            return "an operand's integer part is longer than the digit count";
        case Kind::kOperandIntegerDigits:
            // The operand is a single char, so it is made a string first; adding a char to a
            // literal would move the pointer instead of joining text.
            return std::string(1, rule.operand) + " has " +
                   Count(rule.integerDigits, "integer digit", "integer digits");
        case Kind::kDivisorReadAsZero:
            return "B is read as 0 at " + std::to_string(rule.value) + " digits";
        case Kind::kRadixUnusable:
            return "radix " + std::to_string(rule.value) + " is none the calculator computes in (" +
                   std::to_string(kSmallestRadix) + " to " + std::to_string(kLargestRadix) + ")";
        case Kind::kDigitCountUnusable:
            return "the digit count " + std::to_string(rule.value) + " is not 1 to " +
                   std::to_string(kLargestDigitCount);
        case Kind::kEngineCode:
            return "the engine refused it (code " + std::to_string(rule.value) + ")";
        // OverflowSentence words this kind itself, with the subject in front, unless the settings
        // were refused.
        case Kind::kExactResultDigits:
            return "it has more than " + std::to_string(rule.value) + " digits";
    }
    // A kind without a case above ends here, and its empty text then counts as no rule.
    return {};
}

std::string NumberProblemSentence(const NumberProblem& problem, std::string_view where) {
    std::string text = problem.subject + " at " + std::string(where);
    if (!problem.complaint.empty()) text += " " + problem.complaint;
    return text + ".";
}

std::string NumberProblemSentence(const NumberProblem& problem, std::string_view where,
                                  std::uint8_t radix, Alphabet digitsShownIn) {
    std::string text = NumberProblemSentence(problem, where);
    // The match is on the wording of the complaint, so whoever rewords it must change this prefix
    // too, or the list of digits silently disappears.
    if (problem.complaint.starts_with("is not a digit of radix")) {
        // No full stop is added here: the text ends the way DigitsOfRadixText ends it.
        text += " The digits of radix " + std::to_string(radix) + " are " +
                DigitsOfRadixText(radix, digitsShownIn);
    }
    return text;
}

std::string OperandProblemSentence(const OperandProblem& problem) {
    switch (problem.kind) {
        case OperandProblem::Kind::kEmpty:
            return Capitalized(problem.operand) + " is empty; write 0 for zero.";
        case OperandProblem::Kind::kUnreadable:
            return NumberProblemSentence(problem.reading,
                                         "position " + std::to_string(problem.reading.column) +
                                             " of " + std::string(problem.operand),
                                         problem.radix, problem.digitsShownIn);
        case OperandProblem::Kind::kTooManyToConvert:
            return Capitalized(problem.operand) + " has " + std::to_string(problem.count) +
                   " digits; at most " + std::to_string(problem.most) + " are converted.";
        case OperandProblem::Kind::kTooManyExactDigits: {
            // The name decides the form: "the number" becomes "The number has ...", while "A"
            // becomes "Operand A has ...".
            const std::string subject = problem.operand == "the number"
                                            ? "The number"
                                            : "Operand " + std::string(problem.operand);
            return subject + " has " + std::to_string(problem.count) +
                   " digits; exact mode reads at most " + std::to_string(problem.most) + ".";
        }
        case OperandProblem::Kind::kExactResultTooLong:
            return Capitalized(problem.operand) + " has more than " + std::to_string(problem.most) +
                   " digits in radix " + std::to_string(problem.radix) + ".";
    }
    return {};
}

// With raw the value is shown in the text form, where digit d is the character of code 48 + d, and
// the alphabet is ignored.
std::string CutSentence(std::string_view name, const OperandCut& cut, std::int32_t digitLimit,
                        Alphabet alphabet, bool raw) {
    return std::string(name) + " has " + std::to_string(cut.digits) +
           " digits; the digit count is " + std::to_string(digitLimit) + ", so it is read as " +
           (raw ? TextFormOf(cut.readAs) : WriteNumber(cut.readAs, alphabet));
}

// Builds the sentence in a fixed order: subject, cause, then what digit count would help. Each
// early return drops the later parts because they would not hold for that cause. The count is
// appended directly to countName, so any space between them must be part of countName.
std::string OverflowSentence(const OverflowReason& reason, std::string_view subject,
                             std::string_view countName) {
    // Appended into one string: a batch with --explain builds one for every refused result.
    const std::string rule = RuleSentence(reason.rule);
    std::string sentence;
    sentence.reserve(subject.size() + rule.size() + countName.size() + 96);
    sentence.append(subject);
    // This comes first because a refusal of the settings carries no count advice; further down,
    // the missing count would be worded as "no digit count is enough".
    if (reason.settingsRefused) return sentence.append(": ").append(rule);
    // No digit count changes it.
    if (reason.rule.kind == OverflowRule::Kind::kExactResultDigits) {
        return sentence.append(" has more than ")
            .append(std::to_string(reason.rule.value))
            .append(" digits");
    }
    if (reason.zeroDivisor) {
        sentence.append(": division by zero");
        // A divisor that is truly zero has no rule and ends here, since no count helps. With a
        // rule the advice follows: 0.0001 at 3 digits is cut to zero, but more digits read it
        // whole.
        if (rule.empty()) return sentence;
        sentence.append(" (").append(rule).append(1, ')');
    } else {
        sentence.append(" does not fit ")
            .append(Count(reason.digitLimit, "digit", "digits"))
            .append(": ")
            .append(rule);
    }
    // An empty enoughDigits below means that no count is enough, a stronger claim than not knowing
    // one, so the unknown case has to leave before it.
    if (reason.countUnknown) return sentence;
    std::string countFor;
    if (reason.countFor) {
        countFor = std::string(EntryOf(reason.countFor->operation).noun) + " at column " +
                   std::to_string(reason.countFor->column);
    }
    if (!reason.enoughDigits) {
        sentence.append("; no digit count up to ")
            .append(std::to_string(kLargestDigitCount))
            .append(" is enough");
        if (!countFor.empty()) sentence.append(" for ").append(countFor);
        return sentence;
    }
    sentence.append("; ")
        .append(countName)
        .append(std::to_string(*reason.enoughDigits))
        .append(" or more");
    if (!countFor.empty()) sentence.append(", which ").append(countFor).append(" needs");
    if (reason.countReadsWhole) sentence.append(", at which every number is read whole");
    // "B" is also the outcome when neither flag is set, so a reason with enoughCuts or byCutDigits
    // must have at least one of them set.
    const std::string_view cutNames = reason.cut.a && reason.cut.b ? "A and B"
                                      : reason.cut.a               ? "A"
                                                                   : "B";
    // Here even the count just named cuts an operand: "; 12 or more, which give a result only by
    // cutting A (as 9 does)". Otherwise the cut belongs to byCutDigits alone: "; 12 or more (9
    // gives a result only by cutting A)".
    if (reason.enoughCuts) {
        sentence.append(", which give a result only by cutting ").append(cutNames);
        if (reason.byCutDigits) {
            sentence.append(" (as ").append(std::to_string(*reason.byCutDigits)).append(" does)");
        }
        return sentence;
    }
    if (reason.byCutDigits) {
        sentence.append(" (")
            .append(std::to_string(*reason.byCutDigits))
            .append(" gives a result only by cutting ")
            .append(cutNames)
            .append(1, ')');
    }
    return sentence;
}

std::string RepeatingPartSentence(const RepeatingPartLength& length, std::string_view subject,
                                  std::string_view countName) {
    const std::string start = "the repeating part of " + std::string(subject) + " has ";
    if (!length.digits) {
        // The subtraction is unsigned, so length.before must not exceed kLargestExactDigitCount,
        // or the number shown wraps around to a huge one.
        return start + "more than " +
               std::to_string(static_cast<std::size_t>(kLargestExactDigitCount) - length.before) +
               " digits; exact mode writes at most " + std::to_string(kLargestExactDigitCount);
    }
    return start + Count(static_cast<std::int64_t>(*length.digits), "digit", "digits") + "; " +
           std::string(countName) + std::to_string(length.WholeAt()) + " or more writes it whole";
}

std::string OverflowSentence(const OverflowReason& reason, std::string_view countName) {
    return OverflowSentence(reason, EntryOf(reason.operation).label, countName);
}

std::string ExpressionOverflowSentence(const OverflowReason& reason, std::size_t column,
                                       std::string_view countName) {
    return OverflowSentence(
        reason,
        std::string(EntryOf(reason.operation).noun) + " at column " + std::to_string(column),
        countName);
}

std::string ExpressionCutSentence(std::string_view expression, const ExpressionNumberCut& cut,
                                  std::int32_t digitLimit, Alphabet alphabet) {
    return QuoteAround(expression, cut.column).text + ": " +
           CutSentence("the number at column " + std::to_string(cut.column), cut.cut, digitLimit,
                       alphabet, false);
}

// A number problem and a refusal stay on one line; a syntax problem gets a second line with a
// caret when the caller passes the prefix it prints in front.
std::string ExpressionProblemSentence(std::string_view expression, const ExpressionProblem& problem,
                                      std::optional<std::string_view> caretAfterPrefix,
                                      const std::optional<std::string>& overflow) {
    const QuotedText quoted = QuoteAround(expression, problem.column);
    const std::string& text = quoted.text;
    const std::string at = " at column " + std::to_string(problem.column);
    const std::string what = problem.what + (problem.exactModeReads ? " (--exact)" : "");
    switch (problem.kind) {
        // No column is added for this kind, so what has to name the place itself.
        case ExpressionProblem::Kind::kNumber:
            return text + ": " + what;
        case ExpressionProblem::Kind::kRefused:
            // The overflow sentence replaces what altogether, along with its "(--exact)" mark and
            // the column.
            if (overflow) return text + ": " + *overflow;
            return text + ": " + what + at;
        case ExpressionProblem::Kind::kSyntax:
            break;
    }
    if (!caretAfterPrefix) return text + ": " + what + at;
    // The prefix is not part of the returned text but shifts its first line, so the caret line is
    // padded for it. Columns count from 1: a prefix of 7 characters and quoted column 5 give 11
    // spaces, with the caret in the 12th place. The column is the one within the quoted text, not
    // problem.column, as the caret must point into what is shown.
    return text + "\n" + std::string(CharacterCount(*caretAfterPrefix) + quoted.column - 1, ' ') +
           "^ " + what;
}

}  // namespace ravune
