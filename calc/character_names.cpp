// How messages show characters and texts.
#include "calc/character_names.h"

#include <cstdint>
#include <cstdio>
#include <optional>

#include "calc/visible_text.h"

namespace ravune {

namespace {

// The code point of a UTF-8 character; a byte that begins none stands for itself.
std::uint32_t CodePointOf(std::string_view character) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(character[i]); };
    if (character.empty()) return 0;
    const std::uint8_t lead = byte(0);
    std::size_t length = 1;
    std::uint32_t code = lead;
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
    for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (byte(i) & 0x3Fu);
    return code;
}

bool ShowsNothing(std::uint32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0xA0) || code == 0xAD || code == 0x034F ||
           code == 0x061C || code == 0x1680 || code == 0x180E ||
           (code >= 0x2000 && code <= 0x200F) || (code >= 0x2028 && code <= 0x202F) ||
           (code >= 0x205F && code <= 0x206F) || code == 0x3000 || code == 0xFEFF;
}

}  // namespace

std::string NameOfCharacter(std::string_view character) {
    if (character == " ") return "the blank";
    if (character == "\t") return "the tab";
    const std::uint32_t code = CodePointOf(character);
    if (!ShowsNothing(code)) return "the character " + std::string(character);
    char hex[16];
    std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(code));
    return std::string("the invisible character ") + hex;
}

std::string CapitalNameOfCharacter(std::string_view character) {
    std::string name = NameOfCharacter(character);
    name[0] = 'T';
    return name;
}

namespace {

constexpr char kEllipsis[] = "\xE2\x80\xA6";     // …
constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

// The code point of one character's bytes (its first byte and the continuation bytes after
// it), or nothing when they are no well-formed UTF-8.
std::optional<char32_t> DecodeCharacter(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t least = 0;
    if (lead < 0x80) return lead;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, least = 0x10000;
    }
    if (length == 0 || bytes.size() != length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        value = (value << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3F);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return std::nullopt;
    }
    return value;
}

bool ActsInsteadOfShowing(char32_t c) {
    return (c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029 || c == 0x200E || c == 0x200F ||
           c == 0x061C || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// Appends one character's bytes as they are shown.
void AppendPrintable(std::string_view bytes, std::string& to) {
    const std::optional<char32_t> c = DecodeCharacter(bytes);
    if (!c || ActsInsteadOfShowing(*c)) {
        to += kReplacement;
    } else if (*c < 0x20 || *c == 0x7F) {
        to += EncodeUtf8(VisibleCharacter(static_cast<std::uint8_t>(*c)));
    } else {
        to += bytes;
    }
}

// Appends the characters of bytes [from, to) of `text` printable; `from` begins a character
// or is 0. Returns how many characters it appended.
std::size_t AppendPrintable(std::string_view text, std::size_t from, std::size_t to,
                            std::string& out) {
    std::size_t shown = 0;
    std::size_t at = from;
    if (at < to && !StartsCharacter(text[at])) {
        // Continuation bytes at the very start belong to no character.
        while (at < to && !StartsCharacter(text[at])) ++at;
        out += kReplacement;
        ++shown;
    }
    while (at < to) {
        const std::size_t end = CharacterEnd(text, at);
        AppendPrintable(text.substr(at, end - at), out);
        ++shown;
        at = end;
    }
    return shown;
}

}  // namespace

std::string PrintableText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    AppendPrintable(text, 0, text.size(), shown);
    return shown;
}

QuotedText QuoteAround(std::string_view text, std::size_t column, std::size_t width) {
    // The byte of the named character, or the end.
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size(); ++at) {
        if (StartsCharacter(text[at]) && ++seen == column) break;
    }
    // Up to half the width before it, the rest after it.
    std::size_t from = at;
    for (std::size_t before = 0; from > 0 && before < width / 2;) {
        --from;
        if (StartsCharacter(text[from])) ++before;
    }
    while (from > 0 && !StartsCharacter(text[from])) --from;
    std::size_t to = at;
    std::size_t taken = CharacterCount(text.substr(from, at - from));
    for (; to < text.size() && taken < width; ++taken) to = CharacterEnd(text, to);
    // Room left at the end goes to the start.
    for (; from > 0 && taken < width; ++taken) {
        do --from;
        while (from > 0 && !StartsCharacter(text[from]));
    }
    QuotedText quoted;
    if (from > 0) quoted.text += kEllipsis;
    const std::size_t before = AppendPrintable(text, from, at, quoted.text);
    quoted.column = (from > 0 ? 1 : 0) + before + 1;
    AppendPrintable(text, at, to, quoted.text);
    if (to < text.size()) quoted.text += kEllipsis;
    return quoted;
}

}  // namespace ravune
