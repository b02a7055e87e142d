// Alphabets: reading and writing the digits of a number as a person types and reads them.
#include "calc/alphabet.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdio>
#include <cstring>
#include <vector>

#include "calc/character_name.h"
#include "calc/digit_table.h"
#include "calc/utf8_text.h"

namespace ravune {

namespace {

constexpr int kLettersRadix = 36;

std::string Hex(char32_t character) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(character));
    return name;
}

std::string NotADigit(std::uint8_t radix) {
    return "is not a digit of radix " + std::to_string(radix);
}

// The sign, if any, ends at `begin`.
std::size_t ReadSign(std::string_view text, WrittenNumber& number) {
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        number.sign = text[0];
        return 1;
    }
    return 0;
}

void ReadTable(std::string_view text, std::uint8_t radix, NumberReading& reading) {
    // ASCII reads as itself, so its bytes are the text form.
    if (IsAscii(text)) return ReadRawNumberInto(text, radix, reading);
    reading = {};
    const VisibleTextReading bytes = BytesOfVisibleText(text);
    if (!bytes.ok()) {
        const std::size_t column = *bytes.badPosition + 1;
        if (bytes.malformed) {
            reading.problem = NumberProblem{column, "Malformed UTF-8", ""};
        } else {
            std::string subject = CapitalNameOfCharacter(EncodeUtf8(bytes.badCharacter));
            if (subject.starts_with("The character "))
                subject += " (" + Hex(bytes.badCharacter) + ")";
            reading.problem =
                NumberProblem{column, std::move(subject), "is not in the digit table"};
        }
        return;
    }
    ReadRawNumberInto(bytes.bytes, radix, reading);
}

constexpr std::optional<std::uint8_t> LetterValue(char c) {
    if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
    if (c >= 'A' && c <= 'Z') return static_cast<std::uint8_t>(c - 'A' + 10);
    if (c >= 'a' && c <= 'z') return static_cast<std::uint8_t>(c - 'a' + 10);
    return std::nullopt;
}

// The character at byte i of a UTF-8 text, whole, for a message.
std::string CharacterAt(std::string_view text, std::size_t i) {
    return std::string(text.substr(i, CharacterEnd(text, i) - i));
}

// The column (in characters, from 1) of byte i of a UTF-8 text.
std::size_t ColumnOf(std::string_view text, std::size_t i) {
    return 1 + CharacterCount(text.substr(0, i));
}

// The value of a byte as a letters digit, 255 for a byte that is none: by arithmetic and
// selection, not a table, so that a loop over a text runs on whole vectors.
constexpr std::uint8_t LetterValueOrNone(std::uint8_t byte) {
    const auto decimal = static_cast<std::uint8_t>(byte - '0');
    // Setting bit 5 makes upper-case letters lower-case and brings no other byte among them.
    const auto letter = static_cast<std::uint8_t>((byte | 0x20) - 'a');
    const auto lettered = static_cast<std::uint8_t>(letter < 26 ? letter + 10 : 255);
    return decimal < 10 ? decimal : lettered;
}

constexpr bool AgreesWithLetterValue() {
    for (int byte = 0; byte < 256; ++byte) {
        const auto value = LetterValue(static_cast<char>(byte));
        if (LetterValueOrNone(static_cast<std::uint8_t>(byte)) != (value ? *value : 255))
            return false;
    }
    return true;
}
static_assert(AgreesWithLetterValue());

// Starts a reading over, its digits' storage kept.
void ClearReading(NumberReading& reading) {
    reading.number.sign = 0;
    reading.number.digits.clear();
    reading.number.point.reset();
    reading.problem.reset();
}

