// Reading a number: from the text form, and from a text in an alphabet as a person types it.
#include "calc/number_reading.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "calc/character_names.h"
#include "calc/visible_text.h"

namespace ravune {

namespace {

// What a sweep over a text form's digits finds besides them.
struct DigitSweep {
    std::uint8_t largest = 0;  // the largest digit value
    std::uint8_t bits = 0;     // every bit that some byte of the text has
};

// The text form's reading into `number`, whose digit storage is reused. Every byte after the
// sign goes through one plain loop, which the compiler vectorises, the first '.' with them;
// then the fraction moves back one place over it. That loop leaves every '.' out of the
// largest value, which only a later '.' (the digit 254) can be wrong for, and that is looked
// for on its own.
DigitSweep SweepTextFormInto(std::string_view text, std::uint8_t radix, WrittenNumber& number) {
    number.sign = 0;
    number.point.reset();
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        number.sign = text[0];
        text.remove_prefix(1);
    }
    const std::size_t size = text.size();
    const std::size_t point = std::min(text.find('.'), size);
    // Room for the 0 that completion writes after a number without a point.
    number.digits.reserve(size + 1);
    number.digits.resize(size);
    std::uint8_t* const out = number.digits.data();
    const char* const in = text.data();
    std::uint8_t largest = 0;
    std::uint8_t bits = 0;
    constexpr std::uint8_t kPointValue = DigitValueOf('.');
    for (std::size_t i = 0; i < size; ++i) {
        const auto byte = static_cast<std::uint8_t>(in[i]);
        const std::uint8_t value = DigitValueOf(static_cast<char>(byte));
        out[i] = value;
        // A '.' counts as 0: setting its bits from the comparison's all-ones mask keeps the
        // loop in byte lanes.
        const auto isPoint = static_cast<std::uint8_t>(-static_cast<int>(value == kPointValue));
        const auto counted = static_cast<std::uint8_t>(value & ~isPoint);
        largest = std::max(largest, counted);
        bits |= byte;
    }
    if (point < size) {
        std::memmove(out + point, out + point + 1, size - point - 1);
        number.digits.pop_back();
        number.point = point;
        if (largest < kPointValue && kPointValue >= radix &&
            text.find('.', point + 1) != std::string_view::npos) {
            largest = kPointValue;
        }
    }
    return DigitSweep{largest, bits};
}

void NameBadRawDigit(std::string_view bytes, std::uint8_t radix, NumberReading& reading);

// A text of ASCII alone read as its own bytes into `reading`, as ReadRawNumberInto does; false,
// with the digits left unspecified, for a text with any other byte.
bool ReadTextFormIfAscii(std::string_view text, std::uint8_t radix, NumberReading& reading) {
    const DigitSweep sweep = SweepTextFormInto(text, radix, reading.number);
    // The sign and the point are ASCII: the digits' bytes tell for the whole text.
    if (sweep.bits >= 0x80) return false;
    reading.problem.reset();
    if (sweep.largest >= radix) NameBadRawDigit(text, radix, reading);
    return true;
}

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
    // ASCII reads as itself, so its bytes are the text form: read in the same sweep that finds
    // out whether it is.
    if (ReadTextFormIfAscii(text, radix, reading)) return;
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

// Names the first digit of `reading` (read from `bytes`) at or above the radix as its problem.
void NameBadRawDigit(std::string_view bytes, std::uint8_t radix, NumberReading& reading) {
    // Each byte is one character, so positions in the digits are columns of the text.
    const std::size_t first = reading.number.sign != 0 ? 1 : 0;
    for (std::size_t i = 0; i < reading.number.digits.size(); ++i) {
        if (reading.number.digits[i] < radix) continue;
        const std::size_t passedPoint = reading.number.point && *reading.number.point <= i ? 1 : 0;
        const std::size_t column = first + i + passedPoint + 1;
        const auto code = static_cast<std::uint8_t>(bytes[column - 1]);
        reading.problem = NumberProblem{
            column, CapitalNameOfCharacter(EncodeUtf8(VisibleCharacter(code))), NotADigit(radix)};
        return;
    }
}

}  // namespace

WrittenNumber WrittenNumberOfTextForm(std::string_view text) {
    WrittenNumber number;
    SweepTextFormInto(text, 0, number);
    return number;
}

void ReadRawNumberInto(std::string_view bytes, std::uint8_t radix, NumberReading& reading) {
    reading.problem.reset();
    // The largest digit in the same sweep: a valid number needs no more, and only a number with
    // a bad digit is searched for where it stands.
    if (SweepTextFormInto(bytes, radix, reading.number).largest >= radix)
        NameBadRawDigit(bytes, radix, reading);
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

}  // namespace ravune
