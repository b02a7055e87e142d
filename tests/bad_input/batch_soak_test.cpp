// One long ravune-calc batch: many random lines, good and bad, fed through a pipe in chunks
// while its output is read. Every line must give exactly one output line, in order, and the
// program must hold no more memory at the end than after its first thousand lines.
//
// A batch has one digit count and one radix, so the seed draws them once for the process; the
// lines vary what a line can: operand lengths from 0 to past the digit count, signs, points,
// and now and then a character that is no digit of the radix, outside the digit table, or
// malformed UTF-8. RAVUNE_SOAK_SEED in the environment replaces the seed, to look elsewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "calc/visible_text.h"
#include "piped_child.h"
#include "visible_text.h"

namespace ravune {

#ifndef RAVUNE_CALC_PROGRAM
#error "the build passes the path of ravune-calc as RAVUNE_CALC_PROGRAM"
#endif

namespace {

constexpr int kLines = 100000;
constexpr int kEarlyLines = 1000;
constexpr int kChunkLines = 250;  // kEarlyLines is a whole number of chunks
constexpr std::uint64_t kDefaultSeed = 20240917;
// Every 97th line is also calculated here, so that a line's answer is known to be its own.
constexpr int kSampleEvery = 97;

// What the program holds may still grow a little after the first thousand lines without any
// leak: the line and output buffers keep the capacity of the longest line met so far, the
// allocator keeps freed blocks of a larger size class in its free lists, and deeper engine
// paths (long divisions, long products) touch stack pages first met later. A few hundred KiB
// cover these; a leak of even 8 bytes a line would pass them within the run.
constexpr long kSlackKiB = 512;

// Lines for a run at `digits`. A division works through every quotient place the digit count
// allows, so a line costs about as much as the digit count; under the sanitizers, some fifteen
// times slower, a large count takes fewer lines to stay within seconds. The default seed draws
// a small count and runs every line in both builds.
int LinesFor(int digits) {
#ifdef RAVUNE_SANITIZED_BUILD
    if (digits > 64) return std::max(kEarlyLines * 4, kLines / digits * 64);
#else
    (void)digits;
#endif
    return kLines;
}

std::uint64_t Seed() {
    if (const char* text = std::getenv("RAVUNE_SOAK_SEED")) return std::strtoull(text, nullptr, 0);
    return kDefaultSeed;
}

long ResidentKiB(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// One operand as typed (UTF-8) and whether the program must refuse it, decided by the rule
// the program states: every character but a leading sign and the first point must be a digit
// of the radix, every character must be in the digit table and well-formed, and blanks around
// an operand separate rather than count where they are no digit.
struct Operand {
    std::string text;
    bool refused = false;
};

class LineMaker {
public:
    LineMaker(std::uint64_t seed, int radix, int digits)
        : rng_(seed), radix_(radix), digits_(digits) {}

    Operand MakeOperand() {
        std::vector<int> codes;  // -1 marks a character that cannot be read
        const int length = Length();
        if (Chance(15))
            codes.push_back('-');
        else if (Chance(5))
            codes.push_back('+');
        for (int i = 0; i < length; ++i) codes.push_back((48 + Below(radix_)) % 256);
        if (Chance(70))
            codes.insert(codes.begin() + Below(static_cast<int>(codes.size()) + 1), '.');
        std::vector<std::string> unreadable;
        if (!codes.empty() && Chance(4)) {
            int& c = codes[Below(static_cast<int>(codes.size()))];
            const int kind = Below(100);
            if (kind < 50 && radix_ < 256)
                c = (48 + radix_ + Below(256 - radix_)) % 256;
            else if (kind < 70)
                c = '.';
            else
                c = -1;
        }
        // Where blanks are no digits (radix 240 and below) they separate A and B, and blanks at
        // either end of an operand are dropped before it is read.
        std::size_t begin = 0;
        std::size_t end = codes.size();
        if (radix_ <= 240) {
            while (begin < end && codes[begin] == ' ') ++begin;
            while (end > begin && codes[end - 1] == ' ') --end;
        }
        Operand operand;
        bool pointSeen = false;
        for (std::size_t i = 0; i < codes.size(); ++i) {
            const int c = codes[i];
            if (c < 0) {
                static const char* const kUnreadable[] = {"中",       "😀",        "\xFF",
                                                          "\xC0\xB1", "\xE4\xB8", "\x80"};
                operand.text += kUnreadable[Below(6)];
                operand.refused = true;
                continue;
            }
            operand.text += EncodeUtf8(DocumentedVisible(static_cast<std::uint8_t>(c)));
            if (i < begin || i >= end) continue;
            if (i == begin && (c == '+' || c == '-')) continue;
            if (c == '.' && !pointSeen) {
                pointSeen = true;
                continue;
            }
            if ((c - 48 + 256) % 256 >= radix_) operand.refused = true;
        }
        // An empty operand is refused, not read as zero.
        if (begin == end) operand.refused = true;
        return operand;
    }

    bool Chance(int percent) { return Below(100) < percent; }
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

private:
    // Mostly short operands, some up to the digit count and past it, some at its very edge.
    int Length() {
        const int kind = Below(100);
        if (kind < 30) return Below(4);
        if (kind < 70) return 4 + Below(21);
        if (kind < 90) return Below(digits_ + 4);
        return std::max(0, digits_ - 2 + Below(7));
    }

    std::mt19937_64 rng_;
    int radix_;
    int digits_;
};

struct Expected {
    std::string input;  // the input line, for failure messages
    bool refused = false;
    std::string sampledLine;  // set for sampled lines: the whole output line, calculated here
};

TEST(BatchSoak, EveryLineOneAnswerInOrderAndNoGrowth) {
    const std::uint64_t seed = Seed();
    std::mt19937_64 settingsRng(seed);
    const int radix = std::uniform_int_distribution<int>(2, 255)(settingsRng);
    // Mostly small digit counts, so that the long divisions stay few.
    const int digits = std::uniform_int_distribution<int>(0, 3)(settingsRng) == 0
                           ? std::uniform_int_distribution<int>(65, 1024)(settingsRng)
                           : std::uniform_int_distribution<int>(1, 64)(settingsRng);
    const int lines = LinesFor(digits);
    SCOPED_TRACE("seed " + std::to_string(seed) + ": radix " + std::to_string(radix) + ", digits " +
                 std::to_string(digits) + ", " + std::to_string(lines) + " lines");
    LineMaker maker(seed + 1, radix, digits);
    const CalculationSettings settings{digits, static_cast<std::uint8_t>(radix), Alphabet::kTable,
                                       std::nullopt};
    const OperationChoice allFour;

    std::vector<std::string> environment;
#ifdef RAVUNE_SANITIZED_BUILD
    // The sanitizer's quarantines hold freed blocks back (up to 256 MiB, plus a per-thread
    // one) before they are used again, which reads as growth until they are full. Without
    // them freed blocks come back at once as in the plain build; the other sanitizer checks
    // stay, and use-after-free in ravune-calc is left to the tests that run it unchanged.
    const char* asan = std::getenv("ASAN_OPTIONS");
    environment.push_back(std::string("ASAN_OPTIONS=") + (asan ? asan : "") +
                          (asan && *asan ? ":" : "") +
                          "quarantine_size_mb=0:thread_local_quarantine_size_kb=0");
#endif
    PipedChild child(RAVUNE_CALC_PROGRAM,
                     {"--digits=" + std::to_string(digits), "--radix=" + std::to_string(radix)},
                     environment);

    std::vector<Expected> expected;
    expected.reserve(lines);
    std::size_t checked = 0;  // output lines compared so far
    int refusedLines = 0;
    bool overflowShown = false;
    // Compares every complete output line that has arrived with what its input line wanted.
    auto checkArrived = [&] {
        std::string& out = child.out();
        std::size_t start = 0;
        for (std::size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1) {
            const std::string_view line(out.data() + start, end - start);
            ASSERT_LT(checked, expected.size()) << "more output lines than input lines";
            const Expected& want = expected[checked];
            SCOPED_TRACE("line " + std::to_string(checked + 1) + ": " + want.input);
            if (want.refused) {
                EXPECT_EQ(line, "") << "a refused line gave results";
            } else {
                EXPECT_NE(line, "") << "a good line gave no results";
                int fields = 1;
                for (const char c : line) fields += c == '\t';
                EXPECT_EQ(fields, 4) << line;
            }
            overflowShown = overflowShown || line.find(kOverflowText) != std::string_view::npos;
            if (!want.sampledLine.empty()) {
                EXPECT_EQ(line, want.sampledLine);
            }
            ++checked;
            if (::testing::Test::HasFailure()) return;
        }
        out.erase(0, start);
    };

    long earlyKiB = -1;
    for (int first = 0; first < lines; first += kChunkLines) {
        std::string chunk;
        for (int n = first; n < first + kChunkLines && n < lines; ++n) {
            Expected want;
            const Operand a = maker.MakeOperand();
            std::string line;
            if (maker.Chance(1)) {
                line = a.text;  // no tab, and no blank where a blank would separate
                if (radix <= 240) std::erase(line, ' ');
                want.refused = true;
            } else {
                const Operand b = maker.MakeOperand();
                line = a.text + "\t" + b.text;
                want.refused = a.refused || b.refused;
                if (n % kSampleEvery == 0 && !want.refused) {
                    Calculator calculator(settings);
                    const CalculationOutcome& shown = calculator.Calculate(a.text, b.text, allFour);
                    for (std::size_t i = 0; i < shown.results.size(); ++i)
                        want.sampledLine += (i > 0 ? "\t" : "") + shown.results[i].text;
                }
            }
            refusedLines += want.refused;
            want.input = line;
            expected.push_back(std::move(want));
            chunk += line + "\n";
        }
        ASSERT_TRUE(child.Write(chunk)) << "the program stopped reading at line " << first;
        checkArrived();
        if (::testing::Test::HasFailure()) return;
        if (first + kChunkLines == kEarlyLines) {
            ASSERT_TRUE(child.ReadLines(kEarlyLines)) << "no answer to the first lines";
            earlyKiB = ResidentKiB(child.pid());
        }
    }
    ASSERT_TRUE(child.ReadLines(lines)) << "answers stopped after " << child.outLines();
    // Every line has been answered, so the program waits on its input: its memory now.
    const long endKiB = ResidentKiB(child.pid());
    const int status = child.Finish();
    checkArrived();

    EXPECT_EQ(child.outLines(), static_cast<std::size_t>(lines));
    EXPECT_EQ(checked, static_cast<std::size_t>(lines));
    EXPECT_EQ(child.out(), "") << "output after the last line end";
    EXPECT_EQ(status, refusedLines > 0 ? 1 : overflowShown ? 3 : 0);

    // One message per refused line, under its own number, in order; besides them only the
    // first cut operand is told on its line, and the others counted at the end.
    std::vector<int> numbered;
    const std::string& err = child.err();
    for (std::size_t start = 0, end; (end = err.find('\n', start)) != std::string::npos;
         start = end + 1) {
        const std::string line = err.substr(start, end - start);
        if (line.find(" digits; the digit count is ") != std::string::npos) continue;
        if (line.ends_with(" cut to the digit count")) continue;
        ASSERT_EQ(line.rfind("ravune-calc: line ", 0), 0u) << line;
        numbered.push_back(std::atoi(line.c_str() + 18));
    }
    std::vector<int> wantedNumbers;
    for (int n = 0; n < lines; ++n) {
        if (expected[n].refused) wantedNumbers.push_back(n + 1);
    }
    EXPECT_EQ(numbered, wantedNumbers);

    ASSERT_GT(earlyKiB, 0);
    ASSERT_GT(endKiB, 0);
    EXPECT_LE(endKiB, earlyKiB + kSlackKiB)
        << "resident after " << kEarlyLines << " lines: " << earlyKiB
        << " KiB, at the end: " << endKiB << " KiB";
    std::printf(
        "soak: %d lines (%d refused), radix %d, digits %d; VmRSS %ld KiB after %d lines, "
        "%ld KiB at the end\n",
        lines, refusedLines, radix, digits, earlyKiB, kEarlyLines, endKiB);
}

}  // namespace

}  // namespace ravune
