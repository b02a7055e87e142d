// ravune-calc's batch in the process: full-length 1024-digit lines "A B" in radix 10, all four
// operations, read from memory and written to memory: the time per line that the program's own
// run through a file, a pipe or /dev/null is compared against. And lines whose OVERFLOWs are
// explained, against the same lines unexplained.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "cli/batch.h"
#include "random_operands.h"

namespace ravune {

namespace {

constexpr std::size_t kLines = 200;

void BM_BatchLines(benchmark::State& state) {
    const auto digitLimit = static_cast<std::int32_t>(state.range(0));
    const auto radix = static_cast<std::uint8_t>(state.range(1));
    std::string input;
    for (const auto& [a, b] : FullLengthPairs(digitLimit, radix, kLines)) {
        input += a + '\t' + b + '\n';
    }
    BatchOptions options;
    options.settings.digitLimit = digitLimit;
    options.settings.radix = radix;
    options.operations = {true, true, true, true};
    for (auto _ : state) {
        std::istringstream in(input);
        std::ostringstream out, err;
        const BatchSummary summary = RunBatch(in, "", out, err, options);
        if (summary.badLines != 0) {
            state.SkipWithError(err.str().c_str());
            return;
        }
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kLines));
}

BENCHMARK(BM_BatchLines)
    ->ArgsProduct({{1024}, {10}})
    ->ArgNames({"digits", "radix"})
    ->Unit(benchmark::kMillisecond);

// Lines that all explain OVERFLOWs, with --explain and without: 64-digit operands with 32
// integer digits, at 60 digits, cut by the count, their sums, differences and products refused.
void BM_ExplainedOverflowLines(benchmark::State& state) {
    constexpr std::int32_t kDigits = 60;
    constexpr std::size_t kOverflowLines = 2000;
    std::string input;
    for (auto [a, b] : FullLengthPairs(64, 10, kOverflowLines)) {
        for (std::string* text : {&a, &b}) {
            text->erase(1, 1);  // the point after the first digit moves to the middle
            text->insert(32, 1, '.');
        }
        input += a + '\t' + b + '\n';
    }
    BatchOptions options;
    options.settings.digitLimit = kDigits;
    options.settings.radix = 10;
    options.operations = {true, true, true, true};
    options.explain = state.range(0) != 0;
    for (auto _ : state) {
        std::istringstream in(input);
        std::ostringstream out, err;
        const BatchSummary summary = RunBatch(in, "", out, err, options);
        if (summary.overflowLines != kOverflowLines) {
            state.SkipWithError("a line without OVERFLOW");
            return;
        }
        benchmark::DoNotOptimize(out);
        benchmark::DoNotOptimize(err);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kOverflowLines));
}

BENCHMARK(BM_ExplainedOverflowLines)
    ->ArgName("explain")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace ravune
