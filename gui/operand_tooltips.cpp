// The calculator dialog's tooltips.
#include "gui/operand_tooltips.h"

#include "calc/digit_table.h"
#include "calc/operand_text.h"
#include "calc/utf8_text.h"

namespace ravune {

namespace {

constexpr int kDigitsPerRow = 16;
constexpr std::uint8_t kSpaceDigit = 240;  // its character is a blank, which a cell cannot show

// Text made safe to stand between tags.
std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string digitCell(std::uint8_t value) {
    if (value == kSpaceDigit) return "<td align=\"center\"><small><i>space</i></small></td>";
    const std::string character = ToVisibleText(std::string(1, CharacterOfDigit(value)));
    return "<td align=\"center\"><b>" + escaped(character) + "</b></td>";
}

std::string valueCell(int value) {
    return "<td align=\"center\"><small>" + std::to_string(value) + "</small></td>";
}

}  // namespace

std::string operandToolTip(std::optional<std::uint8_t> radix) {
    if (!radix) return "<p>Enter a radix as the enumeration system to see its digits here.</p>";
    const int count = *radix;
    // The heading keeps to one line; the table sets the tooltip's width otherwise.
    std::string html = "<p style=\"white-space:pre\">The digits of radix " + std::to_string(count) +
                       ", each over its value:</p><table cellspacing=\"0\" cellpadding=\"2\">";
    for (int first = 0; first < count; first += kDigitsPerRow) {
        const int end = first + kDigitsPerRow < count ? first + kDigitsPerRow : count;
        html += "<tr>";
        for (int value = first; value < end; ++value) {
            html += digitCell(static_cast<std::uint8_t>(value));
        }
        html += "</tr><tr>";
        for (int value = first; value < end; ++value) html += valueCell(value);
        html += "</tr>";
    }
    return html + "</table>";
}

std::string wholeTextToolTip(std::string_view shown) {
    std::string lines;
    std::size_t inLine = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (StartsCharacter(shown[i])) {
            if (inLine == kToolTipLineLength) {
                lines += '\n';
                inLine = 0;
            }
            ++inLine;
        }
        lines += shown[i];
    }
    return "<p style=\"white-space:pre\">" + escaped(lines) + "</p>";
}

}  // namespace ravune
