// Each arithmetic operation on random full-length operands (a long divisor for Divide), at
// 64, 256 and 1024 digits in radix 10, 16, 60 and 255.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "calc/operand_record.h"
#include "engine/radix_arithmetic.h"
#include "random_operands.h"

namespace ravune {

namespace {

// An operand text form read to the digit count.
RadixNumber ReadText(std::string_view text, std::int32_t digitLimit) {
    return ReadToDigitCount(WrittenNumberOfTextForm(text), digitLimit).record;
}

// A few different operand pairs, taken in turn, so that no single pair's digits decide.
constexpr std::size_t kPairs = 8;

using Operation = RadixNumber (RadixArithmetic::*)(const RadixNumber&, const RadixNumber&) const;

void BenchmarkOperation(benchmark::State& state, Operation operation) {
    const auto digitLimit = static_cast<std::int32_t>(state.range(0));
    const auto radix = static_cast<std::uint8_t>(state.range(1));
    const RadixArithmetic engine(digitLimit, radix);
    std::vector<std::pair<RadixNumber, RadixNumber>> operands;
    for (const auto& [a, b] : FullLengthPairs(digitLimit, radix, kPairs)) {
        operands.emplace_back(ReadText(a, digitLimit), ReadText(b, digitLimit));
        // A refused result takes the early way out and would time nothing worth knowing.
        const RadixNumber result =
            (engine.*operation)(operands.back().first, operands.back().second);
        if (result.overflow != kNoOverflow) {
            state.SkipWithError(
                ("refused full-length operands, overflow " + std::to_string(result.overflow))
                    .c_str());
            return;
        }
    }
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& [a, b] = operands[next];
        next = (next + 1) % operands.size();
        RadixNumber result = (engine.*operation)(a, b);
        benchmark::DoNotOptimize(result);
    }
}

void BM_Add(benchmark::State& state) { BenchmarkOperation(state, &RadixArithmetic::Add); }
void BM_Subtract(benchmark::State& state) { BenchmarkOperation(state, &RadixArithmetic::Subtract); }
void BM_Multiply(benchmark::State& state) { BenchmarkOperation(state, &RadixArithmetic::Multiply); }
void BM_Divide(benchmark::State& state) { BenchmarkOperation(state, &RadixArithmetic::Divide); }

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgsProduct({{64, 256, 1024}, {10, 16, 60, 255}})
        ->ArgNames({"digits", "radix"})
        ->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_Add)->Apply(Sizes);
BENCHMARK(BM_Subtract)->Apply(Sizes);
BENCHMARK(BM_Multiply)->Apply(Sizes);
BENCHMARK(BM_Divide)->Apply(Sizes);

}  // namespace

}  // namespace ravune
