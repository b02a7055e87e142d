// One whole calculation as the dialog and ravune-calc run it: both operand texts completed,
// checked and parsed, the four operations, the four result texts. Random full-length operands
// at 64, 256 and 1024 digits in radix 10, 16, 60 and 255; the targets (scripts/bench) are 1 us
// at 64 digits in radix 10, and at 1024 digits 9 us in radix 10 and 15 us in radix 255.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "calc/calculation.h"
#include "calc/operation.h"
#include "random_operands.h"

namespace ravune {

namespace {

constexpr std::size_t kPairs = 8;

// The name of the first operation whose result was refused, or nothing when all four came.
const char* FirstRefused(const CalculationOutcome& outcome) {
    if (outcome.problem) return "the digit check";
    for (const OperationEntry& entry : kOperations) {
        const CalculationResult* result = outcome.Result(entry.operation);
        if (result == nullptr || !result->number) return entry.label.data();
    }
    return nullptr;
}

// The window's settings: text-form operands, and a new calculator for every run as each press
// of Calculate makes one (a batch keeps its calculator and is faster).
void BM_Calculation(benchmark::State& state) {
    const auto digitLimit = static_cast<std::int32_t>(state.range(0));
    const auto radix = static_cast<std::uint8_t>(state.range(1));
    CalculationSettings settings{digitLimit, radix};
    settings.raw = true;
    settings.emptyIsZero = true;
    Calculator calculator(settings);
    const OperationChoice all;
    const std::vector<std::pair<std::string, std::string>> pairs =
        FullLengthPairs(digitLimit, radix, kPairs);
    for (const auto& [a, b] : pairs) {
        // A refused result takes the early way out and would time nothing worth knowing.
        if (const char* refused = FirstRefused(calculator.Calculate(a, b, all))) {
            state.SkipWithError((std::string(refused) + " refused full-length operands").c_str());
            return;
        }
    }
    std::size_t next = 0;
    for (auto _ : state) {
        Calculator run(settings);
        const CalculationOutcome& outcome =
            run.Calculate(pairs[next].first, pairs[next].second, all);
        next = (next + 1) % pairs.size();
        benchmark::DoNotOptimize(&outcome);
    }
}

BENCHMARK(BM_Calculation)
    ->ArgsProduct({{64, 256, 1024}, {10, 16, 60, 255}})
    ->ArgNames({"digits", "radix"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace ravune
