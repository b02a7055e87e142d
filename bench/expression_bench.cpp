// Expressions against the engine's own time for the same operations: one expression of 10,000
// operations at 1024 digits, and 100,000 lines of 10 operations at 64 digits, in radix 10.
// Each pair runs the same operations on the same operands, once through one ExpressionEvaluator
// (the text read, the stacks, the result shown) and once as bare engine calls on operands read
// beforehand. With --write-inputs DIR the program writes both inputs as files for timing
// ravune-calc --expressions (bench/expressions) and exits.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "calc/expression.h"
#include "calc/operand_record.h"
#include "engine/radix_arithmetic.h"
#include "random_operands.h"

namespace ravune {

namespace {

// An operand text form read to the digit count.
RadixNumber ReadText(std::string_view text, std::int32_t digitLimit) {
    return ReadToDigitCount(WrittenNumberOfTextForm(text), digitLimit).record;
}

constexpr std::uint8_t kRadix = 10;

// One step of a chain: the operation and the operand it takes on the right.
struct Step {
    char op;
    std::string operand;  // text form
};

struct Chain {
    std::string first;
    std::vector<Step> steps;
    std::string text;  // ((first op a) op b)...
};

RadixNumber Operate(const RadixArithmetic& engine, char op, const RadixNumber& a,
                    const RadixNumber& b) {
    switch (op) {
        case '+':
            return engine.Add(a, b);
        case '-':
            return engine.Subtract(a, b);
        case '*':
            return engine.Multiply(a, b);
        default:
            return engine.DivideWithCut(a, b).value;
    }
}

// A chain of `length` operations on full-length operands that no step refuses: each step tries
// operations until one fits.
Chain MakeChain(std::mt19937_64& random, std::int32_t digitLimit, int length) {
    const RadixArithmetic engine(digitLimit, kRadix);
    Chain chain;
    chain.first = FullLengthOperand(random, digitLimit, kRadix);
    RadixNumber value = ReadText(chain.first, digitLimit);
    std::string text;  // after the opening parentheses, which are put in front at the end
    for (int n = 0; n < length; ++n) {
        const std::string operand = FullLengthOperand(random, digitLimit, kRadix);
        const RadixNumber b = ReadText(operand, digitLimit);
        static const char kOperations[] = {'+', '-', '*', '/'};
        const int start = static_cast<int>(random() % 4);
        for (int t = 0; t < 4; ++t) {
            const char op = kOperations[(start + t) % 4];
            const RadixNumber next = Operate(engine, op, value, b);
            if (next.overflow != kNoOverflow) continue;
            value = next;
            chain.steps.push_back({op, operand});
            text += std::string(" ") + op + " " + operand + ")";
            break;
        }
    }
    chain.text = std::string(chain.steps.size(), '(') + chain.first + text;
    return chain;
}

std::vector<Chain> MakeChains(std::int32_t digitLimit, int length, int count) {
    std::mt19937_64 random(kBenchmarkSeed ^ static_cast<std::uint64_t>(digitLimit) << 8 ^
                           static_cast<std::uint64_t>(length));
    std::vector<Chain> chains;
    for (int i = 0; i < count; ++i) chains.push_back(MakeChain(random, digitLimit, length));
    return chains;
}

const std::vector<Chain>& LongChain() {
    static const std::vector<Chain> chains = MakeChains(1024, 10000, 1);
    return chains;
}
const std::vector<Chain>& ShortChains() {
    static const std::vector<Chain> chains = MakeChains(64, 10, 100000);
    return chains;
}

void RunExpressions(benchmark::State& state, const std::vector<Chain>& chains,
                    std::int32_t digitLimit) {
    ExpressionEvaluator evaluator({digitLimit, kRadix, Alphabet::kTable});
    for (auto _ : state) {
        for (const Chain& chain : chains) {
            ExpressionOutcome outcome = evaluator.Evaluate(chain.text);
            benchmark::DoNotOptimize(outcome);
        }
    }
}

// The operands are read into records outside the timing, a block of chains at a time, so that
// the timing holds the operations alone and not the traffic of a million records in memory.
void RunEngine(benchmark::State& state, const std::vector<Chain>& chains, std::int32_t digitLimit) {
    constexpr std::size_t kBlock = 1000;
    const RadixArithmetic engine(digitLimit, kRadix);
    std::vector<RadixNumber> records;
    for (auto _ : state) {
        for (std::size_t from = 0; from < chains.size(); from += kBlock) {
            const std::size_t to = std::min(chains.size(), from + kBlock);
            state.PauseTiming();
            records.clear();
            for (std::size_t c = from; c < to; ++c) {
                records.push_back(ReadText(chains[c].first, digitLimit));
                for (const Step& step : chains[c].steps)
                    records.push_back(ReadText(step.operand, digitLimit));
            }
            state.ResumeTiming();
            const RadixNumber* operand = records.data();
            for (std::size_t c = from; c < to; ++c) {
                RadixNumber value = *operand++;
                for (const Step& step : chains[c].steps)
                    value = Operate(engine, step.op, value, *operand++);
                benchmark::DoNotOptimize(value);
            }
        }
    }
}

void BM_ExpressionOf10000Operations(benchmark::State& state) {
    RunExpressions(state, LongChain(), 1024);
}
void BM_EngineOf10000Operations(benchmark::State& state) { RunEngine(state, LongChain(), 1024); }
void BM_Expressions100000LinesOf10(benchmark::State& state) {
    RunExpressions(state, ShortChains(), 64);
}
void BM_Engine100000LinesOf10(benchmark::State& state) { RunEngine(state, ShortChains(), 64); }

BENCHMARK(BM_ExpressionOf10000Operations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineOf10000Operations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Expressions100000LinesOf10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Engine100000LinesOf10)->Unit(benchmark::kMillisecond);

void WriteInputs(const std::string& dir) {
    std::ofstream(dir + "/expression_10000.txt") << LongChain().front().text << '\n';
    std::ofstream lines(dir + "/expressions_100000.txt");
    for (const Chain& chain : ShortChains()) lines << chain.text << '\n';
}

}  // namespace

}  // namespace ravune

int main(int argc, char** argv) {
    using namespace ravune;
    if (argc == 3 && std::strcmp(argv[1], "--write-inputs") == 0) {
        WriteInputs(argv[2]);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
