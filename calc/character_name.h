// How messages name one character of a text, so that a blank or another invisible character is
// never printed bare.
#pragma once

#include <string>
#include <string_view>

namespace ravune {

// "the blank", "the tab", "the invisible character U+200B" for a character that shows nothing
// (a control character, a space other than the blank, a zero-width or format character), and
// "the character X" for any other; `character` is one UTF-8 character, or one byte that is none.
std::string NameOfCharacter(std::string_view character);

// The same name with a capital letter, to begin a sentence with.
std::string CapitalNameOfCharacter(std::string_view character);

}  // namespace ravune
