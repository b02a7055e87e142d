// The visible digit table: one visible character for each of the 256 character codes.
#include "calc/digit_table.h"

#include <array>

namespace {

// Stand-ins for 128..160: Windows-1252's printable characters where it has one, and otherwise
// letters that no other code shows (Ő ő Ű ű Ł), then a visible mark for the no-break space.
constexpr std::array<char32_t, 33> kHighStandIns = {
    0x20AC, 0x0150, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 128..135
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x0151, 0x017D, 0x0170,  // 136..143
    0x0171, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 144..151
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x0141, 0x017E, 0x0178,  // 152..159
    0x237D,                                                          // 160, no-break space
};
constexpr char32_t kSoftHyphenStandIn = 0x2010;  // 173

}  // namespace

char32_t VisibleCharacter(std::uint8_t code) {
    if (code < 32) return 0x2400 + code;
    if (code == 127) return 0x2421;
    if (code >= 128 && code <= 160) return kHighStandIns[code - 128];
    if (code == 173) return kSoftHyphenStandIn;
    return code;
}

std::optional<std::uint8_t> CodeOfCharacter(char32_t character) {
    if (character <= 0xFF) return static_cast<std::uint8_t>(character);  // raw text reads as itself
    if (character >= 0x2400 && character < 0x2420)
        return static_cast<std::uint8_t>(character - 0x2400);
    if (character == 0x2421) return 127;
    if (character == kSoftHyphenStandIn) return 173;
    for (std::size_t i = 0; i < kHighStandIns.size(); ++i) {
        if (kHighStandIns[i] == character) return static_cast<std::uint8_t>(128 + i);
    }
    return std::nullopt;
}

std::string EncodeUtf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string ToVisibleText(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char byte : bytes) out += EncodeUtf8(VisibleCharacter(static_cast<std::uint8_t>(byte)));
    return out;
}

namespace {

// Decodes one UTF-8 character at text[i] and moves i past it. Nothing for malformed input (a
// stray or missing continuation byte, an overlong form, a surrogate).
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    const int extra = (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : 0;
    if (extra == 0) return std::nullopt;
    char32_t c = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            return std::nullopt;
        }
        c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    return c;
}

}  // namespace

VisibleTextReading ReadVisibleText(std::string_view utf8) {
    VisibleTextReading reading;
    std::size_t position = 0;
    for (std::size_t i = 0; i < utf8.size(); ++position) {
        const std::optional<char32_t> c = DecodeUtf8(utf8, i);
        const auto code = c ? CodeOfCharacter(*c) : std::nullopt;
        if (!code) {
            reading.badPosition = position;
            reading.badCharacter = c.value_or(0xFFFD);
            reading.malformed = !c;
            return reading;
        }
        reading.bytes += static_cast<char>(*code);
    }
    return reading;
}
