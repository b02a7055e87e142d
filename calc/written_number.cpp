// A number as it is written, read into a record and written from one.
#include "calc/written_number.h"

#include <algorithm>
#include <span>

namespace ravune {

namespace {

// The cast back to one byte makes the subtraction wrap, so codes below 48 become the high digits:
// '/' (47) gives 255 and a blank (32) gives 240. Every byte maps to some digit, so a range check
// is the caller's business.
std::uint8_t DigitOfCode(char c) {
    return static_cast<std::uint8_t>(static_cast<std::uint8_t>(c) - 48);
}

// Undoes DigitOfCode for every value, by the same wrap: digit 217 gives 265, which is stored as
// code 9, a tab.
char CodeOfDigit(std::uint8_t digit) {
    return static_cast<char>(static_cast<std::uint8_t>(digit + 48));
}

}  // namespace

// Both directions run one plain loop on each side of the point, which the compiler vectorises.
void ReadTextFormInto(std::string_view text, WrittenNumber& number) {
    // The record may hold the previous number, so its sign and point are cleared here; the digits
    // are all overwritten below.
    number.sign = 0;
    number.point.reset();
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        number.sign = text[0];
        text.remove_prefix(1);
    }
    // Without a '.', find gives npos and min turns it into the text's size, so all digits fall
    // before the point and the second loop runs over nothing. For "12.5", point is 2, after is 3
    // and the digits number 2 + 1.
    const std::size_t point = std::min(text.find('.'), text.size());
    const std::size_t after = point < text.size() ? point + 1 : text.size();
    // The resize must come before data() is taken, since growing may move the storage.
    number.digits.resize(point + (text.size() - after));
    std::uint8_t* out = number.digits.data();
    for (std::size_t i = 0; i < point; ++i) out[i] = DigitOfCode(text[i]);
    out += point;
    for (std::size_t i = after; i < text.size(); ++i) *out++ = DigitOfCode(text[i]);
    // With the sign already removed, the position of the '.' equals the number of digits before
    // it: "-12.5" gives 2.
    if (point < text.size()) number.point = point;
}

WrittenNumber WrittenNumberOfTextForm(std::string_view text) {
    WrittenNumber number;
    ReadTextFormInto(text, number);
    return number;
}

void WriteTextFormInto(const WrittenNumber& number, std::string& text) {
    const std::size_t count = number.digits.size();
    // A missing point counts as one after the last digit, and a point past the digits is pulled
    // back to their end, so neither loop reads beyond the vector.
    const std::size_t point = std::min(number.point.value_or(count), count);
    // The text gets its final length at once, filled with '.', and the loops overwrite every place
    // but the point's. Digits 1, 2, 5 with point 2 start as "...." and end as "12.5".
    text.assign((number.sign != 0 ? 1 : 0) + count + (number.point ? 1 : 0), '.');
    char* out = text.data();
    if (number.sign != 0) *out++ = number.sign;
    const std::uint8_t* digits = number.digits.data();
    for (std::size_t i = 0; i < point; ++i) out[i] = CodeOfDigit(digits[i]);
    out += point + (number.point ? 1 : 0);  // past the '.' the text was made of
    for (std::size_t i = point; i < count; ++i) *out++ = CodeOfDigit(digits[i]);
}

std::string TextFormOf(const WrittenNumber& number) {
    std::string text;
    WriteTextFormInto(number, text);
    return text;
}

// "12" becomes the digits 1, 2, 0 with point 2, and an empty number becomes ".0". A number that
// has its point comes back unchanged, even "12." with nothing after it.
WrittenNumber CompleteWrittenNumber(WrittenNumber number) {
    if (!number.point) {
        number.point = number.digits.size();
        number.digits.push_back(0);
    }
    return number;
}

