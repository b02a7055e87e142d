// The documented visible characters, written out for expected texts.
#include "visible_text.h"

#include "calc/visible_text.h"

namespace ravune {

char32_t DocumentedVisible(std::uint8_t code) {
    if (code < 32) return 0x2400 + code;
    if (code == 127) return 0x2421;
    if (code < 127) return code;
    if (code >= 161 && code != 173) return code;
    return VisibleCharacter(code);
}

std::string VisibleUtf8(std::string_view bytes) {
    std::string text;
    for (const char b : bytes) text += EncodeUtf8(DocumentedVisible(static_cast<std::uint8_t>(b)));
    return text;
}

}  // namespace ravune
