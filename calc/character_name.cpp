// Names of characters for messages.
#include "calc/character_name.h"

#include <cstdint>
#include <cstdio>

namespace ravune {

namespace {

// The code point of a UTF-8 character; a byte that begins none stands for itself.
std::uint32_t CodePointOf(std::string_view character) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(character[i]); };
    // Must precede byte(0), which needs at least one byte. The 0 returned counts as invisible, so
    // an empty text is named U+0000.
    if (character.empty()) return 0;
    const std::uint8_t lead = byte(0);
    std::size_t length = 1;
    std::uint32_t code = lead;
    // Testing the highest leads first lets each branch need only a lower bound, and the size tests
    // keep the loop below inside the text.
    if (lead >= 0xF0 && character.size() >= 4) {
        length = 4;
        code = lead & 0x07u;
    } else if (lead >= 0xE0 && character.size() >= 3) {
        length = 3;
        code = lead & 0x0Fu;
    } else if (lead >= 0xC0 && character.size() >= 2) {
        length = 2;
        code = lead & 0x1Fu;
    }
    if (length == 1) return lead;
    // Each following byte adds six bits: E2 80 8B starts as 2, becomes 0x80, then 0x200B.
    for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (byte(i) & 0x3Fu);
    return code;
}

bool ShowsNothing(std::uint32_t code) {
    // The blank, 0x20, is not covered here; NameOfCharacter has to catch it earlier.
    return code < 0x20 || (code >= 0x7F && code <= 0xA0) || code == 0xAD || code == 0x034F ||
           code == 0x061C || code == 0x1680 || code == 0x180E ||
           (code >= 0x2000 && code <= 0x200F) || (code >= 0x2028 && code <= 0x202F) ||
           (code >= 0x205F && code <= 0x206F) || code == 0x3000 || code == 0xFEFF;
}

}  // namespace

std::string NameOfCharacter(std::string_view character) {
    if (character == " ") return "the blank";
    // Must come before ShowsNothing, which would turn the tab into U+0009.
    if (character == "\t") return "the tab";
    const std::uint32_t code = CodePointOf(character);
    if (!ShowsNothing(code)) return "the character " + std::string(character);
    // CodePointOf yields at most 0x1FFFFF, so "U+", six digits and the terminator fit.
    char hex[16];
    std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(code));
    return std::string("the invisible character ") + hex;
}

std::string CapitalNameOfCharacter(std::string_view character) {
    std::string name = NameOfCharacter(character);
    // Works because every name NameOfCharacter returns begins with "the".
    name[0] = 'T';
    return name;
}

}  // namespace ravune