namespace {

// The reading shared by written numbers and text forms. `before` and `after` hold the digits on
// each side of the point, read through `valueOf`; `completedZero` stands for the 0 that
// completion writes after a number without a point, which is never stored.
template <typename Digits, typename ValueOf>
void ReadParts(char sign, Digits before, Digits after, bool completedZero, std::int32_t digitLimit,
               ValueOf valueOf, RadixNumber& record, std::int64_t& digits,
               std::int64_t& integerDigits, bool& cut) {
    // Only zeros in front of the integer part are skipped. Zeros right after the point hold
    // positions, so "0.05" has no integer digit but two digit positions.
    std::size_t lead = 0;
    while (lead < before.size() && valueOf(before[lead]) == 0) ++lead;
    const auto integer = static_cast<std::int64_t>(before.size() - lead);
    std::int64_t lastNonzero = static_cast<std::int64_t>(after.size()) - 1;
    while (lastNonzero >= 0 && valueOf(after[static_cast<std::size_t>(lastNonzero)]) == 0) {
        --lastNonzero;
    }
    // lastNonzero is an index into the fraction, or -1 when the fraction has no nonzero digit, so
    // adding 1 gives the positions it fills. "012.340" has integer 2 and lastNonzero 1, hence 4
    // digits.
    digits = integer + lastNonzero + 1;
    integerDigits = integer;
    cut = false;

    const std::int64_t limit = std::clamp<std::int64_t>(digitLimit, 0, kMaxDigitLimit);
    // The integer part is taken whole or refused, never cut. The counts are already set here, so
    // they describe a refused operand too, and cut stays false.
    if (integer > limit) {
        record = ZeroRecord(kOperandDoesNotFit);
        return;
    }
    // The completed 0 takes a position like a written one: "12" with a limit of 3 is stored as 1,
    // 2, 0, but with a limit of 2 as 1, 2.
    const auto written = static_cast<std::int64_t>(after.size()) + (completedZero ? 1 : 0);
    const std::int64_t count = std::min(integer + written, limit);
    record.sign = sign == '-' ? '-' : '+';
    record.first = 0;
    record.overflow = kNoOverflow;
    // Going on with a count of 0 would set last to -1, so zero is stored as a span of one digit.
    if (count == 0) {  // no digit read: zero, with its sign
        record.digits[0] = 0;
        record.last = 0;
        record.point = 0;
        return;
    }
    record.last = static_cast<std::int32_t>(count - 1);
    // Because first is 0, the integer digit count is also the index of the first fraction digit.
    // When the count ends with the integer part, point is last + 1. From here count is at least
    // integer, so count - integer cannot be negative.
    record.point = static_cast<std::int32_t>(integer);
    // The integer part from its first nonzero digit, then as much of the fraction as the count
    // takes, each in one plain loop.
    const auto fromAfter = static_cast<std::size_t>(
        std::min<std::int64_t>(count - integer, static_cast<std::int64_t>(after.size())));
    std::uint8_t* out = record.digits;
    for (std::size_t i = lead; i < before.size(); ++i) *out++ = valueOf(before[i]);
    for (std::size_t i = 0; i < fromAfter; ++i) *out++ = valueOf(after[i]);
    if (count - integer > static_cast<std::int64_t>(fromAfter)) *out = 0;  // the completed 0
    // fromAfter fraction digits were copied, so a nonzero digit at that index or later was lost.
    // "1.2500" cut to 3 positions copies two of them and loses only zeros; cut to 2 it loses the
    // 5.
    cut = lastNonzero >= static_cast<std::int64_t>(fromAfter);
}

std::uint8_t SameValue(std::uint8_t digit) { return digit; }

}  // namespace

OperandRecord ReadToDigitCount(const WrittenNumber& number, std::int32_t digitLimit) {
    OperandRecord read;
    const std::span<const std::uint8_t> digits(number.digits);
    if (!number.point) {
        // Not completed: only the number without any digit reads, as zero with its sign.
        ReadParts(number.sign, digits.first(0), digits.first(0), false, digitLimit, SameValue,
                  read.record, read.digits, read.integerDigits, read.cut);
        // Replaces only the record; the counts remain those of the empty operand read above, both
        // 0.
        if (!digits.empty()) read.record = ZeroRecord(kOperandDoesNotFit);
        return read;
    }
    // A point beyond the digits would make first() and subspan() undefined, so it is held to their
    // number.
    const std::size_t point = std::min(*number.point, digits.size());
    ReadParts(number.sign, digits.first(point), digits.subspan(point), false, digitLimit, SameValue,
              read.record, read.digits, read.integerDigits, read.cut);
    return read;
}

