// Writing a number: as its text form, and in an alphabet for a person to read.
#include "calc/number_writing.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>

#include "calc/visible_text.h"

namespace ravune {

namespace {

// The sign, each digit through `characterOf` and the point into `text`, whose storage is
// reused: the text is sized once (a reused text is not filled first) and written through a
// pointer in one plain loop on each side of the point, which the compiler vectorises. A point
// past the last digit is written after it when `pointPastEnd` is set, and left out otherwise.
// With kChecksPrintable, returns whether some digit's character is outside printable ASCII
// (a check that costs the loop a third of its speed, so only the table asks for it).
template <bool kChecksPrintable, typename CharacterOf>
bool WriteDigitsInto(const WrittenNumber& number, CharacterOf characterOf, bool pointPastEnd,
                     std::string& text) {
    const std::size_t count = number.digits.size();
    const std::size_t point = std::min(number.point.value_or(count), count);
    const bool writesPoint = number.point && (pointPastEnd || *number.point <= count);
    text.resize((number.sign != 0 ? 1 : 0) + count + (writesPoint ? 1 : 0));
    char* out = text.data();
    if (number.sign != 0) *out++ = number.sign;
    // Through local pointers, which no store of a character can change.
    const auto run = [characterOf](const std::uint8_t* digits, std::size_t length, char* to) {
        std::uint8_t outside = 0;
        for (std::size_t i = 0; i < length; ++i) {
            const char c = characterOf(digits[i]);
            to[i] = c;
            if constexpr (kChecksPrintable) {
                outside |= static_cast<std::uint8_t>(static_cast<std::uint8_t>(c) - 32u) >= 95u;
            }
        }
        return outside;
    };
    const std::uint8_t outside =
        run(number.digits.data(), point, out) |
        run(number.digits.data() + point, count - point, out + point + (writesPoint ? 1 : 0));
    if (writesPoint) out[point] = '.';
    return outside != 0;
}

struct TextFormCharacter {
    char operator()(std::uint8_t digit) const { return CharacterOfDigit(digit); }
};

}  // namespace

void WriteTextFormInto(const WrittenNumber& number, std::string& text) {
    WriteDigitsInto<false>(number, TextFormCharacter{}, true, text);
}

std::string TextFormOf(const WrittenNumber& number) {
    std::string text;
    WriteTextFormInto(number, text);
    return text;
}

namespace {

// The character of each letters digit, 0-9 then A-Z.
constexpr char kLetterDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The character of a letters digit by arithmetic, which a loop runs on whole vectors.
constexpr char LetterOfDigit(std::uint8_t digit) {
    return static_cast<char>('0' + digit + (digit > 9 ? 'A' - '0' - 10 : 0));
}

constexpr bool AgreesWithLetterDigits() {
    for (std::uint8_t digit = 0; digit < LargestRadixOf(Alphabet::kLetters); ++digit) {
        if (LetterOfDigit(digit) != kLetterDigits[digit]) return false;
    }
    return true;
}
static_assert(AgreesWithLetterDigits());

struct LetterCharacter {
    char operator()(std::uint8_t digit) const {
        assert(digit < LargestRadixOf(Alphabet::kLetters));
        return LetterOfDigit(digit);
    }
};

// The decimal text of each digit value, so that writing a digit is a copy, not a conversion.
struct DecimalValue {
    char characters[3];
    std::uint8_t length;
};
constexpr std::array<DecimalValue, 256> kDecimalValues = [] {
    std::array<DecimalValue, 256> table{};
    for (int value = 0; value < 256; ++value) {
        DecimalValue& written = table[static_cast<std::size_t>(value)];
        int length = 0;
        if (value >= 100) written.characters[length++] = static_cast<char>('0' + value / 100);
        if (value >= 10) written.characters[length++] = static_cast<char>('0' + value / 10 % 10);
        written.characters[length++] = static_cast<char>('0' + value % 10);
        written.length = static_cast<std::uint8_t>(length);
    }
    return table;
}();

std::string TableDigit(std::uint8_t value) {
    if (value == 240) return "(space)";
    return EncodeUtf8(VisibleCharacter(static_cast<std::uint8_t>(CharacterOfDigit(value))));
}

}  // namespace

void WriteNumberInto(const WrittenNumber& number, Alphabet alphabet, std::string& text) {
    if (alphabet == Alphabet::kTable) {
        // Printable ASCII shows as itself: only a text with another byte goes through the table.
        if (WriteDigitsInto<true>(number, TextFormCharacter{}, true, text)) MakeVisible(text);
        return;
    }
    if (alphabet == Alphabet::kLetters) {
        WriteDigitsInto<false>(number, LetterCharacter{}, false, text);
        return;
    }
    const std::size_t count = number.digits.size();
    const std::size_t point = number.point.value_or(count + 1);
    // Room for the sign, each digit's text with the mark in front of it and a trailing point;
    // the text is written through a pointer and cut to its length at the end.
    text.assign(2 + count * 4, '\0');
    char* out = text.data();
    if (number.sign != 0) *out++ = number.sign;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t d = number.digits[i];
        if (i == point) {
            *out++ = '.';
        } else if (i > 0) {
            *out++ = ':';
        }
        const DecimalValue& written = kDecimalValues[d];
        std::memcpy(out, written.characters, sizeof written.characters);
        out += written.length;
    }
    if (point == count) *out++ = '.';
    text.resize(static_cast<std::size_t>(out - text.data()));
}

std::string WriteNumber(const WrittenNumber& number, Alphabet alphabet) {
    std::string text;
    WriteNumberInto(number, alphabet, text);
    return text;
}

std::string DigitsOfRadixText(std::uint8_t radix, Alphabet alphabet) {
    if (alphabet == Alphabet::kValues) return "0 to " + std::to_string(radix - 1);
    const auto digit = [alphabet](std::uint8_t value) {
        if (alphabet == Alphabet::kTable) return TableDigit(value);
        return std::string(1, static_cast<char>(value < 10 ? '0' + value : 'A' + (value - 10)));
    };
    std::string text;
    const int shownInFull = radix <= 40 ? radix : 16;
    for (int value = 0; value < shownInFull; ++value) {
        if (value > 0) text += ' ';
        text += digit(static_cast<std::uint8_t>(value));
    }
    if (shownInFull < radix) {
        text += " …";
        for (int value = radix - 3; value < radix; ++value) {
            text +=
                ' ' + digit(static_cast<std::uint8_t>(value)) + " (" + std::to_string(value) + ")";
        }
    }
    return text;
}

}  // namespace ravune
