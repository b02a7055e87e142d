// ravune-calc --exact run as a process: the exact results and repeating parts of every mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "process_case.h"

namespace ravune {

namespace {

// Runs the built program in exact mode and compares its output, messages and exit status with
// expected text. Tables of rows go through Check, which starts a new process for each row, so no
// state passes from one to the next. The tests move from single calculations to batches, then to
// refused input and finally to numbers near the digit limit. Across them status 0 covers written
// values, even with a cut period, 1 an operand that cannot be read, 2 a refused combination of
// options and 3 an OVERFLOW.
TEST(ExactModeProcess, WritesExactResultsWithTheirRepeatingParts) {
    // The digit count includes the integer part and the digits before the period. 100/56 is
    // 1.7(857142): five digits give 1.7857, and writing it whole takes 1 + 1 + 6 = 8, the number
    // in the message. In radix 60, 1/7 gives 60/7 = 8 remainder 4, 240/7 = 34 remainder 2 and
    // 120/7 = 17 remainder 1, where the period 8:34:17 closes.
    static const ProcessCase cases[] = {
        {"all four", {"--exact", "1", "3"}, "", "A+B=+4\nA-B=-2\nA*B=+3\nA/B=+.(3)\n", "", 0},
        {"a negative quotient", {"--exact", "--ops=/", "-22", "7"}, "", "A/B=-3.(142857)\n", "", 0},
        {"operands with repeating parts",
         {"--exact", "--ops=+*", "0.1(6)", ".(3)"},
         "",
         "A+B=+.5\nA*B=+.0(5)\n",
         "",
         0},
        // An OVERFLOW exits 3 in every mode and says why.
        {"zero divisor",
         {"--exact", "--ops=/", "1", "0"},
         "",
         "A/B=OVERFLOW\n",
         "ravune-calc: A/B: division by zero\n",
         3},
        {"expressions",
         {"--exact", "-e", "1/3*3", "-e", "(1/7)*7", "-e", "1/6", "-e", "7/2"},
         "",
         "+1\n+1\n+.1(6)\n+3.5\n",
         "",
         0},
        // A cut period said nothing of its length: the user had to guess --digits.
        {"a period longer than the count",
         {"--exact", "--digits", "20", "-e", "1/97"},
         "",
         "+.01030927835051546391...\n",
         "ravune-calc: the repeating part of 1/97 has 96 digits; --digits 96 or more writes it "
         "whole\n",
         0},
        {"a cut period after an integer part and digits before it",
         {"--exact", "--digits", "5", "--ops=/+", "100", "56"},
         "",
         "A+B=+156\nA/B=+1.7857...\n",
         "ravune-calc: the repeating part of A/B has 6 digits; --digits 8 or more writes it "
         "whole\n",
         0},
        {"a cut period of one digit",
         {"--exact", "--digits", "2", "--convert", "1000"},
         "",
         "+1000\n",
         "",
         0},
        {"a period no count writes whole",
         {"--exact", "-e", "1/1000000000039"},
         "",
         "+.0000000000009999999999610000000015209999999406810000023134409999...\n",
         "ravune-calc: the repeating part of 1/1000000000039 has more than 1000000 digits; exact "
         "mode writes at most 1000000\n",
         0},
        {"radix 60 values",
         {"--exact", "--radix", "60", "--alphabet", "values", "-e", "1/7", "-e",
          "1:2.(8:34:17) - 1:2"},
         "",
         "+.(8:34:17)\n+.(8:34:17)\n",
         "",
         0},
        {"binary", {"--exact", "--convert", "0.1", "--to-radix", "2"}, "", "+.0(0011)\n", "", 0},
        {"radix 3", {"--exact", "--radix", "3", "-e", "1/2"}, "", "+.(1)\n", "", 0},
        {"letters",
         {"--exact", "--radix=16", "--alphabet=letters", "-e", "1/A"},
         "",
         "+.1(9)\n",
         "",
         0},
        {"radix 250 in values",
         {"--exact", "--radix", "250", "--alphabet", "values", "-e", "1/3"},
         "",
         "+.(83)\n",
         "",
         0},
    };
    for (const ProcessCase& c : cases) Check(c);
}

// With no operands on the command line the numbers come from standard input, one calculation,
// conversion or expression a line, and messages name the line. A line that cannot be read leaves
// an empty line in the output, while a division by zero leaves OVERFLOW.
TEST(ExactModeProcess, RunsBatchesOfEveryKind) {
    static const ProcessCase cases[] = {
        {"calculations", {"--exact", "--ops=/"}, "1 3\n1\t7\r\n", "+.(3)\n+.(142857)\n", "", 0},
        {"conversions",
         {"--exact", "--convert", "--to-radix", "3"},
         "0.1\n.(3)\n",
         "+.(0022)\n+.1\n",
         "",
         0},
        {"expressions",
         {"--exact", "--expressions"},
         ".(3)*3\n1/0\n",
         "+1\nOVERFLOW\n",
         "ravune-calc: line 2: 1/0: division by zero at column 2\n",
         3},
        // The first cut period is measured and told, the others only counted.
        {"cut periods",
         {"--exact", "--ops=/", "--digits=4"},
         "1 7\n1 3\n1 17\n2 7\n",
         "+.1428...\n+.(3)\n+.0588...\n+.2857...\n",
         "ravune-calc: line 1: the repeating part of A/B has 6 digits; --digits 6 or more writes "
         "it whole\n"
         "ravune-calc: 2 more repeating parts were cut at the digit count\n",
         0},
        {"a cut period in an expression line",
         {"--exact", "--expressions", "--digits=3"},
         "1/7+1\n",
         "+1.14...\n",
         "ravune-calc: line 1: the repeating part of 1/7+1 has 6 digits; --digits 7 or more "
         "writes it whole\n",
         0},
        {"a bad line among good ones",
         {"--exact", "--ops=+"},
         ".(3) .(6)\n1(3) 1\n",
         "+1\n\n",
         "ravune-calc: line 2: The repeating part at position 2 of A must follow the point.\n",
         1},
    };
    for (const ProcessCase& c : cases) Check(c);
}

// In each row standard output stays empty: the refusal comes before any result. Options that
// cannot work together exit 2, a badly written operand exits 1.
TEST(ExactModeProcess, RefusesWhatExactModeCannotWrite) {
    // Positions count from 1, so the parenthesis in 1(3) stands at position 2.
    static const ProcessCase cases[] = {
        {"--raw",
         {"--exact", "--raw", "1", "2"},
         "",
         "",
         "ravune-calc: --exact writes repeating parts in an alphabet; it takes no --raw\n"
         "Try 'ravune-calc --help' for more information.\n",
         2},
        {"the table from radix 249",
         {"--exact", "--radix", "249", "1", "2"},
         "",
         "",
         "ravune-calc: --exact: radix 249 in the table alphabet has ( and ) as digits (from radix "
         "249 on), so no repeating part can be written; --alphabet values works in every radix\n",
         2},
        {"a repeating part before the point",
         {"--exact", "1(3)", "2"},
         "",
         "",
         "ravune-calc: The repeating part at position 2 of A must follow the point.\n",
         1},
    };
    for (const ProcessCase& c : cases) Check(c);
}

// Far past the 1024 digits of the engine: every digit of a long product, and a clear refusal
// past exact mode's own limit, for every result.
TEST(ExactModeProcess, WorksWithNumbersOfAHundredThousandDigits) {
    const std::string a = "1" + std::string(99999, '0');
    // This is 10^100000 - 1, and a is 10^99999, so the product is b followed by 99999 zeros. In
    // small, 100 * 999 = 99900.
    const std::string b = std::string(100000, '9');
    // Operands of this length still fit in a command-line argument, which Linux limits to 128 KiB;
    // the million-digit ones below go through standard input instead.
    Check({"100000-digit product",
           {"--exact", "--ops=*", a, b},
           "",
           "A*B=+" + std::string(100000, '9') + std::string(99999, '0') + "\n",
           "",
           0});
    // 99989 is a prime of which 10 is a primitive root: 1/99989 has a period of 99988 digits.
    const ProcessOutcome period =
        RunProcess(RAVUNE_CALC_PROGRAM, {"--exact", "--digits", "100000", "--ops=/", "1", "99989"});
    // The period is checked by its status, length, start and end, so the test need not hold all
    // its digits.
    EXPECT_EQ(period.exitStatus, 0);
    // The frame without digits is 9 characters, the newline included, so 99997 are expected.
    EXPECT_EQ(period.out.size(), std::string("A/B=+.()\n").size() + 99988);
    EXPECT_TRUE(period.out.starts_with("A/B=+.(00001000110"));
    // The period times 99989 is 10^99988 - 1, all nines, so its tail can be checked by hand: 091 *
    // 989 = 89999.
    EXPECT_TRUE(period.out.ends_with("3719009091)\n"));
    // One digit more than exact mode reads; the number below has exactly the 1000000 it still
    // accepts.
    const std::string tooLong(1000001, '1');
    const std::string million = "1" + std::string(999999, '0');  // 10^999999
    // 10^999999 + 1/3 came out with its one fraction digit: 1,000,001 digits and "...",
    // where 10^999999 + 1/2 was OVERFLOW.
    const std::string pastTheLimit =
        "ravune-calc: line 1: " + million.substr(0, 60) +
        "\xE2\x80\xA6: the result has more than 1000000 digits at column 1\n";
    // The integer part alone uses up the limit, so a single fraction digit is already too many.
    Check({"an integer part of the most digits and a third",
           {"--exact", "--digits", "1000000", "--expressions"},
           million + "+1/3\n",
           "OVERFLOW\n",
           pastTheLimit,
           3});
    // A half ends after one digit where a third repeats; both must be refused with the same
    // message.
    Check({"an integer part of the most digits and a half",
           {"--exact", "--digits", "1000000", "--expressions"},
           million + "+1/2\n",
           "OVERFLOW\n",
           pastTheLimit,
           3});
    // A product of two million-digit numbers was OVERFLOW without a reason under --explain.
    Check({"a product past the limit, explained",
           {"--exact", "--explain", "--ops=*"},
           million + " " + million + "\n",
           "OVERFLOW\n",
           "ravune-calc: line 1: A*B has more than 1000000 digits\n",
           3});
    // The product is 10^1999998, a number of 1999999 digits. Without --explain the reason is left
    // out, but the status is still 3.
    Check({"a product past the limit, not explained",
           {"--exact", "--ops=*"},
           million + " " + million + "\n",
           "OVERFLOW\n",
           "",
           3});
    // Here the operand itself is too long, so the line fails on reading: an empty line and status
    // 1, not OVERFLOW and 3.
    Check({"past the limit",
           {"--exact", "--ops=+"},
           tooLong + "\t1\n",
           "\n",
           "ravune-calc: line 1: Operand A has 1000001 digits; exact mode reads at most 1000000.\n",
           1});
}

}  // namespace

}  // namespace ravune
