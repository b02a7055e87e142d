// How messages show what a person typed: one character by its name, so that a blank or
// another invisible character is never printed bare, and a text as it shows on a terminal,
// nothing in it acting instead of showing, a long one quoted in part.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ravune {

// "the blank", "the tab", "the invisible character U+200B" for a character that shows nothing
// (a control character, a space other than the blank, a zero-width or format character), and
// "the character X" for any other; `character` is one UTF-8 character, or one byte that is none.
std::string NameOfCharacter(std::string_view character);

// The same name with a capital letter, to begin a sentence with.
std::string CapitalNameOfCharacter(std::string_view character);

// The characters of `text` (UTF-8, columns counted at the bytes that begin a character), each
// as itself or, where it would act instead of showing, as a visible stand-in in its place, one
// character for one so that the columns stay: the control pictures U+2400..U+241F for the
// controls 0..31 and U+2421 for 127; U+FFFD for the controls 128..159, the line and paragraph
// separators, the direction marks, embeddings, overrides and isolates, and each run of bytes
// that is no UTF-8 character.
std::string PrintableText(std::string_view text);

// A part of a text to quote, printable, and where the column it was cut around lies in it.
struct QuotedText {
    std::string text;
    std::size_t column;  // of the named character in `text`, from 1
};

// At most `width` characters of `text` around `column` (from 1; one past the end for the end
// itself), with "…" before and after where the text is cut; the whole text when it is no
// longer; PrintableText either way.
QuotedText QuoteAround(std::string_view text, std::size_t column, std::size_t width = 60);

}  // namespace ravune
