// A number as it is written, in its text form.
#include "calc/written_number.h"

#include <algorithm>

namespace ravune {

// Both directions run one plain loop on each side of the point, which the compiler vectorises.
void ReadTextFormInto(std::string_view text, WrittenNumber& number) {
    number.sign = 0;
    number.point.reset();
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        number.sign = text[0];
        text.remove_prefix(1);
    }
    const std::size_t point = std::min(text.find('.'), text.size());
    const std::size_t after = point < text.size() ? point + 1 : text.size();
    number.digits.resize(point + (text.size() - after));
    std::uint8_t* out = number.digits.data();
    for (std::size_t i = 0; i < point; ++i) out[i] = DigitValueOf(text[i]);
    out += point;
    for (std::size_t i = after; i < text.size(); ++i) *out++ = DigitValueOf(text[i]);
    if (point < text.size()) number.point = point;
}

WrittenNumber WrittenNumberOfTextForm(std::string_view text) {
    WrittenNumber number;
    ReadTextFormInto(text, number);
    return number;
}

void WriteTextFormInto(const WrittenNumber& number, std::string& text) {
    const std::size_t count = number.digits.size();
    const std::size_t point = std::min(number.point.value_or(count), count);
    text.assign((number.sign != 0 ? 1 : 0) + count + (number.point ? 1 : 0), '.');
    char* out = text.data();
    if (number.sign != 0) *out++ = number.sign;
    const std::uint8_t* digits = number.digits.data();
    for (std::size_t i = 0; i < point; ++i) out[i] = CharacterOfDigit(digits[i]);
    out += point + (number.point ? 1 : 0);  // past the '.' the text was made of
    for (std::size_t i = point; i < count; ++i) *out++ = CharacterOfDigit(digits[i]);
}

std::string TextFormOf(const WrittenNumber& number) {
    std::string text;
    WriteTextFormInto(number, text);
    return text;
}

WrittenNumber CompleteWrittenNumber(WrittenNumber number) {
    if (!number.point) {
        number.point = number.digits.size();
        number.digits.push_back(0);
    }
    return number;
}

}  // namespace ravune
