// One press of Calculate in the calculator window at 1024 digits, every operation ticked, on the
// offscreen platform: in the digit table in radix 10 and 255, with letters, with digit values,
// with the results in another radix and in exact mode. For each, the press itself (checks,
// run, four results written), the press with the paint the event loop does after it, and the
// calculation alone for the same texts. Prints the median of each over the presses.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "calc/number_reading.h"
#include "calc/number_writing.h"
#include "gui/calculator_dialog.h"

namespace ravune {

namespace {

constexpr int kPresses = 200;

using Clock = std::chrono::steady_clock;

double Microseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::micro>(duration).count();
}

double Median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// 1023 random digits of the radix, the first one nonzero, with the point in the middle.
std::string RandomOperand(std::mt19937& random, int radix) {
    std::string text;
    for (int i = 0; i < 1023; ++i)
        text += static_cast<char>(48 + (i == 0 ? 1 : static_cast<int>(random() % radix)));
    text.insert(text.begin() + 511, '.');
    return text;
}

// One row: the radix, the alphabet (by its item in the window), a results radix and exact mode.
struct PressCase {
    const char* name;
    int radix;
    Alphabet alphabet;
    const char* item;
    std::optional<std::uint8_t> resultsRadix;
    bool exact;
};

void MeasurePresses(const PressCase& row) {
    std::mt19937 random(static_cast<unsigned>(row.radix));
    const std::string a = RandomOperand(random, row.radix);
    const std::string b = RandomOperand(random, row.radix);
    // The texts as typed in the alphabet, and as the calculation alone takes them: the table's
    // bytes for cut results in the table, the typed text otherwise.
    const bool raw = row.alphabet == Alphabet::kTable && !row.exact;
    const auto typed = [&row](const std::string& bytes) {
        return WriteNumber(WrittenNumberOfTextForm(bytes), row.alphabet);
    };
    const QString shownA = QString::fromStdString(typed(a));
    const QString shownB = QString::fromStdString(typed(b));
    const std::string givenA = raw ? a : typed(a);
    const std::string givenB = raw ? b : typed(b);

    CalculatorDialog dialog;
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) std::abort();
    dialog.findChild<QLineEdit*>(QStringLiteral("digits"))->setText(QStringLiteral("1024"));
    dialog.findChild<QLineEdit*>(QStringLiteral("enumeration system"))
        ->setText(QString::number(row.radix));
    dialog.findChild<QComboBox*>(QStringLiteral("alphabet"))
        ->setCurrentText(QString::fromLatin1(row.item));
    if (row.resultsRadix)
        dialog.findChild<QLineEdit*>(QStringLiteral("results radix"))
            ->setText(QString::number(*row.resultsRadix));
    dialog.findChild<QAbstractButton*>(QStringLiteral("exact"))->setChecked(row.exact);
    for (const char* box : {"select A+B=", "select A-B=", "select A*B=", "select A/B="})
        dialog.findChild<QAbstractButton*>(QString::fromLatin1(box))->setChecked(true);
    auto* calculate = dialog.findChild<QAbstractButton*>(QStringLiteral("calculate"));
    auto* fieldA = dialog.findChild<QLineEdit*>(QStringLiteral("A"));
    auto* fieldB = dialog.findChild<QLineEdit*>(QStringLiteral("B"));
    auto* product = dialog.findChild<QLineEdit*>(QStringLiteral("A*B="));

    std::vector<double> presses, pressesAndPaint, calculations;
    for (int i = 0; i < kPresses; ++i) {
        fieldA->setText(shownA);
        fieldB->setText(shownB);
        product->clear();
        QApplication::processEvents();
        const Clock::time_point start = Clock::now();
        calculate->click();
        const Clock::time_point pressed = Clock::now();
        QApplication::processEvents();  // the paint of what the press changed
        const Clock::time_point painted = Clock::now();
        presses.push_back(Microseconds(pressed - start));
        pressesAndPaint.push_back(Microseconds(painted - start));
        if (product->text().isEmpty()) std::abort();  // the press was refused

        const Clock::time_point alone = Clock::now();
        CalculationSettings settings{1024, static_cast<std::uint8_t>(row.radix)};
        settings.alphabet = row.alphabet;
        settings.toRadix = row.resultsRadix;
        settings.exact = row.exact;
        settings.raw = raw;
        settings.emptyIsZero = true;
        Calculator calculator(settings);
        const CalculationOutcome& outcome = calculator.Calculate(givenA, givenB, OperationChoice());
        calculations.push_back(Microseconds(Clock::now() - alone));
        if (outcome.results.empty() || outcome.problem) std::abort();
    }
    std::printf("%-32s press %7.0f us, press and paint %7.0f us, calculation alone %5.0f us\n",
                row.name, Median(presses), Median(pressesAndPaint), Median(calculations));
}

}  // namespace

}  // namespace ravune

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    using ravune::Alphabet;
    static const ravune::PressCase rows[] = {
        {"table, radix 10:", 10, Alphabet::kTable, "digit table", std::nullopt, false},
        {"table, radix 255:", 255, Alphabet::kTable, "digit table", std::nullopt, false},
        {"table, radix 36:", 36, Alphabet::kTable, "digit table", std::nullopt, false},
        {"letters, radix 36:", 36, Alphabet::kLetters, "letters", std::nullopt, false},
        {"table, radix 60:", 60, Alphabet::kTable, "digit table", std::nullopt, false},
        {"digit values, radix 60:", 60, Alphabet::kValues, "digit values", std::nullopt, false},
        {"table, radix 10, results in 16:", 10, Alphabet::kTable, "digit table", 16, false},
        {"table, radix 10, exact:", 10, Alphabet::kTable, "digit table", std::nullopt, true},
    };
    for (const ravune::PressCase& row : rows) ravune::MeasurePresses(row);
    return 0;
}
