// Fuzz target: any bytes as a number with a repeating part, in every alphabet and radix,
// through the reader, the exact value, the expansion and the writer, and as an exact
// expression.
//
// Input: radix, alphabet (a byte modulo 3), then the text.
#include <string>

#include "calc/exact/exact_expression.h"
#include "calc/exact/exact_value.h"
#include "calc/visible_text.h"
#include "fuzz/fuzz_support.h"

namespace ravune {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const auto radix = static_cast<std::uint8_t>(input.Byte() % 254 + 2);
    static constexpr Alphabet kAlphabets[] = {Alphabet::kTable, Alphabet::kLetters,
                                              Alphabet::kValues};
    Alphabet alphabet = kAlphabets[input.Byte() % 3];
    if (alphabet == Alphabet::kLetters && radix > 36) alphabet = Alphabet::kValues;
    const std::string text(input.Rest());
    const auto describe = [&] {
        return "text of " + std::to_string(text.size()) + " bytes, radix " + std::to_string(radix) +
               ", alphabet " + std::string(NameOf(alphabet));
    };

    const RepeatingReading reading = ReadRepeatingNumber(text, alphabet, radix);
    if (reading.problem) {
        Require(reading.problem->column >= 1 && reading.problem->column <= CharacterCount(text) + 1,
                "a problem points inside the text or at its end", describe);
        Require(!reading.problem->subject.empty(), "a problem says what it is", describe);
    } else {
        const RepeatingNumber& number = reading.number;
        Require(!number.cut, "a number read is never cut", describe);
        Require(number.repeating.empty() || number.fixed.point.has_value(),
                "a repeating part stands after the point", describe);
        for (const auto* digits : {&number.fixed.digits, &number.repeating}) {
            for (std::uint8_t d : *digits) {
                Require(d < radix, "every digit read is a digit of the radix", describe);
            }
        }
        // The shortest expansion of a value is never longer than a text of it, but for a
        // carry into a new integer digit (".(9)" is 1).
        const BigRational value = ValueOf(number, radix);
        const auto written = ExpansionOf(value, radix, DigitCountOf(number) + 2);
        Require(written.has_value() && !written->cut,
                "the value is written whole in the digits its text has", describe);
        const std::string shown = WriteRepeatingNumber(*written, alphabet);
        const RepeatingReading back = ReadRepeatingNumber(shown, alphabet, radix);
        Require(!back.problem && ValueOf(back.number, radix) == value,
                "what is written reads back as the same value", describe);
        if (!written->repeating.empty()) {
            const auto part = RepeatingPartOf(value, radix);
            Require(part && part->length == written->repeating.size() &&
                        part->before == written->fixed.digits.size(),
                    "the repeating part measured is the one written", describe);
        }
        const auto again = ExpansionOf(value, radix, DigitCountOf(number) + 2);
        Require(WriteRepeatingNumber(*again, alphabet) == shown, "a value has one written form",
                describe);
    }

    // As an expression the same text gives a value or a problem, never both.
    const ExactExpressionOutcome outcome = EvaluateExactExpression(text, {radix, alphabet});
    Require(outcome.value.has_value() != outcome.problem.has_value(),
            "an exact expression gives a value or a problem", describe);
    if (outcome.problem) {
        Require(Printable(outcome.problem->what), "an exact expression's problem is printable",
                describe);
    }
    return 0;
}

}  // namespace ravune
