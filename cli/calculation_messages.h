// What ravune-calc tells on standard error about a calculation or an expression, from the data
// the calculator hands back: the operands the digit count cut and why a result is OVERFLOW,
// with the digit count named as the command line sets it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculation.h"

namespace ravune {

// How the messages name the digit count: "...; --digits 5 or more".
inline constexpr std::string_view kDigitCountOption = "--digits ";

// One sentence for each operand that the digit count cut, A first, added to `messages`: "A has
// 9 digits; the digit count is 8, so it is read as -1234.5678".
void AddCutMessages(const CalculationOutcome& outcome, const CalculationSettings& settings,
                    std::vector<std::string>& messages);

// The same for each number of an expression that the digit count cut: "EXPR: the number at
// column 1 has 9 digits; ...".
void AddCutMessages(std::string_view expression, const ExpressionResult& result,
                    const CalculationSettings& settings, std::vector<std::string>& messages);

// The alphabet that reads the text a problem refused, when one does: "FF reads as letters:
// --alphabet letters", the text shown as typed (bytes through the digit table when raw).
std::optional<std::string> OtherAlphabetMessage(const OperandProblem& problem,
                                                std::string_view text,
                                                const CalculationSettings& settings);

// How the digit table read a digit-values text: "A is read in the digit table, where ':' is
// the digit 10; digit values read it as 1:23:45".
std::string AlphabetNoteMessage(const AlphabetNote& note);

// What a repeating part that exact mode's digit count cut says, when it was measured: "the
// repeating part of A/B has 96 digits; --digits 96 or more writes it whole"; nothing otherwise.
std::optional<std::string> RepeatingPartMessage(const CutRepeatingPart& cut,
                                                std::string_view subject);
// The same for an expression's result, the expression quoted as its problems quote it.
std::optional<std::string> RepeatingPartMessage(std::string_view expression,
                                                const ExpressionResult& result);

// Why a result is OVERFLOW: "A+B does not fit 4 digits: ...; --digits 5 or more".
std::string OverflowMessage(const OverflowReason& reason);

// What to tell of an expression's problem (ExpressionProblemSentence), with the reason of a
// refused operation where the result has one; a syntax error with a caret under its column
// when caretAfterPrefix is set.
std::string ExpressionProblemMessage(std::string_view expression, const ExpressionResult& result,
                                     std::optional<std::string_view> caretAfterPrefix);

}  // namespace ravune
