// How the tests write a text form for a person: each code as the character the digit table
// documents for it, in UTF-8 (the program's EncodeUtf8). Kept apart from the table itself so
// that expected texts do not come from the code under test.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ravune {

// The documented visible character of a code: the control pictures U+2400..U+241F for 0..31
// and U+2421 for 127, ASCII for 32..126, Latin-1 for 161..255 but 173. The stand-ins of
// 128..160 and 173 are the table's own choice and come from it.
char32_t DocumentedVisible(std::uint8_t code);

// Every byte of a text form through DocumentedVisible, in UTF-8.
std::string VisibleUtf8(std::string_view bytes);

}  // namespace ravune
