// Fuzz target: the expression reader on any bytes, in every alphabet, radix and digit count.
//
// Input: radix, digit count (two bytes, modulo 1025, at least 1), alphabet (a byte modulo 3),
// then the expression's text.
#include <string>

#include "calc/character_names.h"
#include "calc/expression.h"
#include "calc/visible_text.h"
#include "fuzz/fuzz_support.h"

namespace ravune {

// Turns the fuzzer's bytes into settings and an expression, evaluates it, and ends the run through
// Require at the first property that fails. The fields come off the front in a fixed order and the
// text takes what is left, so reordering the reads gives kept inputs another meaning. An empty
// input still runs, as radix 2, one digit, the digit table and an empty expression. An outcome
// with a problem is checked for its column, sentence and quote and ends there; one with a number
// has its digits checked, then is evaluated again and compared.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    ExpressionSettings settings;
    settings.radix = static_cast<std::uint8_t>(input.Byte() % 254 + 2);
    // Gives 1 to 1024: a word of 1023 gives 1024, and a word of 1024 gives 1 again.
    settings.digitLimit = input.Word() % 1024 + 1;
    static constexpr Alphabet kAlphabets[] = {Alphabet::kTable, Alphabet::kLetters,
                                              Alphabet::kValues};
    settings.alphabet = kAlphabets[input.Byte() % 3];
    const std::string expression(input.Rest());
    const auto describe = [&] {
        return "expression of " + std::to_string(expression.size()) + " bytes, radix " +
               std::to_string(settings.radix) + ", digits " + std::to_string(settings.digitLimit) +
               ", alphabet " + std::string(NameOf(settings.alphabet));
    };

    const ExpressionOutcome outcome = EvaluateExpression(expression, settings);
    Require(outcome.value.has_value() != outcome.problem.has_value(),
            "an expression gives a number or a problem, never both", describe);
    if (outcome.problem) {
        // Columns count characters; the end of the text is one past the last.
        Require(outcome.problem->column >= 1 && outcome.problem->column <= expression.size() + 1,
                "a problem points inside the expression or at its end", describe);
        Require(!outcome.problem->what.empty(), "a problem says what it is", describe);
        Require(Printable(outcome.problem->what), "a problem's sentence is printable", describe);
        const QuotedText quoted = QuoteAround(expression, outcome.problem->column);
        Require(Printable(quoted.text), "the quoted expression is printable", describe);
        Require(CharacterCount(quoted.text) <= 62,
                "the quote is at most 60 characters and two marks", describe);
        Require(quoted.column >= 1 && quoted.column <= CharacterCount(quoted.text) + 1,
                "the quote holds the column it was cut around", describe);
        return 0;
    }
    // Holds a value here: the first check demands exactly one of the two, and the problem branch
    // has returned.
    const WrittenNumber& value = *outcome.value;
    Require(!value.digits.empty() && (value.sign == '+' || value.sign == '-'),
            "a value has a sign and a digit", describe);
    for (std::uint8_t d : value.digits) {
        Require(d < settings.radix, "every digit of a value is a digit of the radix", describe);
    }
    Require(value.digits.size() <= static_cast<std::size_t>(settings.digitLimit) + 1024,
            "a value has no more digits than a record can give", describe);
    // Evaluation depends on the text and the settings alone.
    const ExpressionOutcome again = EvaluateExpression(expression, settings);
    // again.value is tested first, so a second run that ends in a problem fails the check instead
    // of reading an empty optional.
    Require(again.value && again.value->digits == value.digits &&
                again.value->point == value.point && again.value->sign == value.sign,
            "the same expression gives the same number", describe);
    return 0;
}

}  // namespace ravune
