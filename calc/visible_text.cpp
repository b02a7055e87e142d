// The visible digit table: one visible character for each of the 256 character codes.
#include "calc/visible_text.h"

#include <array>
#include <cstring>

namespace ravune {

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

namespace {

// Writes the UTF-8 of c to out (room for 4 bytes) and returns its length.
int WriteUtf8(char32_t c, char* out) {
    if (c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = static_cast<char>(0xC0 | (c >> 6));
        out[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (c >> 12));
        out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (c >> 18));
    out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

// The UTF-8 of every code's visible character, made once.
struct VisibleUtf8 {
    char bytes[4];
    int length;
};
const std::array<VisibleUtf8, 256>& VisibleUtf8Table() {
    static const std::array<VisibleUtf8, 256> table = [] {
        std::array<VisibleUtf8, 256> made{};
        for (int code = 0; code < 256; ++code) {
            made[code].length =
                WriteUtf8(VisibleCharacter(static_cast<std::uint8_t>(code)), made[code].bytes);
        }
        return made;
    }();
    return table;
}

}  // namespace

std::string EncodeUtf8(char32_t c) {
    char bytes[4];
    return std::string(bytes, static_cast<std::size_t>(WriteUtf8(c, bytes)));
}

namespace {

// True when every byte is a printable ASCII character, which the table shows as itself.
bool AllPrintableAscii(std::string_view bytes) {
    // One flag for all, which the compiler keeps in byte lanes of whole vectors.
    unsigned char outside = 0;
    for (char byte : bytes)
        outside |= static_cast<unsigned char>(static_cast<unsigned char>(byte) - 32u) >= 95u;
    return outside == 0;
}

// The UTF-8 of every byte through the table.
std::string EncodeThroughTable(std::string_view bytes) {
    const auto& table = VisibleUtf8Table();
    std::size_t length = 0;
    for (char byte : bytes) length += table[static_cast<std::uint8_t>(byte)].length;
    // Three bytes of slack let every character be copied as four bytes.
    std::string out(length + 3, '\0');
    char* next = out.data();
    for (char byte : bytes) {
        const VisibleUtf8& character = table[static_cast<std::uint8_t>(byte)];
        std::memcpy(next, character.bytes, 4);
        next += character.length;
    }
    out.resize(length);
    return out;
}

}  // namespace

void MakeVisible(std::string& bytes) {
    if (!AllPrintableAscii(bytes)) bytes = EncodeThroughTable(bytes);
}

std::string ToVisibleText(std::string_view bytes) {
    return AllPrintableAscii(bytes) ? std::string(bytes) : EncodeThroughTable(bytes);
}

bool IsAscii(std::string_view text) {
    unsigned char bits = 0;
    for (char byte : text) bits |= static_cast<unsigned char>(byte);
    return bits < 0x80;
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

VisibleTextReading BytesOfVisibleText(std::string_view utf8) {
    VisibleTextReading reading;
    // ASCII reads as itself, raw control characters included.
    if (IsAscii(utf8)) {
        reading.bytes = utf8;
        return reading;
    }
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

}  // namespace ravune