void ReadLetters(std::string_view text, std::uint8_t radix, NumberReading& reading) {
    ClearReading(reading);
    WrittenNumber& number = reading.number;
    const std::size_t begin = ReadSign(text, number);
    // Every byte but the first '.' through the table in two plain loops, the largest value kept:
    // a valid number is read in that one sweep.
    const std::size_t point = text.find('.', begin);
    const std::size_t end = point == std::string_view::npos ? text.size() : point;
    number.digits.resize(text.size() - begin - (end < text.size() ? 1 : 0));
    std::uint8_t largest = 0;
    const auto readRun = [&largest](const char* from, std::size_t count, std::uint8_t* to) {
        for (std::size_t i = 0; i < count; ++i) {
            to[i] = LetterValueOrNone(static_cast<std::uint8_t>(from[i]));
            largest = std::max(largest, to[i]);
        }
    };
    readRun(text.data() + begin, end - begin, number.digits.data());
    if (end < text.size()) {
        readRun(text.data() + end + 1, text.size() - end - 1, number.digits.data() + (end - begin));
    }
    if (end < text.size()) number.point = end - begin;
    if (largest < radix) return;
    // Some byte is no digit of the radix: the first one is the problem.
    for (std::size_t i = begin; i < text.size(); ++i) {
        if (i == end) continue;
        const std::uint8_t value = LetterValueOrNone(static_cast<std::uint8_t>(text[i]));
        if (value >= radix) {
            reading.problem = NumberProblem{
                ColumnOf(text, i), CapitalNameOfCharacter(CharacterAt(text, i)), NotADigit(radix)};
            return;
        }
    }
}

bool IsDecimal(char c) { return c >= '0' && c <= '9'; }

// The character of each letters digit, 0-9 then A-Z.
constexpr char kLetterDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The character of a letters digit by arithmetic, which a loop runs on whole vectors.
constexpr char LetterOfDigit(std::uint8_t digit) {
    return static_cast<char>('0' + digit + (digit > 9 ? 'A' - '0' - 10 : 0));
}

constexpr bool AgreesWithLetterDigits() {
    for (std::uint8_t digit = 0; digit < kLettersRadix; ++digit) {
        if (LetterOfDigit(digit) != kLetterDigits[digit]) return false;
    }
    return true;
}
static_assert(AgreesWithLetterDigits());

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

// Digit values separated by ':', with at most one '.' between two runs of them: "1:23.4:5",
// ".30", "7.", "-0:1".
void ReadValues(std::string_view text, std::uint8_t radix, NumberReading& reading) {
    ClearReading(reading);
    WrittenNumber& number = reading.number;
    number.digits.reserve(text.size() / 2 + 1);  // each digit but the last takes a ':' or '.'
    std::size_t i = ReadSign(text, number);
    const auto fail = [&](std::string subject, std::string complaint) {
        reading.problem =
            NumberProblem{ColumnOf(text, i), std::move(subject), std::move(complaint)};
        return false;
    };
    // A run of values, or nothing when none starts here. It works on a local position, which
    // the digits it stores cannot alias, and hands it back to i where it stops.
    const char* const chars = text.data();
    const std::size_t size = text.size();
    const auto readRun = [&] {
        if (i == size || !IsDecimal(chars[i])) return true;
        std::size_t at = i;
        while (true) {
            const std::size_t start = at;
            unsigned value = 0;
            for (; at < size && IsDecimal(chars[at]); ++at) {
                value = std::min(value * 10 + static_cast<unsigned>(chars[at] - '0'), 1000u);
            }
            if (value >= radix) {
                const std::string written(text.substr(start, at - start));
                i = start;
                return fail("The digit value " + written, NotADigit(radix));
            }
            number.digits.push_back(static_cast<std::uint8_t>(value));
            i = at;
            if (at == size || chars[at] != ':') return true;
            i = ++at;
            if (at == size) return fail("The end of the text", "is where a digit value must stand");
            if (!IsDecimal(chars[at])) {
                return fail(CapitalNameOfCharacter(CharacterAt(text, at)),
                            "is where a digit value must stand");
            }
        }
    };
    if (!readRun()) return;
    if (i < text.size() && text[i] == '.') {
        number.point = number.digits.size();
        ++i;
        if (!readRun()) return;
    }
    if (i < text.size())
        fail(CapitalNameOfCharacter(CharacterAt(text, i)), "is not part of a number");
}

std::string TableDigit(std::uint8_t value) {
    if (value == 240) return "(space)";
    return EncodeUtf8(VisibleCharacter(static_cast<std::uint8_t>(CharacterOfDigit(value))));
}

}  // namespace

