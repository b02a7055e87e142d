// The built ravune-calc run as a process: arguments and standard input in; standard output,
// standard error and the exit status out.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "process_case.h"
#include "version_text.h"

namespace ravune {

namespace {

// The quotient 1/3 as shown at the default count of 64 digits: a sign, the point and 60 threes,
// with no zero before the point. Fewer digits are shown than the count allows, just as -12345678 /
// 23456789 shows four digits, -.5263, at a count of 8. The string is built before main runs, and
// the function-local case table that appends to it is built when its test body runs, so the order
// is sound.
const std::string kThirds = "+." + std::string(60, '3');

// Covers two operands on the command line. The exit status sorts the outcomes: 0 when results were
// computed, even from a cut operand; 1 when an operand cannot be used; 3 when a result is
// OVERFLOW. The reasons go to standard error, so standard output holds nothing but result lines.
// These come in the order + - * / whatever order --ops gives, and a whole quotient prints as +4
// where the other operations print +9.0.
TEST(CalcToolProcess, CalculatesOnePairOfOperands) {
    // A row holds a name, the arguments, standard input, the expected output, the expected errors
    // and the status. The counts in the messages can be worked out: 123 + 1 needs 1 carry + 3
    // integer + 1 fraction = 5 digits. 1000 / .01 is 100000, six integer positions, and these must
    // be fewer than the count, hence 7. 1 / .0001 is 10000, five positions, hence 6. Operands and
    // products are cut, not rounded: -9.876 * 1.234 is -12.186984 and prints as -12.18 at 4
    // digits.
    static const ProcessCase cases[] = {
        {"defaults: all four", {"12", "3"}, "", "A+B=+15.0\nA-B=+9.0\nA*B=+36.0\nA/B=+4\n", "", 0},
        {"quotient's last digit hidden",
         {"--ops", "/", "1", "3"},
         "",
         "A/B=" + kThirds + "\n",
         "",
         0},
        {"--ops=/+ in the fixed order",
         {"--ops=/+", "1", "3"},
         "",
         "A+B=+4.0\nA/B=" + kThirds + "\n",
         "",
         0},
        {"--ops -* in the fixed order",
         {"--ops", "-*", "12", "3"},
         "",
         "A-B=+9.0\nA*B=+36.0\n",
         "",
         0},
        {"--ops=*-+/ all",
         {"--ops=*-+/", "12", "3"},
         "",
         "A+B=+15.0\nA-B=+9.0\nA*B=+36.0\nA/B=+4\n",
         "",
         0},
        {"negative operand directly",
         {"-7", "2"},
         "",
         "A+B=-5.0\nA-B=-9.0\nA*B=-14.0\nA/B=-3.5\n",
         "",
         0},
        {"negative operands after --",
         {"--", "-7", "-2"},
         "",
         "A+B=-9.0\nA-B=-5.0\nA*B=+14.0\nA/B=+3.5\n",
         "",
         0},
        // An OVERFLOW exited 0 and said nothing; it exits 3 and says why.
        {"zero divisor",
         {"--ops=/", "1", "0"},
         "",
         "A/B=OVERFLOW\n",
         "ravune-calc: A/B: division by zero\n",
         3},
        {"a sum needs a carry position",
         {"--digits", "4", "--ops", "+", "123", "1"},
         "",
         "A+B=OVERFLOW\n",
         "ravune-calc: A+B does not fit 4 digits: it needs 5 (a carry position, 3 integer digits "
         "and 1 fraction digit); --digits 5 or more\n",
         3},
        {"a product's integer parts",
         {"--digits", "8", "--ops", "*", "1234567", "1"},
         "",
         "A*B=OVERFLOW\n",
         "ravune-calc: A*B does not fit 8 digits: the integer parts of A and B have 7 and 1 "
         "digits, 8 together, and a product needs fewer than the digit count; --digits 9 or "
         "more\n",
         3},
        {"a quotient's integer positions",
         {"--digits", "4", "--ops", "/", "1000", ".01"},
         "",
         "A/B=OVERFLOW\n",
         "ravune-calc: A/B does not fit 4 digits: the quotient has 6 integer positions, and a "
         "quotient needs fewer than the digit count; --digits 7 or more\n",
         3},
        {"an operand whose integer part does not fit",
         {"--digits", "4", "--ops", "+", "12345", "1"},
         "",
         "A+B=OVERFLOW\n",
         "ravune-calc: A+B does not fit 4 digits: A has 5 integer digits; --digits 7 or more\n",
         3},
        // A cut operand reads more digits at a larger count: the count that would do counts them,
        // and so does the rule (it said "needs 5" and then "--digits 7").
        {"a cut operand needs more than the cut one would",
         {"--digits", "4", "--ops", "+", "123.456", "1"},
         "",
         "A+B=OVERFLOW\n",
         "ravune-calc: A has 6 digits; the digit count is 4, so it is read as 123.4\n"
         "ravune-calc: A+B does not fit 4 digits: it needs 7 (a carry position, 3 integer digits "
         "and 3 fraction digits); --digits 7 or more\n",
         3},
        {"a divisor cut to zero",
         {"--digits", "3", "--ops", "/", "1", ".0001"},
         "",
         "A/B=OVERFLOW\n",
         "ravune-calc: B has 4 digits; the digit count is 3, so it is read as .000\n"
         "ravune-calc: A/B: division by zero (B is read as 0 at 3 digits); --digits 6 or more\n",
         3},
        // The sign took a digit position: -1234.5678 * 2 gave -2469.134 at 8 digits.
        {"the sign takes no position",
         {"--digits", "8", "--ops", "*", "--", "-1234.5678", "2"},
         "",
         "A*B=-2469.1356\n",
         "",
         0},
        {"the sign takes no position, B signed",
         {"--digits", "8", "--ops", "*", "--", "1234.5678", "-2"},
         "",
         "A*B=-2469.1356\n",
         "",
         0},
        // -12345678 / 23456789 was OVERFLOW at 8 digits while the unsigned one was +.5263.
        {"a signed dividend of eight digits",
         {"--digits", "8", "--ops", "/", "--", "-12345678", "23456789"},
         "",
         "A/B=-.5263\n",
         "",
         0},
        // 0.12345678 + 0 gave +.1234567: the leading zero took a position.
        {"a leading zero takes no position",
         {"--digits", "8", "--ops", "+", "0.12345678", "0"},
         "",
         "A+B=+.12345678\n",
         "",
         0},
        {"leading integer zeros",
         {"--digits", "3", "--ops", "*", "007", "3"},
         "",
         "A*B=+21.0\n",
         "",
         0},
        {"a cut operand is told, the status stays",
         {"--digits", "8", "--ops", "*", "--", "-1234.56789", "1"},
         "",
         "A*B=-1234.5678\n",
         "ravune-calc: A has 9 digits; the digit count is 8, so it is read as -1234.5678\n",
         0},
        // Each cut is told with its own operand's sign: B's was once told with A's, and B =
        // 1.23456 was "read as -1.234".
        {"B cut, A negative and B positive",
         {"--digits", "4", "--ops", "*", "--", "-1", "1.23456"},
         "",
         "A*B=-1.234\n",
         "ravune-calc: B has 6 digits; the digit count is 4, so it is read as 1.234\n",
         0},
        {"B cut, A positive and B negative",
         {"--digits", "4", "--ops", "*", "--", "1", "-1.23456"},
         "",
         "A*B=-1.234\n",
         "ravune-calc: B has 6 digits; the digit count is 4, so it is read as -1.234\n",
         0},
        {"A and B cut, each with its sign",
         {"--digits", "4", "--ops", "*", "--", "-9.87654", "1.23456"},
         "",
         "A*B=-12.18\n",
         "ravune-calc: A has 6 digits; the digit count is 4, so it is read as -9.876\n"
         "ravune-calc: B has 6 digits; the digit count is 4, so it is read as 1.234\n",
         0},
        {"A and B cut, the signs the other way",
         {"--digits", "4", "--ops", "*", "--", "9.87654", "-1.23456"},
         "",
         "A*B=-12.18\n",
         "ravune-calc: A has 6 digits; the digit count is 4, so it is read as 9.876\n"
         "ravune-calc: B has 6 digits; the digit count is 4, so it is read as -1.234\n",
         0},
        // An empty operand read as zero; it is refused.
        {"an empty operand", {"", "1"}, "", "", "ravune-calc: A is empty; write 0 for zero.\n", 1},
        {"an empty number to convert",
         {"--convert", ""},
         "",
         "",
         "ravune-calc: The number is empty; write 0 for zero.\n",
         1},
        {"radix 16 digits", {"--radix=16", "--ops=+", "?.8", "1"}, "", "A+B=+10.8\n", "", 0},
        {"UTF-8 digits of radix 255",
         {"--radix", "255", "--ops=-", "\xC3\xBF", "1"},
         "",
         "A-B=+\xC3\xBE.0\n",
         "",
         0},
        {"--raw bytes of radix 255",
         {"--raw", "--radix", "255", "--ops=-", "\xFF", "1"},
         "",
         "A-B=+\xFE.0\n",
         "",
         0},
    };
    // A row carries its own arguments and input and takes nothing from the row before it, so rows
    // can be added or moved freely.
    for (const ProcessCase& c : cases) Check(c);
}

// A value outside the range is a usage error: status 2, nothing on standard output, and a message
// that quotes the value as it was given. An empty radix therefore leaves a blank before the colon
// in "--radix :". A digit count above 1024 is not among these cases, since it is lowered and not
// refused.
TEST(CalcToolProcess, RefusesDigitCountsAndRadixesWithItsOwnMessages) {
    // The rows use both spellings, "--digits 0" and "--digits=-5", and the message has the same
    // form for either. The last row has a good line waiting on standard input: the empty expected
    // output shows that the radix is checked before a line is answered.
    static const ProcessCase cases[] = {
        {"digits not a number",
         {"--digits", "abc", "1", "2"},
         "",
         "",
         "ravune-calc: --digits abc: the digit count must be 1 to 1024\n",
         2},
        {"digits negative",
         {"--digits=-5", "1", "2"},
         "",
         "",
         "ravune-calc: --digits -5: the digit count must be 1 to 1024\n",
         2},
        {"digits 0",
         {"--digits", "0", "1", "2"},
         "",
         "",
         "ravune-calc: --digits 0: the digit count must be 1 to 1024\n",
         2},
        {"radix 256",
         {"--radix", "256", "1", "2"},
         "",
         "",
         "ravune-calc: --radix 256: the radix must be 2 to 255\n",
         2},
        {"radix empty",
         {"--radix=", "1", "2"},
         "",
         "",
         "ravune-calc: --radix : the radix must be 2 to 255\n",
         2},
        {"radix 1",
         {"--radix", "1", "1", "2"},
         "",
         "",
         "ravune-calc: --radix 1: the radix must be 2 to 255\n",
         2},
        {"batch refused before reading",
         {"--radix", "0"},
         "1\t2\n",
         "",
         "ravune-calc: --radix 0: the radix must be 2 to 255\n",
         2},
    };
    for (const ProcessCase& c : cases) Check(c);
}

// A digit count above the limit is lowered to 1024 with a note and status 0. The three runs share
// one sum: the first two must give the same digits, and the third shows that the sum really needs
// more than the default count, so the first two could not pass at 64 digits.
TEST(CalcToolProcess, ADigitCountOf5000WorksWith1024) {
    // 10^1000 + 1 needs 1001 integer digits: too many for 64, fine for 1024.
    const std::string a = "1" + std::string(1000, '0');
    // 10^1000 is a 1 and 1000 zeros. Adding 1 turns the last zero into a 1, so 999 zeros stand
    // between the two ones, and ".0" ends the sum as it does for small sums.
    const std::string sum = "+1" + std::string(999, '0') + "1.0";
    // Expected on standard error, so the result line on standard output stays the same as in a run
    // that asks for 1024.
    static const char* const kPrompt = "ravune-calc: --digits 5000 is more than 1024; using 1024\n";
    Check({"5000 digits",
           {"--digits", "5000", "--ops=+", a, "1"},
           "",
           "A+B=" + sum + "\n",
           kPrompt,
           0});
    // The same sum at exactly the limit, with no note: 1024 itself is accepted as it stands, and
    // the note belongs to larger counts.
    Check({"1024 digits", {"--digits", "1024", "--ops=+", a, "1"}, "", "A+B=" + sum + "\n", "", 0});
    // No --digits here, so the default of 64 applies. The count named is 1003: one carry position,
    // the 1001 integer digits of A and one fraction digit.
    Check({"64 digits",
           {"--ops=+", a, "1"},
           "",
           "A+B=OVERFLOW\n",
           "ravune-calc: A+B does not fit 64 digits: A has 1001 integer digits; --digits 1003 or "
           "more\n",
           3});
}

// An operand that cannot be read gives status 1 and no result lines at all, even when the other
// operand is good. The message names the operand, A or B, and the position in it, counted from 1.
TEST(CalcToolProcess, NamesUnusableOperands) {
    // Three reasons are told apart. The colon is a digit of the table, but its value is 10, so
    // radix 10 refuses it and lists the digits it does have. The second character is well-formed
    // UTF-8 that the table does not hold, so its code point is given too. The lone byte FF can
    // never occur in UTF-8; with --raw the same byte is read as a digit in radix 255.
    static const ProcessCase cases[] = {
        {"no digit of the radix",
         {"12", "3:"},
         "",
         "",
         "ravune-calc: The character : at position 2 of B is not a digit of radix 10. The digits "
         "of radix 10 are 0 1 2 3 4 5 6 7 8 9\n",
         1},
        {"outside the table",
         {"1\xCE\xA9", "3"},
         "",
         "",
         "ravune-calc: The character \xCE\xA9 (U+03A9) at position 2 of A is not in the digit "
         "table.\n",
         1},
        {"malformed UTF-8",
         {"1", "\xFF"},
         "",
         "",
         "ravune-calc: Malformed UTF-8 at position 1 of B.\n",
         1},
    };
    for (const ProcessCase& c : cases) Check(c);
}

// A text in another alphabet than the chosen one: named after the refusal, or computed as
// the table reads it with a note; the exit status is what it was without the sentence.
TEST(CalcToolProcess, NamesAnotherAlphabetThatReadsTheText) {
    // In the digit table the colon follows 9 and counts as 10, so 1:23:45 in radix 60 is the seven
    // digits 1 10 2 3 10 4 5. Doubled, they are 2 20 4 6 20 8 10, which the table writes as
    // 2D46D8: with D for 20. The conversion gives 54458604245 for the same reason, where digit
    // values would read 5025. Both texts are valid numbers, so they get a note and status 0; FF
    // and 1A are refused with status 1.
    static const ProcessCase cases[] = {
        {"FF in the table reads as letters",
         {"--radix=16", "FF", "1"},
         "",
         "",
         "ravune-calc: The character F at position 1 of A is not a digit of radix 16. The digits "
         "of radix 16 are 0 1 2 3 4 5 6 7 8 9 : ; < = > ?\n"
         "ravune-calc: FF reads as letters: --alphabet letters\n",
         1},
        {"B in digit values reads as letters",
         {"--radix=16", "--alphabet=values", "1", "1A"},
         "",
         "",
         "ravune-calc: The character A at position 2 of B is not part of a number.\n"
         "ravune-calc: 1A reads as letters: --alphabet letters\n",
         1},
        {"1:23:45 in radix 60, read in the table and noted",
         {"--radix=60", "--ops=*", "1:23:45", "2"},
         "",
         "A*B=+2D46D8:.0\n",
         "ravune-calc: A is read in the digit table, where ':' is the digit 10; digit values read "
         "it as 1:23:45\n",
         0},
        {"a conversion of 1:23:45, noted",
         {"--radix=60", "--to-radix=10", "--convert", "1:23:45"},
         "",
         "+54458604245\n",
         "ravune-calc: The number is read in the digit table, where ':' is the digit 10; digit "
         "values read it as 1:23:45\n",
         0},
        {"a batch line names the other alphabet in its message",
         {"--radix=16"},
         "FF 1\n",
         "\n",
         "ravune-calc: line 1: The character F at position 1 of A is not a digit of radix 16. The "
         "digits of radix 16 are 0 1 2 3 4 5 6 7 8 9 : ; < = > ? (FF reads as letters: --alphabet "
         "letters)\n",
         1},
    };
    // The batch row differs from the others in form: the hint stands in parentheses inside the
    // message for the line, not on a line of its own.
    for (const ProcessCase& c : cases) Check(c);
}

// With no operands, the program reads pairs from standard input. An input line gives one output
// line, its results separated by tabs, and a line that cannot be used gives an empty one, so
// output line n still answers input line n. Later lines are computed after a bad one. At the end a
// bad line makes the status 1, which wins over the 3 of an OVERFLOW.
TEST(CalcToolProcess, RunsBatchLines) {
    static const ProcessCase cases[] = {
        {"good lines", {"--ops=+-"}, "12\t3\n-7\t2\r\n", "+15.0\t+9.0\n-5.0\t-9.0\n", "", 0},
        {"all four tab-separated", {}, "12\t3\n", "+15.0\t+9.0\t+36.0\t+4\n", "", 0},
        {"bad lines",
         {"--ops=+"},
         "1\t1\nnotab\n2\t2x\n3\t3\n",
         "+2.0\n\n\n+6.0\n",
         "ravune-calc: line 2: No tab or blank between A and B.\n"
         "ravune-calc: line 3: The character x at position 2 of B is not a digit of radix 10. The "
         "digits of radix 10 are 0 1 2 3 4 5 6 7 8 9\n",
         1},
        {"raw batch", {"--raw", "--radix=255", "--ops=+"}, "\xFE\t1\n", "+\xFF.0\n", "", 0},
        // A batch OVERFLOW exited 0.
        {"an OVERFLOW line", {"--ops=/"}, "1\t2\n1\t0\n", "+.5\nOVERFLOW\n", "", 3},
        {"a bad line wins over an OVERFLOW",
         {"--ops=/"},
         "1\t0\n\t1\n",
         "OVERFLOW\n\n",
         "ravune-calc: line 2: A is empty; write 0 for zero.\n",
         1},
        {"--explain tells each OVERFLOW on its line",
         {"--explain", "--digits=4", "--ops=+/"},
         "1\t1\n123\t1\n",
         "+2.0\t+1\nOVERFLOW\t+123\n",
         "ravune-calc: line 2: A+B does not fit 4 digits: it needs 5 (a carry position, 3 integer "
         "digits and 1 fraction digit); --digits 5 or more\n",
         3},
        {"a batch line's cut of B keeps B's sign, A negative",
         {"--digits=4", "--ops=*"},
         "-1\t1.23456\n",
         "-1.234\n",
         "ravune-calc: line 1: B has 6 digits; the digit count is 4, so it is read as 1.234\n",
         0},
        {"a batch line's cut of B keeps B's sign, A positive",
         {"--digits=4", "--ops=*"},
         "1\t-1.23456\n",
         "-1.234\n",
         "ravune-calc: line 1: B has 6 digits; the digit count is 4, so it is read as -1.234\n",
         0},
        {"the first cut is named, the others counted",
         {"--digits=3", "--ops=*"},
         "1\t1\n.1234\t1\n.4567\t.7891\n",
         "+1.0\n+.123\n+.359\n",
         "ravune-calc: line 2: A has 4 digits; the digit count is 3, so it is read as .123\n"
         "ravune-calc: 2 more operands were cut to the digit count\n",
         0},
    };
    for (const ProcessCase& c : cases) Check(c);
}

// Files are read in the order of their options, -f and --file mean the same, and "-" stands for
// standard input. A file that fails is reported and makes the status 1, but does not keep the
// other files from being read.
TEST(CalcToolProcess, ReadsNamedFilesInOrder) {
    // The names below add a slash of their own; if the directory already ends in one, the doubled
    // slash does no harm in a POSIX path.
    const std::string dir = ::testing::TempDir();
    const std::string first = dir + "/ravune_calc_lines_1.txt";
    const std::string second = dir + "/ravune_calc_lines_2.txt";
    {
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file. The text is therefore on disk before the program opens it; a named stream
        // still in scope at that point could hold the text in its buffer.
        std::ofstream(first) << "1 2\n";
        std::ofstream(second) << "3\t4\nx 1\n";
    }
    Check({"two files and standard input between",
           {"--ops=+", "-f", first, "-f", "-", "--file", second},
           "5  6\n",
           "+3.0\n+11.0\n+7.0\n\n",
           "ravune-calc: line 2 of " + second +
               ": The character x at position 1 of A is not a digit of radix 10. The digits of "
               "radix 10 are 0 1 2 3 4 5 6 7 8 9\n",
           1});
    // The missing file comes first on purpose: the +3.0 shows that the file after it is still
    // read, while the status remains 1.
    Check({"a file that cannot be read",
           {"--ops=+", "-f", dir + "/ravune_calc_no_such_file", "-f", first},
           "",
           "+3.0\n",
           "ravune-calc: " + dir + "/ravune_calc_no_such_file: No such file or directory\n",
           1});
    // A directory read as an empty file: no message, exit 0.
    for (const char* mode : {"", "--expressions", "--convert"}) {
        // The directory exists, so this is not the missing-file case. The plain batch, the
        // expressions and the conversions are each given it, and each must report it.
        std::vector<std::string> arguments = {"-f", dir};
        // The empty mode stands for the plain batch. It must be left out, not passed on, because
        // an empty string would reach the program as an argument of its own.
        if (*mode != 0) arguments.insert(arguments.begin(), mode);
        // The mode doubles as the name of the case, so the plain batch runs under an empty name.
        Check({mode, arguments, "", "", "ravune-calc: " + dir + ": Is a directory\n", 1});
    }
}

// The chosen alphabet applies to the operands and the results alike, while --to-radix changes the
// radix of the results and leaves that of the operands as it is.
TEST(CalcToolProcess, WritesInEveryAlphabetAndConverts) {
    // In digit values 1:23:45.30 of radix 60 ends in 30/60, one half. Doubled, 45.5 gives 91,
    // which is 31 with 1 carried; 23 gives 46 + 1 = 47; and 1 gives 2, so the result is 2:47:31.0.
    // The binary form of 0.1 never ends and is cut at 16 digits without a message. Letters reach
    // from 0 to Z, which is 35, so radix 40 is refused with status 2 before a result is printed.
    static const ProcessCase cases[] = {
        {"letters in radix 16",
         {"--radix=16", "--alphabet=letters", "--ops=+", "ff", "1"},
         "",
         "A+B=+100.0\n",
         "",
         0},
        {"values in radix 60",
         {"--radix=60", "--alphabet=values", "--ops=*", "1:23:45.30", "2"},
         "",
         "A*B=+2:47:31.0\n",
         "",
         0},
        {"results in another radix",
         {"--to-radix=16", "--alphabet=letters", "--ops=+", "250", "5"},
         "",
         "A+B=+FF\n",
         "",
         0},
        {"one conversion",
         {"--radix=16", "--to-radix=10", "--alphabet=letters", "--convert", "FF.8"},
         "",
         "+255.5\n",
         "",
         0},
        {"a batch of conversions",
         {"--digits=16", "--to-radix=2", "--convert"},
         "0.1\n3\n",
         "+.0001100110011001\n+11\n",
         "",
         0},
        {"letters past radix 36",
         {"--radix=40", "--alphabet=letters", "1", "2"},
         "",
         "",
         "ravune-calc: --alphabet letters: radix 40 has digits past Z (35); use --alphabet "
         "values\n",
         2},
    };
    for (const ProcessCase& c : cases) Check(c);
}

// An expression has one output line, like a batch line: empty if it cannot be read, OVERFLOW if a
// step does not fit. The statuses are also those of a batch, 1 for an unreadable expression, 3 for
// an OVERFLOW, and 1 if both occur.
TEST(CalcToolProcess, EvaluatesExpressions) {
    // The caret row counts screen columns: 13 for "ravune-calc: ", 1 for the ellipsis although it
    // is three bytes, 53 parentheses and 4 for "1 + ". The literal with U+200B is split before the
    // 1, because a hex escape would take that digit in as well. A power binds tighter than a
    // leading minus: -F^2 is -(15 * 15) = -225, or -E1. The count for 999*99+0.001 is 9: the
    // product 98901 has 5 integer digits, and the sum adds 3 fraction digits and a carry position.
    static const ProcessCase cases[] = {
        {"one result line each, in order",
         {"-e", "(1 + 2) * 3", "-e", "7/2"},
         "",
         "+9.0\n+3.5\n",
         "",
         0},
        {"a quotient last shows as --ops / does",
         {"-e", "1/3"},
         "",
         "+." + std::string(60, '3') + "\n",
         "",
         0},
        {"OVERFLOW names the operation and its column",
         {"-e", "1/(2-2)"},
         "",
         "OVERFLOW\n",
         "ravune-calc: 1/(2-2): division by zero at column 2\n",
         3},  // an OVERFLOW exited 1, as a number that could not be used does
        {"an expression's OVERFLOW says why",
         {"--digits", "5", "-e", "1 + 999 * 2"},
         "",
         "OVERFLOW\n",
         "ravune-calc: 1 + 999 * 2: the sum at column 3 does not fit 5 digits: it needs 6 (a "
         "carry position, 4 integer digits and 1 fraction digit); --digits 6 or more\n",
         3},
        // A 5 MB expression was echoed whole.
        {"a long expression is quoted around its column",
         {"-e", std::string(100, '(') + "1 + * 2"},
         "",
         "\n",
         "ravune-calc: \xE2\x80\xA6" + std::string(53, '(') + "1 + * 2\n" +
             std::string(13 + 1 + 53 + 4, ' ') + "^ expected a number\n",
         1},
        {"the unexpected character is named",
         {"-e",
          "\xE2\x80\x8B"
          "1"},
         "",
         "\n",
         "ravune-calc: \xE2\x80\x8B"
         "1: The invisible character U+200B at column 1 is not in the "
         "digit table.\n",
         1},
        {"a syntax error with a caret under it",
         {"-e", "1 + * 2"},
         "",
         "\n",
         "ravune-calc: 1 + * 2\n                 ^ expected a number\n",
         1},
        // A number the digit count cut was read short without a word.
        {"a cut number is told with its column",
         {"--digits", "8", "-e", "2 * -1234.56789"},
         "",
         "-2469.1356\n",
         // The minus is an operator of the expression: the number starts after it.
         "ravune-calc: 2 * -1234.56789: the number at column 6 has 9 digits; the digit count is "
         "8, so it is read as 1234.5678\n",
         0},
        {"in lines of expressions the first cut is named, the rest counted",
         {"--digits", "8", "--expressions"},
         "1+1\n1.23456789*2\n00001.000000001+1\n",
         "+2.0\n+2.4691356\n+2.0\n",
         "ravune-calc: line 2: 1.23456789*2: the number at column 1 has 9 digits; the digit count "
         "is 8, so it is read as 1.2345678\n"
         "ravune-calc: 1 more operand was cut to the digit count\n",
         0},
        {"letters",
         {"--radix=16", "--alphabet=letters", "-e", "FF * (A + 1)"},
         "",
         "+AF5.0\n",
         "",
         0},
        {"values", {"--radix=60", "--alphabet=values", "-e", "1:30:00 / 4"}, "", "+22:30\n", "", 0},
        {"lines of expressions",
         {"--expressions"},
         "1+2\n3*\n4/0\n2*-3\n",
         "+3.0\n\nOVERFLOW\n-6.0\n",
         "ravune-calc: line 2: 3*: expected a number at column 3\n"
         "ravune-calc: line 3: 4/0: division by zero at column 2\n",
         1},
        {"lines of expressions, one OVERFLOW",
         {"--expressions", "--digits", "4"},
         "1+2\n999*99\n",
         "+3.0\nOVERFLOW\n",
         "ravune-calc: line 2: 999*99: the product does not fit at column 4\n",
         3},
        {"--explain tells why",
         {"--expressions", "--explain", "--digits", "4"},
         "999*99\n",
         "OVERFLOW\n",
         "ravune-calc: line 1: 999*99: the product at column 4 does not fit 4 digits: the integer "
         "parts of A and B have 3 and 2 digits, 5 together, and a product needs fewer than the "
         "digit count; --digits 6 or more\n",
         3},
        {"powers in radix 16 and 60",
         {"--radix=16", "--alphabet=letters", "-e", "2^A", "-e", "-F^2"},
         "",
         "+400\n-E1.0\n",
         "",
         0},
        {"powers in radix 60",
         {"--radix=60", "--alphabet=values", "-e", "1:30^2"},
         "",
         "+2:15:0.0\n",
         "",
         0},
        {"a power that does not fit",
         {"--digits", "8", "-e", "10^9"},
         "",
         "OVERFLOW\n",
         "ravune-calc: 10^9: the power does not fit at column 3\n",
         3},
        // Found in use: both said "expected an operator or the end".
        {"the signs of a document",
         {"-e", "6 \xC3\x97 7 \xE2\x88\x92 8 \xC3\xB7 2"},
         "",
         "+38.0\n",
         "",
         0},
        {"a repeating part names --exact",
         {"-e", "0.(3) + 0.(6)"},
         "",
         "\n",
         "ravune-calc: 0.(3) + 0.(6)\n"
         "               ^ a repeating part is read only in exact mode (--exact)\n",
         1},
        // Found in use: it named 6, where the sum after the product needs 9.
        {"--explain names the count for the whole expression",
         {"--expressions", "--explain", "--digits", "4"},
         "999*99+0.001\n",
         "OVERFLOW\n",
         "ravune-calc: line 1: 999*99+0.001: the product at column 4 does not fit 4 digits: the "
         "integer parts of A and B have 3 and 2 digits, 5 together, and a product needs fewer "
         "than the digit count; --digits 9 or more, which the sum at column 7 needs\n",
         3},
        // A cut number reads longer at a larger count and needs more there: the count and the
        // rule are those of the numbers read whole (it said "needs 9" and meant 10).
        {"--explain counts the numbers read whole",
         {"--expressions", "--explain", "--digits", "8"},
         "1.23456789-0\n",
         "OVERFLOW\n",
         "ravune-calc: line 1: 1.23456789-0: the difference at column 11 does not fit 8 digits: "
         "it needs 10 (a carry position, 1 integer digit and 8 fraction digits); --digits 10 or "
         "more\n"
         "ravune-calc: line 1: 1.23456789-0: the number at column 1 has 9 digits; the digit "
         "count is 8, so it is read as 1.2345678\n",
         3},
        // A cut quotient may have other digits at a larger count: no count is named.
        {"--explain names no count after a cut quotient",
         {"--expressions", "--explain", "--digits", "8"},
         "1/3+9999999\n",
         "OVERFLOW\n",
         "ravune-calc: line 1: 1/3+9999999: the sum at column 4 does not fit 8 digits: it needs "
         "13 (a carry position, 7 integer digits and 5 fraction digits)\n",
         3},
        {"the table above radix 240",
         {"--radix=241", "-e", "1+1"},
         "",
         "",
         "ravune-calc: --radix 241: expressions in the table alphabet need radix 240 or less "
         "(above it the blank and ( ) * + - / are digits); --alphabet values works in every "
         "radix\n",
         2},
    };
    // Column numbers in the messages count from 1 and point at the operator that failed, as the
    // slash at column 2 of 4/0, or at the start of a number that was cut.
    for (const ProcessCase& c : cases) Check(c);
}

// Guards the use of the program as a partner in a dialogue over pipes. The tables above supply all
// their input at once, so they could not tell a program that answers line by line from one that
// holds its answers back until the input ends.
TEST(CalcToolProcess, AnswersEachBatchLineBeforeTheNextArrives) {
    InteractiveProcess calc(RAVUNE_CALC_PROGRAM, {"--ops=+"});
    calc.Write("1\t2\n");
    // This read has to come before the second Write: at this point the program has had one line
    // and its input is still open, so the answer can arrive only if it is sent out at once.
    EXPECT_EQ(calc.ReadLine(30), "+3.0");
    calc.Write("2\t2\n");
    // A second round in the same process shows that the first answer was not a special case and
    // that the program goes on reading after it.
    EXPECT_EQ(calc.ReadLine(30), "+4.0");
    // Good lines alone end in status 0, the same as for a batch given in one piece.
    EXPECT_EQ(calc.Finish(), 0);
}

TEST(CalcToolProcess, HelpVersionAndUsageErrors) {
    // Run directly and not as a row, because a row holds the whole expected output, and the help
    // text is checked by its beginning alone. It may therefore be reworded without a change here.
    const ProcessOutcome help = RunProcess(RAVUNE_CALC_PROGRAM, {"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_EQ(help.err, "");
    // Searching backwards from position 0 can match at the very start or nowhere, so a result of 0
    // means that the text begins with these words; they would not count further on. On failure the
    // text itself is printed.
    EXPECT_EQ(help.out.rfind("Usage: ravune-calc", 0), 0u) << help.out;

    // Usage errors give status 2, a pointer to --help and no output. In the unknown option row two
    // good operands follow, and they are not computed. A single operand is refused, not completed
    // from standard input, since lines are read when there are no operands at all.
    static const ProcessCase cases[] = {
        {"version as GNU tools write it", {"--version"}, "", kExpectedVersionText, "", 0},
        {"unknown option",
         {"--precision", "5", "1", "2"},
         "",
         "",
         "ravune-calc: unknown option '--precision'\n"
         "Try 'ravune-calc --help' for more information.\n",
         2},
        {"one operand",
         {"1"},
         "",
         "",
         "ravune-calc: expected two operands A and B, or none to read lines; got 1\nTry "
         "'ravune-calc --help' for more information.\n",
         2},
    };
    for (const ProcessCase& c : cases) Check(c);
}

}  // namespace

}  // namespace ravune
