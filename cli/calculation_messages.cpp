// ravune-calc's messages about a calculation or an expression.
#include "cli/calculation_messages.h"

#include "calc/alphabet_hint.h"
#include "calc/character_names.h"
#include "calc/sentences.h"
#include "calc/visible_text.h"

namespace ravune {

// Appends without clearing, so a caller that reuses one vector must empty it between calculations.
// A and B are tested independently: zero, one or two sentences are added.
void AddCutMessages(const CalculationOutcome& outcome, const CalculationSettings& settings,
                    std::vector<std::string>& messages) {
    if (outcome.aCut) {
        messages.push_back(
            CutSentence("A", *outcome.aCut, settings.digitLimit, settings.alphabet, settings.raw));
    }
    if (outcome.bCut) {
        messages.push_back(
            CutSentence("B", *outcome.bCut, settings.digitLimit, settings.alphabet, settings.raw));
    }
}

void AddCutMessages(std::string_view expression, const ExpressionResult& result,
                    const CalculationSettings& settings, std::vector<std::string>& messages) {
    // EvaluateEach prints these through TellAsWritten, which does not pass them through
    // PrintableText again.
    for (const ExpressionNumberCut& cut : result.cuts) {
        messages.push_back(
            ExpressionCutSentence(expression, cut, settings.digitLimit, settings.alphabet));
    }
}

std::optional<std::string> OtherAlphabetMessage(const OperandProblem& problem,
                                                std::string_view text,
                                                const CalculationSettings& settings) {
    // An empty result is normal here: Messages::Tell writes nothing for it, so CalculateOnce
    // passes it on untested.
    if (!problem.readsAs) return std::nullopt;
    const std::string shown = settings.raw ? ToVisibleText(text) : std::string(text);
    return OtherAlphabetSentence(shown, *problem.readsAs,
                                 "--alphabet " + std::string(NameOf(*problem.readsAs)));
}

std::string AlphabetNoteMessage(const AlphabetNote& note) {
    return TableReadingSentence(note.operand, note.valuesText);
}

std::optional<std::string> RepeatingPartMessage(const CutRepeatingPart& cut,
                                                std::string_view subject) {
    // A part can be cut without its length having been measured; with no count to name, there is
    // no message.
    if (!cut.length) return std::nullopt;
    return RepeatingPartSentence(*cut.length, subject, kDigitCountOption);
}

std::optional<std::string> RepeatingPartMessage(std::string_view expression,
                                                const ExpressionResult& result) {
    // Nothing comes back in two cases: no part was cut, or the overload above finds its length
    // unmeasured.
    if (!result.cutRepeatingPart) return std::nullopt;
    return RepeatingPartMessage(*result.cutRepeatingPart, QuoteAround(expression, 1).text);
}

std::string OverflowMessage(const OverflowReason& reason) {
    return OverflowSentence(reason, kDigitCountOption);
}

// Requires result.problem to be set, since it is dereferenced unchecked; EvaluateEach calls this
// only after testing it. The prefix passed there equals what TellAsWritten writes before the text,
// and the two must stay equal for the caret to line up.
std::string ExpressionProblemMessage(std::string_view expression, const ExpressionResult& result,
                                     std::optional<std::string_view> caretAfterPrefix) {
    std::optional<std::string> overflow;
    // Stays empty for a problem without an overflow reason, such as a syntax error.
    if (result.overflow) {
        overflow =
            ExpressionOverflowSentence(*result.overflow, result.problem->column, kDigitCountOption);
    }
    return ExpressionProblemSentence(expression, *result.problem, caretAfterPrefix, overflow);
}

}  // namespace ravune
