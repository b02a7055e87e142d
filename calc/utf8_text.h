// Character boundaries in UTF-8 text, for the columns and characters that messages name.
#pragma once

#include <cstddef>
#include <string_view>

namespace ravune {

// Whether a byte begins a character, that is, is no continuation byte.
inline bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// The characters of a text, each counted at the byte that begins it.
inline std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) count += StartsCharacter(c);
    return count;
}

// The index just past the character that begins at byte i (i < text.size()).
inline std::size_t CharacterEnd(std::string_view text, std::size_t i) {
    std::size_t end = i + 1;
    while (end < text.size() && !StartsCharacter(text[end])) ++end;
    return end;
}

}  // namespace ravune
