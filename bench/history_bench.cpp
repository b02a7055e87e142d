// The history's cost on a press of Calculate at 1024 digits, every operation ticked: the press
// alone, and what the window adds to it, the entry appended to a full history of 1,000 entries
// in its list with the list's layout and paint; also reading a full history file.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "calc/visible_text.h"
#include "full_history.h"
#include "gui/calculator_dialog.h"
#include "gui/history_file.h"
#include "gui/history_view.h"
#include "random_operands.h"

namespace {

using ravune::HistoryEntry;

// A calculator set to 1024 digits, the radix and every operation, with two random operands.
struct PressedDialog {
    ravune::CalculatorDialog dialog;
    QAbstractButton* calculate;

    explicit PressedDialog(int radix) {
        std::mt19937_64 random(ravune::kBenchmarkSeed);
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog)) std::abort();
        dialog.findChild<QLineEdit*>(QStringLiteral("digits"))->setText(QStringLiteral("1024"));
        dialog.findChild<QLineEdit*>(QStringLiteral("enumeration system"))
            ->setText(QString::number(radix));
        for (const char* box : {"select A+B=", "select A-B=", "select A*B=", "select A/B="})
            dialog.findChild<QAbstractButton*>(QString::fromLatin1(box))->setChecked(true);
        dialog.findChild<QLineEdit*>(QStringLiteral("A"))
            ->setText(QString::fromStdString(ravune::ToVisibleText(
                ravune::FullLengthOperand(random, 1024, static_cast<std::uint8_t>(radix)))));
        dialog.findChild<QLineEdit*>(QStringLiteral("B"))
            ->setText(QString::fromStdString(ravune::ToVisibleText(
                ravune::FullLengthOperand(random, 1024, static_cast<std::uint8_t>(radix)))));
        calculate = dialog.findChild<QAbstractButton*>(QStringLiteral("calculate"));
    }
};

// The press as a user makes it, with the paint the event loop does after it.
void BM_PressCalculate(benchmark::State& state) {
    PressedDialog pressed(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        pressed.calculate->click();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PressCalculate)->ArgName("radix")->Arg(10)->Arg(255)->Unit(benchmark::kMicrosecond);

// What the window does with a press's entry: the list's model takes it (the oldest of a full
// history goes), the list lays its items out again and selects it, and the copy kept for the
// file's next write; with paint:1 also the list's repaint that follows in the event loop.
void BM_AppendEntry(benchmark::State& state) {
    std::mt19937_64 random(ravune::kBenchmarkSeed);
    const auto radix = static_cast<std::uint8_t>(state.range(0));
    const bool paint = state.range(1) != 0;
    ravune::HistoryModel model;
    std::vector<HistoryEntry> full;
    for (std::size_t i = 0; i < ravune::kMaxHistoryEntries; ++i)
        full.push_back(ravune::FullHistoryEntry(random, radix));
    model.reset(full);
    ravune::HistoryView view(&model);
    view.resize(640, 400);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) std::abort();
    QApplication::processEvents();
    const HistoryEntry entry = ravune::FullHistoryEntry(random, radix);
    std::vector<HistoryEntry> unwritten;
    for (auto _ : state) {
        model.append(entry);
        unwritten.push_back(entry);
        if (paint) QApplication::processEvents();
        state.PauseTiming();
        unwritten.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AppendEntry)
    ->ArgNames({"radix", "paint"})
    ->ArgsProduct({{10, 255}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// A full history file's text read back into entries, as the program does at its start.
void BM_ReadFullHistory(benchmark::State& state) {
    std::mt19937_64 random(ravune::kBenchmarkSeed);
    std::vector<HistoryEntry> full;
    for (std::size_t i = 0; i < ravune::kMaxHistoryEntries; ++i)
        full.push_back(ravune::FullHistoryEntry(random, static_cast<std::uint8_t>(state.range(0))));
    const std::string text = ravune::writeHistoryText(full);
    for (auto _ : state) benchmark::DoNotOptimize(ravune::readHistoryText(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadFullHistory)->ArgName("radix")->Arg(10)->Arg(255)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
