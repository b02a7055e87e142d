// The sentences that both front ends say, each kind built in one place from the data that
// calc/calculation_outcome.h holds. A front end names what is its own: how the user sets the
// digit count ("--digits ", "a digit count of "), and the prefix a caret line is written after.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/calculation_outcome.h"
#include "calc/number_reading.h"

namespace ravune {

// "<subject> at <where> <complaint>.", with where as "position 3 of A" or "column 7".
std::string NumberProblemSentence(const NumberProblem& problem, std::string_view where);
// The same, followed for a character that is no digit of the radix by " The digits of radix R
// are 0 1 ...", listed in the alphabet.
std::string NumberProblemSentence(const NumberProblem& problem, std::string_view where,
                                  std::uint8_t radix, Alphabet digitsShownIn);

// Why an operand cannot be used: "A is empty; write 0 for zero.", "The character G at position
// 2 of B is not a digit of radix 16. The digits of radix 16 are ...", "Operand A has 9 digits;
// exact mode reads at most 8.", ...
std::string OperandProblemSentence(const OperandProblem& problem);

// What a cut says of a number: "A has 9 digits; the digit count is 8, so it is read as
// -1234.5678", the number written in the alphabet, or as its text form when raw.
std::string CutSentence(std::string_view name, const OperandCut& cut, std::int32_t digitLimit,
                        Alphabet alphabet, bool raw);

// The rule that refused a result, with its numbers: "it needs 5 (a carry position, 3 integer
// digits and 1 fraction digit)", "A has 5 integer digits"; empty for none.
std::string RuleSentence(const OverflowRule& rule);

// "<subject> does not fit 4 digits: <rule>; <countName>5 or more", "<subject>: division by
// zero", or for refused settings "<subject>: <rule>". countName names the count as the reader
// sets it: "--digits ", "a digit count of ". Without a count that would do: "; no digit count
// up to 1024 is enough".
std::string OverflowSentence(const OverflowReason& reason, std::string_view subject,
                             std::string_view countName);
// The sentence about the operation under its label ("A+B does not fit ...").
std::string OverflowSentence(const OverflowReason& reason, std::string_view countName);

// What exact mode says of a repeating part its digit count cut: "the repeating part of 1/97
// has 96 digits; --digits 96 or more writes it whole", or for one that no count writes whole
// "the repeating part of X has more than 999999 digits; exact mode writes at most 1000000".
// countName as OverflowSentence takes it.
std::string RepeatingPartSentence(const RepeatingPartLength& length, std::string_view subject,
                                  std::string_view countName);

// An expression's refused operation: "the sum at column 3 does not fit 4 digits: ...".
std::string ExpressionOverflowSentence(const OverflowReason& reason, std::size_t column,
                                       std::string_view countName);

// An expression's number that the digit count cut: "EXPR: the number at column 1 has 9 digits;
// the digit count is 8, so it is read as 1.2345678", EXPR quoted as ExpressionProblemSentence
// quotes it.
std::string ExpressionCutSentence(std::string_view expression, const ExpressionNumberCut& cut,
                                  std::int32_t digitLimit, Alphabet alphabet);

// What to tell of an expression's problem: "EXPR: division by zero at column 2", or with the
// sentence of an OVERFLOW "EXPR: the sum at column 3 does not fit ..."; a syntax error, with a
// caret, as the expression and a second line that puts "^ what" under its column once the
// first line is written after `caretAfterPrefix` ("ravune-calc: "), or otherwise as "EXPR: what
// at column N". EXPR is the expression as QuoteAround shows it around the column: printable,
// and cut to about 60 characters with "…" where it is longer.
std::string ExpressionProblemSentence(std::string_view expression, const ExpressionProblem& problem,
                                      std::optional<std::string_view> caretAfterPrefix,
                                      const std::optional<std::string>& overflow = std::nullopt);

}  // namespace ravune
