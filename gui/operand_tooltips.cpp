// The calculator dialog's tooltips.
#include "gui/operand_tooltips.h"

#include <algorithm>
#include <string>

#include "calc/number_writing.h"
#include "calc/written_number.h"

namespace ravune {

namespace {

constexpr int kDigitsPerRow = 16;
constexpr std::uint8_t kSpaceDigit = 240;  // its character is a blank, which a cell cannot show

const char* const kNoRadix = "Enter a radix as the enumeration system to see its digits here.";

QString digitCell(std::uint8_t value, Alphabet alphabet) {
    if (alphabet == Alphabet::kTable && value == kSpaceDigit)
        return QStringLiteral("<td align=\"center\"><small><i>space</i></small></td>");
    const QString character =
        QString::fromStdString(WriteNumber(WrittenNumber{0, {value}, std::nullopt}, alphabet));
    return QStringLiteral("<td align=\"center\"><b>%1</b></td>").arg(character.toHtmlEscaped());
}

}  // namespace

QString operandDescription(std::optional<std::uint8_t> radix, Alphabet alphabet) {
    if (!radix) return QString::fromLatin1(kNoRadix);
    QString digits = QString::fromStdString(DigitsOfRadixText(*radix, alphabet));
    if (alphabet == Alphabet::kValues)
        digits += QStringLiteral(", each its decimal value, digits between ':'");
    return QStringLiteral("The digits of radix %1: %2").arg(*radix).arg(digits);
}

QString operandToolTip(std::optional<std::uint8_t> radix, Alphabet alphabet) {
    if (!radix) return QStringLiteral("<p>%1</p>").arg(QString::fromLatin1(kNoRadix));
    const int count = *radix;
    if (alphabet == Alphabet::kValues)
        return QStringLiteral(
                   "<p>The digits of radix %1 are written as their decimal values, 0 to %2, "
                   "with ':' between two digits: 1:23:45.30 is 1, 23 and 45, then 30 after the "
                   "point.</p>")
            .arg(count)
            .arg(count - 1);
    // The heading keeps to one line; the table sets the tooltip's width otherwise.
    QString html = QStringLiteral(
                       "<p style=\"white-space:pre\">The digits of radix %1, each over its "
                       "value:</p><table cellspacing=\"0\" cellpadding=\"2\">")
                       .arg(count);
    for (int first = 0; first < count; first += kDigitsPerRow) {
        const int end = std::min(first + kDigitsPerRow, count);
        html += QStringLiteral("<tr>");
        for (int value = first; value < end; ++value)
            html += digitCell(static_cast<std::uint8_t>(value), alphabet);
        html += QStringLiteral("</tr><tr>");
        for (int value = first; value < end; ++value)
            html += QStringLiteral("<td align=\"center\"><small>%1</small></td>").arg(value);
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString wholeTextToolTip(const QString& shown) {
    QString lines;
    for (qsizetype start = 0; start < shown.size(); start += kToolTipLineLength) {
        if (start > 0) lines += QLatin1Char('\n');
        lines += shown.mid(start, kToolTipLineLength);
    }
    return QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(lines.toHtmlEscaped());
}

QString linesToolTip(const QStringList& lines) {
    if (lines.isEmpty()) return {};
    return QStringLiteral("<p style=\"white-space:pre\">%1</p>")
        .arg(lines.join(QLatin1Char('\n')).toHtmlEscaped());
}

}  // namespace ravune
