// The problems that both expression evaluators word alike.
#include "calc/expression_syntax.h"

#include "calc/character_names.h"
#include "calc/sentences.h"
#include "calc/visible_text.h"

namespace ravune {

OperatorCharacters OperatorCharactersOf(Alphabet alphabet, std::uint8_t radix) {
    const auto acts = [&](char32_t character) {
        if (alphabet != Alphabet::kTable) return true;
        const std::optional<std::uint8_t> code = CodeOfCharacter(character);
        return !code || static_cast<std::uint8_t>(*code - 48) >= radix;
    };
    return {acts(U'^'), acts(U'\u00D7'), acts(U'\u00F7'), acts(U'\u2212')};
}

ExpressionProblem NumberProblemAt(const Token& token, const NumberProblem& problem,
                                  std::uint8_t radix, Alphabet alphabet) {
    const std::size_t column = token.column + problem.column - 1;
    const std::string what =
        NumberProblemSentence(problem, "column " + std::to_string(column), radix, alphabet);
    // The sentence quotes the text, and the letters alphabet has no characters of its own past
    // Z, so that a radix above 36 lists control bytes among its digits.
    return ExpressionProblem{ExpressionProblem::Kind::kNumber, column, PrintableText(what)};
}

ExpressionProblem NoOperatorsProblem() {
    return ExpressionProblem{ExpressionProblem::Kind::kSyntax, 1,
                             "the table alphabet has no operators above radix 240"};
}

}  // namespace ravune
