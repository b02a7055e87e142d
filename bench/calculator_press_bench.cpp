// One press of Calculate in the calculator window at 1024 digits, every operation ticked, in
// radix 10 and 255, on the offscreen platform: the press itself (checks, run, four results
// written), the press with the paint the event loop does after it, and the calculation alone
// for the same texts. Prints the median of each over the presses.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "calc/visible_text.h"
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

void MeasurePresses(int radix) {
    std::mt19937 random(static_cast<unsigned>(radix));
    const std::string a = RandomOperand(random, radix);
    const std::string b = RandomOperand(random, radix);
    const QString shownA = QString::fromStdString(ToVisibleText(a));
    const QString shownB = QString::fromStdString(ToVisibleText(b));

    CalculatorDialog dialog;
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) std::abort();
    dialog.findChild<QLineEdit*>(QStringLiteral("digits"))->setText(QStringLiteral("1024"));
    dialog.findChild<QLineEdit*>(QStringLiteral("enumeration system"))
        ->setText(QString::number(radix));
    for (const char* box : {"select A+B=", "select A-B=", "select A*B=", "select A/B="})
        dialog.findChild<QAbstractButton*>(QString::fromLatin1(box))->setChecked(true);
    auto* calculate = dialog.findChild<QAbstractButton*>(QStringLiteral("calculate"));
    auto* fieldA = dialog.findChild<QLineEdit*>(QStringLiteral("A"));
    auto* fieldB = dialog.findChild<QLineEdit*>(QStringLiteral("B"));

    std::vector<double> presses, pressesAndPaint, calculations;
    for (int i = 0; i < kPresses; ++i) {
        fieldA->setText(shownA);
        fieldB->setText(shownB);
        QApplication::processEvents();
        const Clock::time_point start = Clock::now();
        calculate->click();
        const Clock::time_point pressed = Clock::now();
        QApplication::processEvents();  // the paint of what the press changed
        const Clock::time_point painted = Clock::now();
        presses.push_back(Microseconds(pressed - start));
        pressesAndPaint.push_back(Microseconds(painted - start));

        const Clock::time_point alone = Clock::now();
        CalculationSettings settings{1024, static_cast<std::uint8_t>(radix)};
        settings.raw = true;
        settings.emptyIsZero = true;
        Calculator calculator(settings);
        const CalculationOutcome& outcome = calculator.Calculate(a, b, OperationChoice());
        calculations.push_back(Microseconds(Clock::now() - alone));
        if (outcome.results.empty()) std::abort();
    }
    std::printf("radix %3d: press %7.0f us, press and paint %7.0f us, calculation alone %5.0f us\n",
                radix, Median(presses), Median(pressesAndPaint), Median(calculations));
}

}  // namespace

}  // namespace ravune

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    for (int radix : {10, 255}) ravune::MeasurePresses(radix);
    return 0;
}
