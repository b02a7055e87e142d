// Numbers with a repeating part, read and written in every alphabet.
#include "calc/exact/repeating_number.h"

#include "calc/visible_text.h"

namespace ravune {

namespace {

// Columns count characters from 1 while find gives bytes from 0: the '(' of "0.(3)" is at byte 2
// and in column 3.
std::size_t ColumnOf(std::string_view text, std::size_t byte) {
    return 1 + CharacterCount(text.substr(0, byte));
}

RepeatingReading Problem(std::size_t column, std::string subject, std::string complaint) {
    RepeatingReading reading;
    reading.problem = NumberProblem{column, std::move(subject), std::move(complaint)};
    return reading;
}

}  // namespace

RepeatingReading ReadRepeatingNumber(std::string_view text, Alphabet alphabet, std::uint8_t radix) {
    // Checked before the text is looked at, so a number without a repeating part is turned down
    // here as well.
    if (alphabet == Alphabet::kTable && radix > kLargestTableRepeatingRadix) {
        return Problem(1, "The table alphabet",
                       "has ( and ) as digits from radix 249 on; --alphabet values writes every "
                       "radix");
    }
    const std::size_t open = text.find('(');
    RepeatingReading reading;
    // Without a '(' open is npos and substr takes the whole text, so a plain number is read here
    // too and leaves at the return below.
    NumberReading fixed = ReadAlphabetNumber(text.substr(0, open), alphabet, radix);
    if (fixed.problem) {
        reading.problem = std::move(fixed.problem);
        return reading;
    }
    reading.number.fixed = std::move(fixed.number);
    if (open == std::string_view::npos) return reading;

    const std::size_t openColumn = ColumnOf(text, open);
    if (!reading.number.fixed.point) {
        return Problem(openColumn, "The repeating part", "must follow the point");
    }
    const std::size_t close = text.find(')', open + 1);
    if (close == std::string_view::npos) {
        return Problem(openColumn, "The repeating part", "has no closing )");
    }
    const std::string_view inner = text.substr(open + 1, close - open - 1);
    if (inner.empty()) return Problem(openColumn, "The repeating part", "holds no digit");
    // ReadAlphabetNumber takes a sign and a point, as the fixed part needs, and only the digits of
    // its reading are kept below, so either one would be dropped silently if it were not ruled out
    // here.
    const bool signed_ = inner.front() == '+' || inner.front() == '-';
    const std::size_t point = inner.find('.');
    if (signed_ || point != std::string_view::npos) {
        // A sign is reported before a point. In "1.(2.3)" open is 2 and point is 1, so at is 4 and
        // the column 5.
        const std::size_t at = open + 1 + (signed_ ? 0 : point);
        return Problem(ColumnOf(text, at), "The character " + std::string(1, text[at]),
                       "cannot stand in a repeating part");
    }
    NumberReading repeating = ReadAlphabetNumber(inner, alphabet, radix);
    if (repeating.problem) {
        // The inner reading counts its columns from the character after '(', so a bad first digit
        // in "0.(x)" is at 1 + 3 = 4.
        repeating.problem->column += openColumn;
        reading.problem = std::move(repeating.problem);
        return reading;
    }
    reading.number.repeating = std::move(repeating.number.digits);
    if (close + 1 < text.size()) {
        const std::size_t end = CharacterEnd(text, close + 1);
        return Problem(ColumnOf(text, close + 1),
                       "The character " + std::string(text.substr(close + 1, end - close - 1)),
                       "follows the repeating part, which ends the number");
    }
    return reading;
}

std::string WriteRepeatingNumber(const RepeatingNumber& number, Alphabet alphabet) {
    std::string text = WriteNumber(number.fixed, alphabet);
    if (!number.repeating.empty()) {
        text += '(';
        // Written as a number of its own, without sign or point, so that the digits get the
        // alphabet's form and separators.
        text += WriteNumber(WrittenNumber{0, number.repeating, std::nullopt}, alphabet);
        text += ')';
    }
    if (number.cut) text += "...";
    return text;
}

}  // namespace ravune
