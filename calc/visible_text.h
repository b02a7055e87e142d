// Visible text: the digit table, one visible character for each of the 256 byte codes, used
// wherever a text form is shown to a person or read from one; and the character boundaries of
// UTF-8 text, for the columns and characters that messages name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ravune {

// The visible character of a code: ASCII for 32..126, the control pictures U+2400..U+241F and
// U+2421 for 0..31 and 127, Latin-1 for 161..255 but 173, and distinct stand-ins for 128..160
// and 173.
char32_t VisibleCharacter(std::uint8_t code);

// The code a character stands for: every table character, and also the raw control characters
// (C0, DEL, C1), the no-break space and the soft hyphen themselves. Nothing for any other.
std::optional<std::uint8_t> CodeOfCharacter(char32_t character);

// UTF-8 of one character (no checks: any value up to U+10FFFF).
std::string EncodeUtf8(char32_t character);

// The UTF-8 text that shows each byte of a text form through the table.
std::string ToVisibleText(std::string_view bytes);
// The same in place: a text of printable ASCII, which the table shows as itself, is not copied.
void MakeVisible(std::string& bytes);

// What reading a visible UTF-8 text gives: the byte text, or where the reading stopped.
struct VisibleTextReading {
    std::string bytes;                       // the codes read, complete when ok()
    std::optional<std::size_t> badPosition;  // index, in characters, of the first unreadable one
    char32_t badCharacter = 0;               // that character (U+FFFD for malformed UTF-8)
    bool malformed = false;                  // the reading stopped at malformed UTF-8
    bool ok() const { return !badPosition.has_value(); }
};

// True when every byte is below 128: such a text reads through the table as its own bytes.
bool IsAscii(std::string_view text);

// Reads a UTF-8 text through the table. A character outside the table, or malformed UTF-8,
// stops the reading and is reported with its position.
VisibleTextReading BytesOfVisibleText(std::string_view utf8);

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
