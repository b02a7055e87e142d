// A number as it is written, read into a record and written from one.
#include "calc/written_number.h"

#include <algorithm>

namespace {

std::uint8_t DigitOfCode(char c) {
    return static_cast<std::uint8_t>(static_cast<std::uint8_t>(c) - 48);
}

char CodeOfDigit(std::uint8_t digit) { return static_cast<char>(static_cast<std::uint8_t>(digit + 48)); }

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

RadixNumber ParseWrittenNumber(const WrittenNumber& number, std::int32_t digitLimit) {
    // The text form takes one position for the sign and one for the point; the reader runs over
    // one character fewer than the text has, so without a point the last digit stays unread.
    const std::int64_t signWidth = number.sign != 0 ? 1 : 0;
    const std::int64_t limit = std::clamp<std::int64_t>(digitLimit, 0, kMaxDigitLimit);
    const auto count = static_cast<std::int64_t>(number.digits.size());
    const std::int64_t available = number.point ? count : count - 1;
    const std::int64_t read =
        std::clamp<std::int64_t>(std::min(available, limit - signWidth), 0, kMaxDigitLimit);
    const std::int64_t point = number.point ? static_cast<std::int64_t>(*number.point) : count;
    if (point > read) return ZeroRecord(kOperandDoesNotFit);  // an integer digit was cut

    RadixNumber record = ZeroRecord();
    record.sign = number.sign == '-' ? '-' : '+';
    if (read == 0) {
        record.point = 0;
        return record;
    }
    std::copy(number.digits.begin(), number.digits.begin() + read, record.digits);
    record.last = static_cast<std::int32_t>(read - 1);
    record.point = static_cast<std::int32_t>(point);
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

    // As ParseWrittenNumber counts, with the 0 a completed number has after its point.
    const auto count = static_cast<std::int64_t>(text.size()) - (hasPoint ? 1 : 0);
    const std::int64_t completedCount = hasPoint ? count : count + 1;
    const std::int64_t point = hasPoint ? static_cast<std::int64_t>(pointAt) : count;
    const std::int64_t limit = std::clamp<std::int64_t>(digitLimit, 0, kMaxDigitLimit);
    const std::int64_t read = std::clamp<std::int64_t>(
        std::min(completedCount, limit - (sign != 0 ? 1 : 0)), 0, kMaxDigitLimit);
    if (point > read) {
        record = ZeroRecord(kOperandDoesNotFit);
        return true;
    }
    record.sign = sign == '-' ? '-' : '+';
    record.first = 0;
    record.overflow = kNoOverflow;
    if (read == 0) {
        record.digits[0] = 0;
        record.last = 0;
        record.point = 0;
        return true;
    }
    const auto fromBefore = static_cast<std::size_t>(std::min<std::int64_t>(read, point));
    const auto fromAfter = static_cast<std::size_t>(
        std::min<std::int64_t>(read - fromBefore, static_cast<std::int64_t>(after.size())));
    for (std::size_t i = 0; i < fromBefore; ++i) record.digits[i] = DigitOfCode(before[i]);
    for (std::size_t i = 0; i < fromAfter; ++i) record.digits[fromBefore + i] = DigitOfCode(after[i]);
    // The completed number's 0 after the point.
    if (static_cast<std::int64_t>(fromBefore + fromAfter) < read) record.digits[read - 1] = 0;
    record.last = static_cast<std::int32_t>(read - 1);
    record.point = static_cast<std::int32_t>(point);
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
