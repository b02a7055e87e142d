// Reading and writing the calculator's entries of the settings file.
#include "gui/calculator_entries.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "calc/visible_text.h"
#include "gui/field_checks.h"

namespace ravune {
namespace {

const QString kDigits = QStringLiteral("Digits");
const QString kRadix = QStringLiteral("Radix");
const QString kAlphabet = QStringLiteral("Alphabet");
const QString kResultsRadix = QStringLiteral("ResultsRadix");
const QString kExact = QStringLiteral("Exact");
const QString kTicked = QStringLiteral("Ticked");  // a 0 or 1 for A+B, A-B, A*B and A/B
const QString kA = QStringLiteral("A");
const QString kB = QStringLiteral("B");

// An operand as the dialog may show it: readable through the digit table and no longer than a
// completed operand of the largest digit count. Its characters as the table shows them, which
// holds no control character that would damage the file.
std::optional<QString> keptOperand(const QString& text) {
    const OperandEntry entry = checkOperand(text, 'A');
    if (!entry.prompt.isEmpty() || entry.bytes.size() > std::size_t{kLargestDigitCount} + 2)
        return std::nullopt;
    return QString::fromStdString(ToVisibleText(entry.bytes));
}

std::optional<bool> flag(const QString& value) {
    if (value == QLatin1String("true")) return true;
    if (value == QLatin1String("false")) return false;
    return std::nullopt;
}

// Quoted always, so that blanks at either end stay; a backslash before '"' and '\'.
QString quoted(const QString& value) {
    QString escaped = value;
    escaped.replace('\\', QStringLiteral("\\\\")).replace('"', QStringLiteral("\\\""));
    return '"' + escaped + '"';
}

}  // namespace

bool readCalculatorEntry(const QString& name, const std::optional<QString>& value,
                         CalculatorFields& fields) {
    const QString text = value.value_or(QString());
    if (name == kDigits) {
        if (const NumberEntry digits = checkDigitCount(text); value && digits.value)
            fields.digits = QString::number(*digits.value);
    } else if (name == kRadix) {
        if (const NumberEntry radix = checkRadix(text); value && radix.value)
            fields.radix = QString::number(*radix.value);
    } else if (name == kAlphabet) {
        if (const std::optional<Alphabet> alphabet = AlphabetNamed(text.toStdString());
            value && alphabet)
            fields.alphabet = *alphabet;
    } else if (name == kResultsRadix) {
        if (const NumberEntry radix = checkResultsRadix(text); value && radix.prompt.isEmpty())
            fields.resultsRadix = radix.value ? QString::number(*radix.value) : QString();
    } else if (name == kExact) {
        if (const std::optional<bool> exact = flag(text); value && exact) fields.exact = *exact;
    } else if (name == kTicked) {
        const bool isTicks =
            text.size() == int(kCalculatorOperations) &&
            std::all_of(text.begin(), text.end(), [](QChar c) { return c == '0' || c == '1'; });
        if (value && isTicks)
            for (std::size_t i = 0; i < kCalculatorOperations; ++i)
                fields.ticked[i] = text[i] == '1';
    } else if (name == kA || name == kB) {
        if (const std::optional<QString> operand = keptOperand(text); value && operand)
            (name == kA ? fields.a : fields.b) = *operand;
    } else {
        return false;
    }
    return true;
}

QString calculatorEntriesText(const CalculatorFields& fields) {
    if (fields == CalculatorFields{}) return {};
    QString out = QStringLiteral("[") + kCalculatorSection + QStringLiteral("]\n");
    const auto line = [&out](const QString& name, const QString& value) {
        out += name + '=' + value + '\n';
    };
    if (const NumberEntry digits = checkDigitCount(fields.digits); digits.value)
        line(kDigits, QString::number(*digits.value));
    if (const NumberEntry radix = checkRadix(fields.radix); radix.value)
        line(kRadix, QString::number(*radix.value));
    line(kAlphabet,
         QString::fromUtf8(NameOf(fields.alphabet).data(), NameOf(fields.alphabet).size()));
    if (const NumberEntry radix = checkResultsRadix(fields.resultsRadix); radix.prompt.isEmpty())
        line(kResultsRadix, radix.value ? QString::number(*radix.value) : QString());
    line(kExact, fields.exact ? QStringLiteral("true") : QStringLiteral("false"));
    QString ticks;
    for (const bool ticked : fields.ticked) ticks += ticked ? '1' : '0';
    line(kTicked, ticks);
    if (const std::optional<QString> a = keptOperand(fields.a)) line(kA, quoted(*a));
    if (const std::optional<QString> b = keptOperand(fields.b)) line(kB, quoted(*b));
    return out;
}

}  // namespace ravune
