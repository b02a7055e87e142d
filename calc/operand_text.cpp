// The text form of operands and results: completion, parsing, formatting and the digit check.
#include "calc/operand_text.h"

#include <algorithm>

std::string CompleteOperandText(std::string_view text) {
    std::string completed(text);
    if (completed.find('.') == std::string::npos) completed += ".0";
    return completed;
}

RadixNumber ParseOperandText(std::string_view text, std::int32_t digitLimit) {
    const auto len = static_cast<std::int64_t>(text.size());
    const std::int64_t limit = std::clamp<std::int64_t>(digitLimit, 0, kMaxDigitLimit);

    RadixNumber number;
    number.sign = '+';
    std::int64_t k = 0;
    if (len > 0 && (text[0] == '-' || text[0] == '+')) {
        number.sign = text[0];
        k = 1;
    }
    // The point takes one text position; once it is passed each digit is read one further on,
    // which is why the loop runs over one character fewer than the text has.
    std::int64_t point = -1;
    std::int64_t skip = 0;
    std::int64_t i = k;
    for (; i < len - 1 && i < limit; ++i) {
        if (point == -1 && text[static_cast<std::size_t>(i)] == '.') {
            point = i - k;
            skip = 1;
        }
        number.digits[i - k] = DigitValueOf(text[static_cast<std::size_t>(i + skip)]);
    }
    const std::int64_t digitsRead = i - k;
    if (point == -1) {
        // The point lies at or beyond the characters read: the operand is what was read when
        // every integer digit was, and does not fit when one was cut.
        const std::size_t found = text.find('.', static_cast<std::size_t>(k));
        const std::int64_t integerDigits =
            (found == std::string_view::npos ? len : static_cast<std::int64_t>(found)) - k;
        if (integerDigits > digitsRead) return ZeroRecord(kOperandDoesNotFit);
        point = integerDigits;
    }
    if (digitsRead == 0) {
        RadixNumber zero = ZeroRecord();
        zero.sign = number.sign;
        zero.point = 0;
        return zero;
    }
    number.first = 0;
    number.last = static_cast<std::int32_t>(digitsRead - 1);
    number.point = static_cast<std::int32_t>(point);
    number.overflow = kNoOverflow;
    return number;
}

std::string FormatResultText(const RadixNumber& result, std::int32_t /*digitLimit*/,
                             bool dropLast) {
    const std::int32_t from = std::max(result.first, 0);
    const std::int32_t to = std::min(dropLast ? result.last - 1 : result.last, kDigitCapacity - 1);
    const std::int32_t shown = std::max(to - from + 1, 0);
    const bool pointShown = result.point >= from && result.point <= to;
    const std::int32_t impliedZeros =
        dropLast ? 0 : std::max(std::min(result.point, kDigitCapacity) - (result.last + 1), 0);
    std::string text(static_cast<std::size_t>(1 + shown + (pointShown ? 1 : 0) + impliedZeros),
                     '0');
    char* out = text.data();
    *out++ = result.sign;
    const auto characters = [&out, &result](std::int32_t begin, std::int32_t end) {
        for (std::int32_t j = begin; j < end; ++j) *out++ = CharacterOfDigit(result.digits[j]);
    };
    if (pointShown) {
        characters(from, result.point);
        *out++ = '.';
        characters(result.point, to + 1);
    } else {
        characters(from, to + 1);
    }
    return text;  // the implied zeros are the '0's the text was made of
}

std::string FormatQuotientText(const RadixNumber& quotient, bool cut, std::int32_t digitLimit) {
    const bool lastIsZero =
        quotient.last >= 0 && quotient.last < kDigitCapacity && quotient.digits[quotient.last] == 0;
    std::string text = FormatResultText(quotient, digitLimit, cut || lastIsZero);
    if (text.size() == 1) text += '0';
    return text;
}

std::optional<InvalidCharacter> FindInvalidDigit(std::string_view text, std::uint8_t radix) {
    // Every character but a leading sign and the first '.' is a digit: the two stretches around
    // that point are checked whole first, which a long valid operand passes in one sweep.
    const std::size_t begin = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    const std::size_t point = text.find('.', begin);
    const auto largestDigit = [&text](std::size_t from, std::size_t to) {
        std::uint8_t largest = 0;
        for (std::size_t i = from; i < to; ++i) largest = std::max(largest, DigitValueOf(text[i]));
        return largest;
    };
    const std::size_t end = point == std::string_view::npos ? text.size() : point;
    const bool valid =
        largestDigit(begin, end) < radix &&
        (point == std::string_view::npos || largestDigit(point + 1, text.size()) < radix);
    if (valid) return std::nullopt;
    for (std::size_t i = begin; i < text.size(); ++i) {
        if (i == point) continue;
        if (DigitValueOf(text[i]) >= radix) {
            return InvalidCharacter{i, static_cast<std::uint8_t>(text[i])};
        }
    }
    return std::nullopt;
}
