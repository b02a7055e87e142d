// ravune-calc's batch in the process: full-length 1024-digit lines "A B" in radix 10, all four
// operations, read from memory and written to memory: the time per line that the program's own
// run through a file, a pipe or /dev/null is compared against.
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

}  // namespace

}  // namespace ravune
