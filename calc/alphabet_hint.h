// Operands written in another alphabet than the chosen one: the alphabet that reads an operand
// the chosen one refuses ("FF" in radix 16 reads as letters), and a digit-values text that the
// digit table reads as other digits ("1:23:45" in radix 60, where ':' is the table's 10).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/written_number.h"

namespace ravune {

// How a sentence names an alphabet: "digit table", "letters", "digit values".
std::string_view WordsOf(Alphabet alphabet);

// The first other alphabet (letters, digit values, the digit table, in that order) that writes
// every digit of the radix and reads the whole text (UTF-8) as a number of it; nothing when
// none does.
std::optional<Alphabet> AlphabetThatReads(std::string_view text, Alphabet chosen,
                                          std::uint8_t radix);

// For a text the digit table reads: the number as digit values write it ("1:23:45") when the
// text is a digit-values text of the radix (it holds a ':' and digit values read it whole);
// nothing otherwise.
std::optional<std::string> DigitValuesReadingOf(std::string_view text, std::uint8_t radix);

// "FF reads as letters: <choice>", the text printable and cut to about 40 characters, choice
// being how the front end has the user take that alphabet ("choose letters").
std::string OtherAlphabetSentence(std::string_view text, Alphabet readsAs, std::string_view choice);

// "A is read in the digit table, where ':' is the digit 10; digit values read it as 1:23:45",
// the values text cut to about `quoted` characters.
std::string TableReadingSentence(std::string_view operand, std::string_view valuesText,
                                 std::size_t quoted = 40);

}  // namespace ravune
