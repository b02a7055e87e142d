// An operand read to the digit count, and a result record written back as a number.
#include "calc/operand_record.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <type_traits>
#include <utility>

namespace ravune {

namespace {

// A digit as it is stored: a written number's digits are the record's.
struct SameValue {
    std::uint8_t operator()(std::uint8_t digit) const { return digit; }
};

// A text-form byte's digit.
struct TextFormValue {
    std::uint8_t operator()(char byte) const { return DigitValueOf(byte); }
};

// The reading shared by written numbers and text forms. `before` and `after` hold the digits on
// each side of the point, read through `valueOf`; `completedZero` stands for the 0 that
// completion writes after a number without a point, which is never stored.
template <typename Digits, typename ValueOf>
void ReadParts(char sign, Digits before, Digits after, bool completedZero, std::int32_t digitLimit,
               ValueOf valueOf, RadixNumber& record, std::int64_t& digits,
               std::int64_t& integerDigits, bool& cut) {
    std::size_t lead = 0;
    while (lead < before.size() && valueOf(before[lead]) == 0) ++lead;
    const auto integer = static_cast<std::int64_t>(before.size() - lead);
    std::int64_t lastNonzero = static_cast<std::int64_t>(after.size()) - 1;
    while (lastNonzero >= 0 && valueOf(after[static_cast<std::size_t>(lastNonzero)]) == 0) {
        --lastNonzero;
    }
    digits = integer + lastNonzero + 1;
    integerDigits = integer;
    cut = false;

    const std::int64_t limit = std::clamp<std::int64_t>(digitLimit, 0, kMaxDigitLimit);
    if (integer > limit) {
        record = ZeroRecord(kOperandDoesNotFit);
        return;
    }
    const auto written = static_cast<std::int64_t>(after.size()) + (completedZero ? 1 : 0);
    const std::int64_t count = std::min(integer + written, limit);
    record.sign = sign == '-' ? '-' : '+';
    record.first = 0;
    record.overflow = kNoOverflow;
    if (count == 0) {  // no digit read: zero, with its sign
        record.digits[0] = 0;
        record.last = 0;
        record.point = 0;
        return;
    }
    record.last = static_cast<std::int32_t>(count - 1);
    record.point = static_cast<std::int32_t>(integer);
    // The integer part from its first nonzero digit, then as much of the fraction as the count
    // takes, each in one plain loop.
    const auto fromAfter = static_cast<std::size_t>(
        std::min<std::int64_t>(count - integer, static_cast<std::int64_t>(after.size())));
    std::uint8_t* out = record.digits;
    if constexpr (std::is_same_v<ValueOf, SameValue>) {
        // An empty side may have no storage at all, which memcpy must not be given.
        if (lead < before.size()) std::memcpy(out, before.data() + lead, before.size() - lead);
        out += before.size() - lead;
        if (fromAfter > 0) std::memcpy(out, after.data(), fromAfter);
        out += fromAfter;
    } else {
        for (std::size_t i = lead; i < before.size(); ++i) *out++ = valueOf(before[i]);
        for (std::size_t i = 0; i < fromAfter; ++i) *out++ = valueOf(after[i]);
    }
    if (count - integer > static_cast<std::int64_t>(fromAfter)) *out = 0;  // the completed 0
    cut = lastNonzero >= static_cast<std::int64_t>(fromAfter);
}

}  // namespace

void ReadToDigitCountInto(const WrittenNumber& number, std::int32_t digitLimit,
                          OperandRecord& read) {
    const std::span<const std::uint8_t> digits(number.digits);
    if (!number.point) {
        // Not completed: only the number without any digit reads, as zero with its sign.
        ReadParts(number.sign, digits.first(0), digits.first(0), false, digitLimit, SameValue{},
                  read.record, read.digits, read.integerDigits, read.cut);
        if (!digits.empty()) read.record = ZeroRecord(kOperandDoesNotFit);
        return;
    }
    const std::size_t point = std::min(*number.point, digits.size());
    ReadParts(number.sign, digits.first(point), digits.subspan(point), false, digitLimit,
              SameValue{}, read.record, read.digits, read.integerDigits, read.cut);
}

OperandRecord ReadToDigitCount(const WrittenNumber& number, std::int32_t digitLimit) {
    OperandRecord read;
    ReadToDigitCountInto(number, digitLimit, read);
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
    std::uint8_t largest = 0;
    for (char c : before) largest = std::max(largest, DigitValueOf(c));
    for (char c : after) largest = std::max(largest, DigitValueOf(c));
    if (largest >= radix) return false;
    std::int64_t digits = 0;
    std::int64_t integerDigits = 0;
    bool cut = false;
    ReadParts(sign, before, after, !hasPoint, digitLimit, TextFormValue{}, record, digits,
              integerDigits, cut);
    return true;
}

void WriteResultInto(const RadixNumber& result, bool dropLast, WrittenNumber& number) {
    number.sign = result.sign;
    number.digits.clear();
    number.point.reset();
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
}

void WriteQuotientInto(const RadixNumber& quotient, bool cut, WrittenNumber& number) {
    const bool lastIsZero =
        quotient.last >= 0 && quotient.last < kDigitCapacity && quotient.digits[quotient.last] == 0;
    WriteResultInto(quotient, cut || lastIsZero, number);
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

std::optional<OperandCut> CutOf(const OperandRecord& read, char typedSign) {
    if (!read.cut) return std::nullopt;
    WrittenNumber readAs = WrittenResult(read.record, false);
    readAs.sign = typedSign;
    return OperandCut{read.digits, std::move(readAs)};
}

}  // namespace ravune