std::optional<Alphabet> AlphabetNamed(std::string_view name) {
    if (name == "table") return Alphabet::kTable;
    if (name == "letters") return Alphabet::kLetters;
    if (name == "values") return Alphabet::kValues;
    return std::nullopt;
}

void ReadRawNumberInto(std::string_view bytes, std::uint8_t radix, NumberReading& reading) {
    reading.problem.reset();
    ReadTextFormInto(bytes, reading.number);
    // The largest digit first, in one plain loop the compiler vectorises: a valid number needs
    // no more, and only a number with a bad digit is searched for where it stands.
    const std::vector<std::uint8_t>& digits = reading.number.digits;
    std::uint8_t largest = 0;
    for (const std::uint8_t d : digits) largest = std::max(largest, d);
    if (largest < radix) return;
    // Each byte is one character, so positions in the digits are columns of the text.
    const std::size_t first = reading.number.sign != 0 ? 1 : 0;
    for (std::size_t i = 0; i < reading.number.digits.size(); ++i) {
        if (reading.number.digits[i] < radix) continue;
        const std::size_t passedPoint = reading.number.point && *reading.number.point <= i ? 1 : 0;
        const std::size_t column = first + i + passedPoint + 1;
        const auto code = static_cast<std::uint8_t>(bytes[column - 1]);
        reading.problem = NumberProblem{
            column, CapitalNameOfCharacter(EncodeUtf8(VisibleCharacter(code))), NotADigit(radix)};
        break;
    }
}

NumberReading ReadRawNumber(std::string_view bytes, std::uint8_t radix) {
    NumberReading reading;
    ReadRawNumberInto(bytes, radix, reading);
    return reading;
}

std::string_view NameOf(Alphabet alphabet) {
    switch (alphabet) {
        case Alphabet::kTable:
            return "table";
        case Alphabet::kLetters:
            return "letters";
        case Alphabet::kValues:
            return "values";
    }
    return "table";
}

int LargestRadixOf(Alphabet alphabet) {
    return alphabet == Alphabet::kLetters ? kLettersRadix : 255;
}

void ReadAlphabetNumberInto(std::string_view text, Alphabet alphabet, std::uint8_t radix,
                            NumberReading& reading) {
    switch (alphabet) {
        case Alphabet::kTable:
            return ReadTable(text, radix, reading);
        case Alphabet::kLetters:
            return ReadLetters(text, radix, reading);
        case Alphabet::kValues:
            return ReadValues(text, radix, reading);
    }
}

NumberReading ReadAlphabetNumber(std::string_view text, Alphabet alphabet, std::uint8_t radix) {
    NumberReading reading;
    ReadAlphabetNumberInto(text, alphabet, radix, reading);
    return reading;
}

void WriteNumberInto(const WrittenNumber& number, Alphabet alphabet, std::string& text) {
    if (alphabet == Alphabet::kTable) {
        WriteTextFormInto(number, text);
        MakeVisible(text);
        return;
    }
    const bool values = alphabet == Alphabet::kValues;
    const std::size_t count = number.digits.size();
    const std::size_t point = number.point.value_or(count + 1);
    // Room for the sign, each digit's text with the mark in front of it and a trailing point;
    // the text is written through a pointer and cut to its length at the end.
    text.assign(2 + count * (values ? 4 : 1), '\0');
    char* out = text.data();
    if (number.sign != 0) *out++ = number.sign;
    if (!values) {
        // A character a digit through the table, in one plain loop on each side of the point.
        const auto letters = [&](std::size_t from, std::size_t to) {
            // Through local pointers, which no store of a character can change.
            const std::uint8_t* digits = number.digits.data() + from;
            char* at = out;
            for (std::size_t i = 0; i < to - from; ++i) {
                assert(digits[i] < kLettersRadix);
                at[i] = LetterOfDigit(digits[i]);
            }
            out += to - from;
        };
        letters(0, std::min(point, count));
        if (point <= count) *out++ = '.';
        letters(std::min(point, count), count);
        text.resize(static_cast<std::size_t>(out - text.data()));
        return;
    }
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
