// A number as it is written, read into a record and written from one.
#include "calc/written_number.h"

#include <algorithm>

namespace ravune {

namespace {

std::uint8_t DigitOfCode(char c) {
    return static_cast<std::uint8_t>(static_cast<std::uint8_t>(c) - 48);
}

char CodeOfDigit(std::uint8_t digit) {
    return static_cast<char>(static_cast<std::uint8_t>(digit + 48));
}

}  // namespace

// Both directions run one plain loop on each side of the point, which the compiler vectorises.
WrittenNumber ReadTextForm(std::string_view text) {
    WrittenNumber number;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        number.sign = text[0];
        text.remove_prefix(1);
    }
    const std::size_t point = std::min(text.find('.'), text.size());
    const std::size_t after = point < text.size() ? point + 1 : text.size();
    number.digits.resize(point + (text.size() - after));
    std::uint8_t* out = number.digits.data();
    for (std::size_t i = 0; i < point; ++i) out[i] = DigitOfCode(text[i]);
    out += point;
    for (std::size_t i = after; i < text.size(); ++i) *out++ = DigitOfCode(text[i]);
    if (point < text.size()) number.point = point;
    return number;
}

std::string TextFormOf(const WrittenNumber& number) {
    const std::size_t count = number.digits.size();
    const std::size_t point = std::min(number.point.value_or(count), count);
    std::string text((number.sign != 0 ? 1 : 0) + count + (number.point ? 1 : 0), '.');
    char* out = text.data();
    if (number.sign != 0) *out++ = number.sign;
    const std::uint8_t* digits = number.digits.data();
    for (std::size_t i = 0; i < point; ++i) out[i] = CodeOfDigit(digits[i]);
    out += point + (number.point ? 1 : 0);  // past the '.' the text was made of
    for (std::size_t i = point; i < count; ++i) *out++ = CodeOfDigit(digits[i]);
    return text;
}

WrittenNumber CompleteWrittenNumber(WrittenNumber number) {
    if (!number.point) {
        number.point = number.digits.size();
        number.digits.push_back(0);
    }
    return number;
}

namespace {

// How many digits the reader takes in of `available` readable ones: the text form gives one
// position of the digit count to the sign (the point takes none), and no more than the largest
// digit limit is ever read.
std::int64_t DigitsRead(std::int64_t available, bool hasSign, std::int32_t digitLimit) {
    const std::int64_t limit = std::clamp<std::int64_t>(digitLimit, 0, kMaxDigitLimit);
    return std::clamp<std::int64_t>(std::min(available, limit - (hasSign ? 1 : 0)), 0,
                                    kMaxDigitLimit);
}

// Sets every field of the record of `read` digits with its point at `point`, leaving the digits
// to the caller. When an integer digit was cut (point > read) the record is the refusal and the
// answer false: there are no digits to write.
bool FrameRecord(RadixNumber& record, char sign, std::int64_t read, std::int64_t point) {
    if (point > read) {
        record = ZeroRecord(kOperandDoesNotFit);
        return false;
    }
    record.sign = sign == '-' ? '-' : '+';
    record.first = 0;
    record.overflow = kNoOverflow;
    if (read == 0) {  // no digit read: zero, with its sign
        record.digits[0] = 0;
        record.last = 0;
        record.point = 0;
        return false;
    }
    record.last = static_cast<std::int32_t>(read - 1);
    record.point = static_cast<std::int32_t>(point);
    return true;
}

}  // namespace

RadixNumber ParseWrittenNumber(const WrittenNumber& number, std::int32_t digitLimit) {
    // The reader runs over one character fewer than the text has, so without a point the last
    // digit stays unread.
    const auto count = static_cast<std::int64_t>(number.digits.size());
    const std::int64_t read =
        DigitsRead(number.point ? count : count - 1, number.sign != 0, digitLimit);
    const std::int64_t point = number.point ? static_cast<std::int64_t>(*number.point) : count;
    RadixNumber record;
    if (FrameRecord(record, number.sign, read, point)) {
        std::copy(number.digits.begin(), number.digits.begin() + read, record.digits);
    }
    return record;
}

bool ReadCompletedTextForm(std::string_view text, std::int32_t digitLimit, std::uint8_t radix,
                           RadixNumber& record) {
    char sign = 0;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        sign = text[0];
        text.remove_prefix(1);
    }
    const std::size_t pointAt = text.find('.');
    const bool hasPoint = pointAt != std::string_view::npos;
    // The digits before and after the point, each range checked and copied in one plain loop.
    const std::string_view before = text.substr(0, hasPoint ? pointAt : text.size());
    const std::string_view after = hasPoint ? text.substr(pointAt + 1) : std::string_view();
    std::uint8_t largest = 0;
    for (char c : before) largest = std::max(largest, DigitOfCode(c));
    for (char c : after) largest = std::max(largest, DigitOfCode(c));
    if (largest >= radix) return false;

    // A completed number has its point, and a 0 after it when the text has no point.
    const auto point = static_cast<std::int64_t>(before.size());
    const std::int64_t completedCount =
        point + (hasPoint ? static_cast<std::int64_t>(after.size()) : 1);
    const std::int64_t read = DigitsRead(completedCount, sign != 0, digitLimit);
    if (!FrameRecord(record, sign, read, point)) return true;
    // The whole integer part is read (FrameRecord refused the number otherwise), then as much
    // of the fraction as the digit count takes.
    const auto fromAfter = static_cast<std::size_t>(
        std::min<std::int64_t>(read - point, static_cast<std::int64_t>(after.size())));
    for (std::size_t i = 0; i < before.size(); ++i) record.digits[i] = DigitOfCode(before[i]);
    for (std::size_t i = 0; i < fromAfter; ++i) record.digits[point + i] = DigitOfCode(after[i]);
    if (!hasPoint && read > point) record.digits[point] = 0;  // the completed number's 0
    return true;
}

WrittenNumber WrittenResult(const RadixNumber& result, bool dropLast) {
    WrittenNumber number;
    number.sign = result.sign;
    const std::int32_t from = std::max(result.first, 0);
    const std::int32_t to = std::min(dropLast ? result.last - 1 : result.last, kDigitCapacity - 1);
    if (to >= from) number.digits.assign(result.digits + from, result.digits + to + 1);
    if (result.point >= from && result.point <= to) {
        number.point = static_cast<std::size_t>(result.point - from);
    }
    if (!dropLast) {
        const std::int32_t impliedZeros =
            std::min(result.point, kDigitCapacity) - std::max(result.last + 1, from);
        if (impliedZeros > 0) number.digits.insert(number.digits.end(), impliedZeros, 0);
    }
    return number;
}

WrittenNumber WrittenQuotient(const RadixNumber& quotient, bool cut) {
    const bool lastIsZero =
        quotient.last >= 0 && quotient.last < kDigitCapacity && quotient.digits[quotient.last] == 0;
    WrittenNumber number = WrittenResult(quotient, cut || lastIsZero);
    if (number.digits.empty()) number.digits.push_back(0);
    return number;
}

}  // namespace ravune
