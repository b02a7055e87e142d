// The documented visible characters, written out for expected texts.
#include "visible_text.h"

#include "calc/digit_table.h"

std::string Utf8Of(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

char32_t DocumentedVisible(std::uint8_t code) {
    if (code < 32) return 0x2400 + code;
    if (code == 127) return 0x2421;
    if (code < 127) return code;
    if (code >= 161 && code != 173) return code;
    return VisibleCharacter(code);
}

std::string VisibleUtf8(std::string_view bytes) {
    std::string text;
    for (const char b : bytes) text += Utf8Of(DocumentedVisible(static_cast<std::uint8_t>(b)));
    return text;
}
