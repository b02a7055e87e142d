// Naming the alphabet an operand is written in.
#include "calc/alphabet_hint.h"

#include "calc/character_names.h"
#include "calc/number_reading.h"
#include "calc/number_writing.h"

namespace ravune {
namespace {

// Finds which other alphabet an operand may be written in and words the messages about it. The two
// lookups run the real number reader over the whole text, so a hint names only an alphabet that
// accepts it. The sentence builders just format what the lookups found, and nothing is kept
// between calls.
constexpr std::size_t kQuotedCharacters = 40;

bool Reads(std::string_view text, Alphabet alphabet, std::uint8_t radix) {
    // Must come first, since the reader leaves a radix the alphabet cannot write to its caller:
    // radix 60 rules out letters, which stop at 36.
    if (radix > LargestRadixOf(alphabet)) return false;
    return !ReadAlphabetNumber(text, alphabet, radix).problem.has_value();
}

}  // namespace

std::string_view WordsOf(Alphabet alphabet) {
    switch (alphabet) {
        case Alphabet::kTable:
            return "digit table";
        case Alphabet::kLetters:
            return "letters";
        case Alphabet::kValues:
            return "digit values";
    }
    return {};
}

std::optional<Alphabet> AlphabetThatReads(std::string_view text, Alphabet chosen,
                                          std::uint8_t radix) {
    for (const Alphabet other : {Alphabet::kLetters, Alphabet::kValues, Alphabet::kTable}) {
        // Several alphabets may read the same text, so the order of the list decides which is
        // named.
        if (other != chosen && Reads(text, other, radix)) return other;
    }
    return std::nullopt;
}

std::optional<std::string> DigitValuesReadingOf(std::string_view text, std::uint8_t radix) {
    // Without a ':' a plain "7" would pass as digit values too and earn a needless note.
    if (text.find(':') == std::string_view::npos) return std::nullopt;
    const NumberReading values = ReadAlphabetNumber(text, Alphabet::kValues, radix);
    if (values.problem) return std::nullopt;
    return WriteNumber(values.number, Alphabet::kValues);
}

std::string OtherAlphabetSentence(std::string_view text, Alphabet readsAs,
                                  std::string_view choice) {
    const std::string shown = QuoteAround(text, 1, kQuotedCharacters).text;
    const std::string_view how = readsAs == Alphabet::kTable ? " reads in the " : " reads as ";
    return shown + std::string(how) + std::string(WordsOf(readsAs)) + ": " + std::string(choice);
}

std::string TableReadingSentence(std::string_view operand, std::string_view valuesText,
                                 std::size_t quoted) {
    std::string subject(operand);
    // Capitalises an ASCII first letter to open the sentence: "the number" becomes "The number",
    // "A" stays.
    if (!subject.empty() && subject[0] >= 'a' && subject[0] <= 'z') subject[0] -= 'a' - 'A';
    return subject +
           " is read in the digit table, where ':' is the digit 10; digit values read it as " +
           QuoteAround(valuesText, 1, quoted).text;
}

}  // namespace ravune