OperandRecord ReadTextFormToDigitCount(std::string_view text, std::int32_t digitLimit) {
    OperandRecord read;
    char sign = 0;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        sign = text[0];
        text.remove_prefix(1);
    }
    const std::size_t pointAt = text.find('.');
    if (pointAt == std::string_view::npos) {
        // Not completed: only the number without any digit reads, as zero with its sign.
        ReadParts(sign, std::string_view(), std::string_view(), false, digitLimit, DigitOfCode,
                  read.record, read.digits, read.integerDigits, read.cut);
        if (!text.empty()) read.record = ZeroRecord(kOperandDoesNotFit);
        return read;
    }
    ReadParts(sign, text.substr(0, pointAt), text.substr(pointAt + 1), false, digitLimit,
              DigitOfCode, read.record, read.digits, read.integerDigits, read.cut);
    return read;
}

bool ParseOperandTextInRadix(std::string_view text, std::int32_t digitLimit, std::uint8_t radix,
                             RadixNumber& record) {
    char sign = 0;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        sign = text[0];
        text.remove_prefix(1);
    }
    const std::size_t pointAt = text.find('.');
    const bool hasPoint = pointAt != std::string_view::npos;
    const std::string_view before = text.substr(0, hasPoint ? pointAt : text.size());
    const std::string_view after = hasPoint ? text.substr(pointAt + 1) : std::string_view();
    // Every digit is checked before anything is written to the record, including leading zeros and
    // digits the limit would cut. In radix 10, "1.2:" is refused for ':' (digit 10) whatever the
    // limit.
    std::uint8_t largest = 0;
    for (char c : before) largest = std::max(largest, DigitOfCode(c));
    for (char c : after) largest = std::max(largest, DigitOfCode(c));
    if (largest >= radix) return false;
    std::int64_t digits = 0;
    std::int64_t integerDigits = 0;
    bool cut = false;
    ReadParts(sign, before, after, !hasPoint, digitLimit, DigitOfCode, record, digits,
              integerDigits, cut);
    // True means only that the digits belong to the radix; an integer part that is too long still
    // returns true, with kOperandDoesNotFit in the record.
    return true;
}

void WriteResultInto(const RadixNumber& result, bool dropLast, WrittenNumber& number) {
    number.sign = result.sign;
    number.digits.clear();
    number.point.reset();
    const std::int32_t from = std::max(result.first, 0);
    // Both ends are clamped to the digit array, so the copy below stays inside it. An empty span
    // leaves no digits.
    const std::int32_t to = std::min(dropLast ? result.last - 1 : result.last, kDigitCapacity - 1);
    if (to >= from) number.digits.assign(result.digits + from, result.digits + to + 1);
    // A point outside the digits written is left out. Digits 1, 2, 0 with point 2 and last 2 read
    // "12.0", but with dropLast the span ends at index 1 and the text is "12".
    if (result.point >= from && result.point <= to) {
        number.point = static_cast<std::size_t>(result.point - from);
    }
    if (!dropLast) {
        // The positions run from last + 1 to point - 1: a single digit 5 at index 0 with point 3
        // gets two zeros and reads 500.
        const std::int32_t impliedZeros =
            std::min(result.point, kDigitCapacity) - std::max(result.last + 1, from);
        if (impliedZeros > 0) number.digits.insert(number.digits.end(), impliedZeros, 0);
    }
}

void WriteQuotientInto(const RadixNumber& quotient, bool cut, WrittenNumber& number) {
    // The index is tested before the digit is read, since last comes from the record. One digit at
    // most is dropped, even when the quotient is cut and also ends in 0.
    const bool lastIsZero =
        quotient.last >= 0 && quotient.last < kDigitCapacity && quotient.digits[quotient.last] == 0;
    WriteResultInto(quotient, cut || lastIsZero, number);
    // Dropping the only digit would leave nothing to show; the quotient 0 loses its digit above
    // and gets it back here, with no point.
    if (number.digits.empty()) number.digits.push_back(0);
}

WrittenNumber WrittenResult(const RadixNumber& result, bool dropLast) {
    WrittenNumber number;
    WriteResultInto(result, dropLast, number);
    return number;
}

WrittenNumber WrittenQuotient(const RadixNumber& quotient, bool cut) {
    WrittenNumber number;
    WriteQuotientInto(quotient, cut, number);
    return number;
}

}  // namespace ravune
