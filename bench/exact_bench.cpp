// Exact mode's cost as numbers grow: a product of two n-digit numbers from text to text, and
// each direction of the radix conversion alone, from 1,000 to 100,000 digits in radix 10 and
// 255; and 1000 quotients of 64-digit operands written with their periods.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "calc/exact/exact_value.h"
#include "calc/exact/radix_digits.h"

namespace ravune {

namespace {

// Times exact arithmetic on random operands from fixed seeds, so repeated runs measure the same
// numbers. Operand texts are made before timing starts; the product and quotient loops then read
// them, compute with GMP rationals and write the result, so parsing and formatting count in their
// times. The two conversion benchmarks work on digit vectors instead, which isolates each
// direction. Writing and reading must agree on the alphabet, so both choose it from the radix
// here: 10 takes the table, 60 and 255 the values.
Alphabet AlphabetFor(unsigned radix) { return radix <= 36 ? Alphabet::kTable : Alphabet::kValues; }

// n random digits of the radix, the first nonzero, written in the radix's alphabet.
std::string RandomText(std::size_t n, unsigned radix, std::mt19937_64& random) {
    WrittenNumber number;
    number.digits.resize(n);
    for (auto& d : number.digits) d = static_cast<std::uint8_t>(random() % radix);
    // Replaces the first digit with one from 1 to radix - 1, so the number keeps its full length;
    // in radix 10, 1 + random() % 9 gives 1 to 9.
    number.digits[0] = static_cast<std::uint8_t>(1 + random() % (radix - 1));
    return WriteNumber(number, AlphabetFor(radix));
}

BigRational Read(const std::string& text, unsigned radix) {
    const RepeatingReading reading =
        ReadRepeatingNumber(text, AlphabetFor(radix), static_cast<std::uint8_t>(radix));
    return ValueOf(reading.number, radix);
}

void BM_ExactProduct(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const auto radix = static_cast<unsigned>(state.range(1));
    std::mt19937_64 random(n + radix);
    const std::string a = RandomText(n, radix, random);
    const std::string b = RandomText(n, radix, random);
    for (auto _ : state) {
        BigRational product;
        // The temporaries from Read live until the end of this statement, so the pointers from
        // get() stay valid throughout the call.
        mpq_mul(product.get(), Read(a, radix).get(), Read(b, radix).get());
        const auto written = ExpansionOf(product, radix, 64);
        std::string text = WriteRepeatingNumber(*written, AlphabetFor(radix));
        benchmark::DoNotOptimize(text);
    }
}

void BM_DigitsToInteger(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const auto radix = static_cast<unsigned>(state.range(1));
    std::mt19937_64 random(n);
    std::vector<std::uint8_t> digits(n);
    for (auto& d : digits) d = static_cast<std::uint8_t>(random() % radix);
    BigInteger x;
    for (auto _ : state) {
        IntegerFromDigits(digits, radix, x);
        benchmark::DoNotOptimize(x.get());
    }
}

void BM_IntegerToDigits(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const auto radix = static_cast<unsigned>(state.range(1));
    std::mt19937_64 random(n);
    std::vector<std::uint8_t> digits(n);
    for (auto& d : digits) d = static_cast<std::uint8_t>(random() % radix);
    // A zero in front would leave the integer shorter than n digits and the loop with less to
    // convert.
    digits[0] = 1;
    BigInteger x;
    IntegerFromDigits(digits, radix, x);
    std::vector<std::uint8_t> out;
    for (auto _ : state) {
        // Drops the previous pass's digits but keeps the capacity, so later passes need not
        // allocate again.
        out.clear();
        AppendDigitsOf(x, radix, 0, out);
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_ExactQuotients(benchmark::State& state) {
    const auto radix = static_cast<unsigned>(state.range(0));
    std::mt19937_64 random(radix);
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int i = 0; i < 1000; ++i) {
        pairs.emplace_back(RandomText(64, radix, random), RandomText(64, radix, random));
    }
    for (auto _ : state) {
        // One iteration covers all 1000 pairs, so a reported 1 ms means 1 us per quotient, reading
        // and writing included.
        for (const auto& [a, b] : pairs) {
            BigRational quotient;
            // The divisor cannot be zero, because RandomText makes its first digit nonzero.
            mpq_div(quotient.get(), Read(a, radix).get(), Read(b, radix).get());
            std::string text =
                WriteRepeatingNumber(*ExpansionOf(quotient, radix, 64), AlphabetFor(radix));
            benchmark::DoNotOptimize(text);
        }
    }
}

// A quotient with a one-digit period (1/3) and one with a period of 96 digits (1/97), written
// at a digit count from 64 to the largest: the period is found before the count is spent, so
// the cost stays what the period needs.
void BM_ShortPeriodAtALargeCount(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    BigRational value;
    mpq_set_ui(value.get(), 1, static_cast<unsigned long>(state.range(1)));
    for (auto _ : state) benchmark::DoNotOptimize(ExpansionOf(value, 10, count));
}

void Growth(benchmark::internal::Benchmark* b) {
    b->ArgNames({"digits", "radix"});
    for (int radix : {10, 255}) {
        // The order matters: the benchmarks take digits from range(0) and radix from range(1).
        for (int digits : {1000, 3000, 10000, 30000, 100000}) b->Args({digits, radix});
    }
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_ExactProduct)->Apply(Growth);
BENCHMARK(BM_DigitsToInteger)->Apply(Growth);
BENCHMARK(BM_IntegerToDigits)->Apply(Growth);
BENCHMARK(BM_ExactQuotients)->ArgName("radix")->Arg(10)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShortPeriodAtALargeCount)
    ->ArgNames({"digits", "denominator"})
    ->ArgsProduct({{64, 1000000}, {3, 97}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace ravune
