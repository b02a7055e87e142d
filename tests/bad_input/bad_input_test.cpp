// Bad inputs through the calculation run and through the built ravune-calc: each row is one
// input and what it must give, a clear message and nothing computed, or every chosen result
// with no field or line lost. A row is checked through the calculation as the window runs it
// (and CheckSettings where
// it is about the digit count or radix), then through the program as a process: one
// calculation from the arguments and the same calculation as a batch line, with UTF-8 texts
// and, where the bytes can be passed that way, with --raw.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "calc/calculation.h"
#include "calc/number_reading.h"
#include "calc/number_writing.h"
#include "calc/sentences.h"
#include "calc/visible_text.h"
#include "cli/settings_check.h"
#include "piped_child.h"
#include "visible_text.h"

namespace ravune {

#ifndef RAVUNE_CALC_PROGRAM
#error "the build passes the path of ravune-calc as RAVUNE_CALC_PROGRAM"
#endif

using namespace std::string_literals;

namespace {

const std::string kProgram = RAVUNE_CALC_PROGRAM;

// What one calculation must give: a message and no result, or the chosen results as text-form
// bytes in the order + - * /, "OVERFLOW" for a refused one.
struct Want {
    std::string message;
    std::vector<std::string> results;
};
Want Refused(std::string message) { return {std::move(message), {}}; }

// Every message about a digit outside the radix ends with the digits the radix has; the rows
// below spell the first sentence alone.
std::string WithDigitsOfRadix(const std::string& message) {
    static const std::regex kNotADigit(R"(is not a digit of radix (\d+)\.)");
    std::string out;
    auto from = message.cbegin();
    for (std::sregex_iterator match(message.begin(), message.end(), kNotADigit), end; match != end;
         ++match) {
        const int radix = std::stoi((*match)[1].str());
        out.append(from, (*match)[0].second);
        out += " The digits of radix " + std::to_string(radix) + " are " +
               DigitsOfRadixText(static_cast<std::uint8_t>(radix), Alphabet::kTable);
        from = (*match)[0].second;
    }
    out.append(from, message.cend());
    return out;
}
Want Gives(std::vector<std::string> results) { return {"", std::move(results)}; }

std::string WithPoint(std::string text) {
    if (text.find('.') == std::string::npos) text += ".0";
    return text;
}

// One calculation as the window runs it: text-form operands, an empty one read as zero.
struct Request {
    std::string a;
    std::string b;
    std::int32_t digitLimit;
    std::uint8_t radix;
    OperationChoice ticked;
};

Request MakeRequest(std::int32_t digits, std::uint8_t radix, const std::string& a,
                    const std::string& b, std::string_view ops) {
    Request request{a, b, digits, radix, {false, false, false, false}};
    for (const OperationEntry& entry : kOperations)
        ChosenFlag(request.ticked, entry.operation) =
            ops.find(entry.symbol) != std::string_view::npos;
    return request;
}

// The window's calculation against the row: completed texts kept whole, then the message with
// nothing computed, or exactly the ticked results.
CalculationOutcome CheckRun(const Request& request, const Want& want) {
    CalculationSettings settings{request.digitLimit, request.radix};
    settings.raw = true;
    settings.emptyIsZero = true;
    Calculator calculator(settings);
    const CalculationOutcome got = calculator.Calculate(request.a, request.b, request.ticked);
    if (!want.message.empty()) {
        EXPECT_TRUE(got.problem.has_value()) << "wanted the refusal: " << want.message;
        if (!got.problem) return got;
        EXPECT_EQ(OperandProblemSentence(*got.problem), WithDigitsOfRadix(want.message));
        EXPECT_TRUE(got.results.empty()) << "a result was computed from a refused operand";
        return got;
    }
    EXPECT_FALSE(got.problem.has_value()) << "refused: " << OperandProblemSentence(*got.problem);
    if (got.problem) return got;
    EXPECT_EQ(TextFormOf(got.a), WithPoint(request.a)) << "A's completed text";
    EXPECT_EQ(TextFormOf(got.b), WithPoint(request.b)) << "B's completed text";
    std::vector<std::string> results;
    for (const OperationEntry& entry : kOperations) {
        const CalculationResult* result = got.Result(entry.operation);
        EXPECT_EQ(result != nullptr, IsChosen(request.ticked, entry.operation)) << entry.label;
        if (result != nullptr) results.push_back(result->text);
    }
    EXPECT_EQ(results, want.results);
    return got;
}

std::vector<std::string> Labels(std::string_view ops) {
    std::vector<std::string> labels;
    for (const char op : "+-*/"s) {
        if (ops.find(op) != std::string_view::npos) labels.push_back("A"s + op + "B=");
    }
    return labels;
}

std::string Shown(const std::string& bytes, bool raw) { return raw ? bytes : VisibleUtf8(bytes); }

// What the program says besides its results, as the window's run has it: the operands the
// digit count cut, and why each OVERFLOW is refused; and whether a result is OVERFLOW.
struct Told {
    std::vector<std::string> cuts;
    std::vector<std::string> overflows;
};
Told ToldOf(const CalculationOutcome& run, std::int32_t digits, bool raw) {
    Told told;
    for (const auto& [name, cut] : {std::pair{"A", &run.aCut}, std::pair{"B", &run.bCut}}) {
        if (!*cut) continue;
        told.cuts.push_back(std::string(name) + " has " + std::to_string((*cut)->digits) +
                            " digits; the digit count is " + std::to_string(digits) +
                            ", so it is read as " + Shown(TextFormOf((*cut)->readAs), raw));
    }
    for (const CalculationResult& result : run.results) {
        if (result.overflow)
            told.overflows.push_back(OverflowSentence(*result.overflow, "--digits "));
    }
    return told;
}

bool AnyOverflow(const Want& want) {
    return std::find(want.results.begin(), want.results.end(), kOverflowText) != want.results.end();
}

// An empty operand is zero to the window, and refused by the program.
std::string EmptyOperand(const std::string& a, const std::string& b) {
    if (a.empty()) return "A is empty; write 0 for zero.";
    if (b.empty()) return "B is empty; write 0 for zero.";
    return "";
}

// The program's answer for one calculation from its arguments.
ChildOutcome WantedSingle(const Want& want, std::string_view ops, bool raw, const Told& told) {
    if (!want.message.empty()) return {"", "ravune-calc: " + want.message + "\n", 1};
    ChildOutcome wanted{"", "", AnyOverflow(want) ? 3 : 0};
    const std::vector<std::string> labels = Labels(ops);
    for (std::size_t i = 0; i < want.results.size() && i < labels.size(); ++i)
        wanted.out += labels[i] + Shown(want.results[i], raw) + "\n";
    for (const std::string& cut : told.cuts) wanted.err += "ravune-calc: " + cut + "\n";
    for (const std::string& why : told.overflows) wanted.err += "ravune-calc: " + why + "\n";
    return wanted;
}

// The program's answer for the same calculation as line 1 of a batch.
ChildOutcome WantedBatchLine(const Want& want, bool raw, const Told& told) {
    if (!want.message.empty()) return {"\n", "ravune-calc: line 1: " + want.message + "\n", 1};
    ChildOutcome wanted{"", "", AnyOverflow(want) ? 3 : 0};
    for (std::size_t i = 0; i < want.results.size(); ++i)
        wanted.out += (i > 0 ? "\t" : "") + Shown(want.results[i], raw);
    wanted.out += "\n";
    if (!told.cuts.empty()) wanted.err += "ravune-calc: line 1: " + told.cuts[0] + "\n";
    if (told.cuts.size() > 1)
        wanted.err += "ravune-calc: 1 more operand was cut to the digit count\n";
    return wanted;
}

// What the program says of a refused operand without the sentence that names another alphabet
// that reads it ("FF reads as letters: --alphabet letters"), on its own line or in a batch
// line's parentheses: these rows are about the refusal, and that sentence has its own rows
// (CalcToolProcess.NamesAnotherAlphabetThatReadsTheText).
std::string WithoutOtherAlphabet(const std::string& err) {
    static const std::regex kOwnLine(
        R"(ravune-calc: [^\n]* reads (as|in the) [^\n]*: --alphabet \w+\n)");
    static const std::regex kInLine(R"( \([^\n]* reads (as|in the) [^\n]*: --alphabet \w+\))");
    return std::regex_replace(std::regex_replace(err, kOwnLine, ""), kInLine, "");
}

// A text for a failure message; a long one by its length alone.
std::string Printable(std::string_view text) {
    return text.size() > 80 ? "<" + std::to_string(text.size()) + " characters>"
                            : ::testing::PrintToString(std::string(text));
}

void ExpectChild(const std::vector<std::string>& arguments, std::string_view input,
                 const ChildOutcome& wanted) {
    std::string command = "ravune-calc";
    for (const std::string& a : arguments) command += " " + Printable(a);
    if (!input.empty()) command += " < " + Printable(input);
    SCOPED_TRACE(command);
    const ChildOutcome got = RunChild(kProgram, arguments, input);
    EXPECT_EQ(got.out, wanted.out);
    EXPECT_EQ(WithoutOtherAlphabet(got.err), WithDigitsOfRadix(wanted.err));
    EXPECT_EQ(got.status, wanted.status);
}

std::vector<std::string> SettingsArguments(std::int32_t digits, int radix, std::string_view ops,
                                           bool raw) {
    std::vector<std::string> arguments{"--digits=" + std::to_string(digits),
                                       "--radix=" + std::to_string(radix),
                                       "--ops=" + std::string(ops)};
    if (raw) arguments.push_back("--raw");
    return arguments;
}

struct OperandRow {
    const char* name;
    std::int32_t digits;
    int radix;
    std::string a;  // text-form bytes
    std::string b;
    const char* ops;
    Want want;
};

void CheckOperandRow(const OperandRow& row) {
    SCOPED_TRACE(row.name);
    const CalculationOutcome run = CheckRun(
        MakeRequest(row.digits, static_cast<std::uint8_t>(row.radix), row.a, row.b, row.ops),
        row.want);

    // The command line takes radix 2 to 255 only.
    if (row.radix < 2) {
        std::vector<std::string> arguments =
            SettingsArguments(row.digits, row.radix, row.ops, false);
        ExpectChild(
            arguments, "",
            {"",
             "ravune-calc: --radix " + std::to_string(row.radix) + ": the radix must be 2 to 255\n",
             2});
        return;
    }
    // Through the table every code has a character a person can type, so the UTF-8 forms
    // carry every row, in arguments and in batch lines alike.
    for (const bool raw : {false, true}) {
        std::vector<std::string> single = SettingsArguments(row.digits, row.radix, row.ops, raw);
        const std::vector<std::string> batch = single;
        const std::string a = Shown(row.a, raw);
        const std::string b = Shown(row.b, raw);
        // An argument cannot hold a NUL byte; a raw batch line cannot hold a line end, a tab
        // in A, or a '\r' that ends B (it would be read as the end of a CRLF line).
        const bool argumentsCarry =
            a.find('\0') == std::string::npos && b.find('\0') == std::string::npos;
        // Where a blank is no digit it separates A and B, and blanks around an operand go:
        // such a row is another calculation as a batch line.
        const auto edgeBlank = [](const std::string& x) {
            return !x.empty() && (x.front() == ' ' || x.back() == ' ');
        };
        const bool blanksGo = !raw && row.radix <= 240 && (edgeBlank(a) || edgeBlank(b));
        const bool lineCarries = a.find_first_of("\t\n") == std::string::npos &&
                                 b.find('\n') == std::string::npos && !b.ends_with('\r') &&
                                 !blanksGo;
        const Told told = ToldOf(run, row.digits, raw);
        const std::string empty = EmptyOperand(a, b);
        if (argumentsCarry) {
            single.insert(single.end(), {"--", a, b});
            ExpectChild(single, "",
                        empty.empty() ? WantedSingle(row.want, row.ops, raw, told)
                                      : ChildOutcome{"", "ravune-calc: " + empty + "\n", 1});
        }
        if (lineCarries) {
            ExpectChild(batch, a + "\t" + b + "\n",
                        empty.empty()
                            ? WantedBatchLine(row.want, raw, told)
                            : ChildOutcome{"\n", "ravune-calc: line 1: " + empty + "\n", 1});
        }
    }
}

const std::string k1023Ones(1023, '1');
const std::string k1024Ones(1024, '1');
const std::string kOverflow = kOverflowText;
const std::vector<std::string> kAllOverflow(4, kOverflowText);

TEST(BadOperand, EmptyTextsAndPointsAloneAreZeros) {
    const OperandRow rows[] = {
        // Completion makes ".0" of each: zeros, and the quotient divides by zero.
        {"'' and ''", 64, 10, "", "", "+-*/", Gives({"+.0", "+0", "+0", kOverflow})},
        {"'' and 5", 64, 10, "", "5", "+-*/", Gives({"+5.0", "-5.0", "+0", "+.0"})},
        {"5 and ''", 64, 10, "5", "", "+-*/", Gives({"+5.0", "+5.0", "+0", kOverflow})},
        {"'.' and 1", 64, 10, ".", "1", "+-*/", Gives({"+1.0", "-1.0", "+0", "+.0"})},
        {"'-.' and 1: a zero that keeps its sign", 64, 10, "-.", "1", "+-*/",
         Gives({"+1.0", "-1.0", "-0", "-.0"})},
        {"'+.' and 1", 64, 10, "+.", "1", "+-*/", Gives({"+1.0", "-1.0", "+0", "+.0"})},
        {"'-' and '+': signs alone", 64, 10, "-", "+", "+-*/",
         Gives({"+0", "-.0", "-0", kOverflow})},
        {"5 and '.': a point alone divides by zero", 64, 10, "5", ".", "+-*/",
         Gives({"+5.0", "+5.0", "+0", kOverflow})},
    };
    for (const OperandRow& row : rows) CheckOperandRow(row);
}

TEST(BadOperand, OnlyTheFirstPointIsThePoint) {
    const OperandRow rows[] = {
        {"1.2.3", 64, 10, "1.2.3", "1", "+-*/",
         Refused("The character . at position 4 of A is not a digit of radix 10.")},
        {"..", 64, 10, "..", "1", "+-*/",
         Refused("The character . at position 2 of A is not a digit of radix 10.")},
        {"1 and 1..", 64, 10, "1", "1..", "+-*/",
         Refused("The character . at position 3 of B is not a digit of radix 10.")},
        // In radix 255 a later '.' is the digit 254 and reads back as itself.
        {"1.2.3 in radix 255", 64, 255, "1.2.3", "0", "+", Gives({"+1.2.3"})},
        {"1.. in radix 254: the digit 254 is one too many", 64, 254, "1..", "1", "+-*/",
         Refused("The character . at position 3 of A is not a digit of radix 254.")},
    };
    for (const OperandRow& row : rows) CheckOperandRow(row);
}

TEST(BadOperand, OnlyALeadingSignIsASign) {
    const OperandRow rows[] = {
        {"1-2", 64, 10, "1-2", "1", "+-*/",
         Refused("The character - at position 2 of A is not a digit of radix 10.")},
        {"1 and 1+2", 64, 10, "1", "1+2", "+-*/",
         Refused("The character + at position 2 of B is not a digit of radix 10.")},
        {"+-1", 64, 10, "+-1", "1", "+-*/",
         Refused("The character - at position 2 of A is not a digit of radix 10.")},
        {"--1", 64, 10, "--1", "1", "+-*/",
         Refused("The character - at position 2 of A is not a digit of radix 10.")},
        {"5-", 64, 10, "5-", "1", "+-*/",
         Refused("The character - at position 2 of A is not a digit of radix 10.")},
        {"-1-", 64, 10, "-1-", "1", "+-*/",
         Refused("The character - at position 3 of A is not a digit of radix 10.")},
        // '+' is the digit 251 and '-' the digit 253: digits of the largest radixes.
        {"1+2 in radix 252", 64, 252, "1+2", "1", "+", Gives({"+1+3.0"})},
        {"1-2 in radix 253", 64, 253, "1-2", "1", "+-*/",
         Refused("The character - at position 2 of A is not a digit of radix 253.")},
        {"1-2 in radix 254", 64, 254, "1-2", "1", "+", Gives({"+1-3.0"})},
    };
    for (const OperandRow& row : rows) CheckOperandRow(row);
}

TEST(BadOperand, BlanksTabsAndControlCharactersAreDigitsOfLargeRadixesOnly) {
    const OperandRow rows[] = {
        // A blank is named in the message; it was printed bare ("The character   at ...").
        {"' 1'", 64, 10, " 1", "1", "+-*/",
         Refused("The blank at position 1 of A is not a digit of radix 10.")},
        {"'1 '", 64, 10, "1 ", "1", "+-*/",
         Refused("The blank at position 2 of A is not a digit of radix 10.")},
        {"1 and '1 2'", 64, 10, "1", "1 2", "+-*/",
         Refused("The blank at position 2 of B is not a digit of radix 10.")},
        {"' ' in radix 240 (the blank is 240)", 64, 240, " ", "1", "+-*/",
         Refused("The blank at position 1 of A is not a digit of radix 240.")},
        {"'1 2' in radix 241", 64, 241, "1 2", "1", "+", Gives({"+1 3.0"})},
        {"1<TAB>2", 64, 10, "1\t2", "1", "+-*/",
         Refused("The character ␉ at position 2 of A is not a digit of radix 10.")},
        {"1<TAB>2 in radix 218 (the tab is 217)", 64, 218, "1\t2", "1", "+", Gives({"+1\t3.0"})},
        {"1<CR>", 64, 10, "1\r", "1", "+-*/",
         Refused("The character ␍ at position 2 of A is not a digit of radix 10.")},
        {"1<NUL>", 64, 10, "1\0"s, "1", "+-*/",
         Refused("The character ␀ at position 2 of A is not a digit of radix 10.")},
        {"<NUL> in radix 208 (NUL is 208)", 64, 208, "\0"s, "1", "+-*/",
         Refused("The character ␀ at position 1 of A is not a digit of radix 208.")},
        // 208 + 1 = 10 and 208 - 1 = 207, whose character is the code 255.
        {"<NUL> in radix 209", 64, 209, "\0"s, "1", "+-", Gives({"+10.0", "+\xFF.0"})},
    };
    for (const OperandRow& row : rows) CheckOperandRow(row);
}

TEST(BadOperand, BytesOutsideTheDigitsOfTheRadix) {
    const OperandRow rows[] = {
        // The three bytes of the UTF-8 of U+4E2D, as a raw text form: codes 228, 184, 173.
        {"the bytes of 中 in radix 10", 64, 10, "\xE4\xB8\xAD", "1", "+-*/",
         Refused("The character ä at position 1 of A is not a digit of radix 10.")},
        {"the bytes of 中 in radix 255 are digits", 64, 255, "\xE4\xB8\xAD", "0", "+",
         Gives({"+\xE4\xB8\xAD.0"})},
        {"the byte FF in radix 207 (it is 207)", 64, 207, "\xFF", "1", "+-*/",
         Refused("The character ÿ at position 1 of A is not a digit of radix 207.")},
        // 207 + 1 = 208, whose character is the code 0: a result may hold a NUL byte.
        {"the byte FF in radix 255", 64, 255, "\xFF", "1", "+", Gives({"+\0.0"s})},
    };
    for (const OperandRow& row : rows) CheckOperandRow(row);
}

TEST(BadOperand, TheTopDigitIsTakenAndTheRadixRefused) {
    const OperandRow rows[] = {
        {"radix 10: 9", 64, 10, "9", "1", "+", Gives({"+10.0"})},
        {"radix 10: ':'", 64, 10, ":", "1", "+",
         Refused("The character : at position 1 of A is not a digit of radix 10.")},
        {"radix 16: '?'", 64, 16, "?", "1", "+", Gives({"+10.0"})},
        {"radix 16: '@'", 64, 16, "1", "@", "+",
         Refused("The character @ at position 1 of B is not a digit of radix 16.")},
        {"radix 16: 'F' is 22", 64, 16, "F", "1", "+",
         Refused("The character F at position 1 of A is not a digit of radix 16.")},
        {"radix 255: '..' holds the digit 254", 64, 255, "..", ".1", "+", Gives({"+1.0"})},
        {"radix 255: '/' is 255", 64, 255, "/", "1", "+",
         Refused("The character / at position 1 of A is not a digit of radix 255.")},
        {"radix 10: A and B both refused, A named first", 64, 10, "1:", ":", "+",
         Refused("The character : at position 2 of A is not a digit of radix 10.")},
        {"radix 2: 1", 64, 2, "1", "1", "+", Gives({"+10.0"})},
        {"radix 2: 2", 64, 2, "1", "2", "+",
         Refused("The character 2 at position 1 of B is not a digit of radix 2.")},
        // Radix 1, which the dialog's field takes, reached the engine and computed ("+.0" for
        // 0 + 0); it reaches no engine: every ticked result is OVERFLOW, whatever the digits.
        {"radix 1: 0", 64, 1, "0", "0", "+-*/", Gives(kAllOverflow)},
        {"radix 1: 1", 64, 1, "0", "1", "+-*/", Gives(kAllOverflow)},
    };
    for (const OperandRow& row : rows) CheckOperandRow(row);
}

// For every radix from 2 to 255: the text ".t" with t the top digit is read, ".r" with r the
// radix's own value is refused, in A and in B. Through the program as a batch of two lines.
TEST(BadOperand, EveryRadixTakesItsTopDigitAndRefusesTheNextValue) {
    for (int radix = 2; radix <= 255; ++radix) {
        SCOPED_TRACE("radix " + std::to_string(radix));
        const auto r = static_cast<std::uint8_t>(radix);
        const std::string top = "."s + static_cast<char>(48 + radix - 1);
        const std::string over = "."s + static_cast<char>(48 + radix);
        const std::string shownOver =
            EncodeUtf8(DocumentedVisible(static_cast<std::uint8_t>(48 + radix)));
        auto inOperand = [&](char operand) {
            // The blank (radix 240) is named, never printed bare.
            const std::string named = shownOver == " " ? "The blank" : "The character " + shownOver;
            return named + " at position 2 of " + operand + " is not a digit of radix " +
                   std::to_string(radix) + ".";
        };
        // t/r + 1/r = 1 in every radix.
        CheckRun(MakeRequest(64, r, top, ".1", "+"), Gives({"+1.0"}));
        CheckRun(MakeRequest(64, r, over, ".1", "+"), Refused(inOperand('A')));
        CheckRun(MakeRequest(64, r, ".1", over, "+"), Refused(inOperand('B')));

        // In radix 240 the value 240 is the blank, which separates A and B in a batch line.
        if (radix == 240) continue;
        ExpectChild({"--radix=" + std::to_string(radix), "--ops=+"},
                    VisibleUtf8(top) + "\t.1\n" + VisibleUtf8(over) + "\t.1\n",
                    {"+1.0\n\n", "ravune-calc: line 2: " + inOperand('A') + "\n", 1});
    }
}

TEST(BadOperand, ADivisorOfZeroWithEitherSign) {
    const OperandRow rows[] = {
        {"5 / 0", 64, 10, "5", "0", "/", Gives({kOverflow})},
        {"5 / -0", 64, 10, "5", "-0", "/", Gives({kOverflow})},
        {"5 / +0", 64, 10, "5", "+0", "/", Gives({kOverflow})},
        {"-5 / -0", 64, 10, "-5", "-0", "/", Gives({kOverflow})},
        {"5 / -0.000", 64, 10, "5", "-0.000", "/", Gives({kOverflow})},
        {"5 / 000.000", 64, 10, "5", "000.000", "/", Gives({kOverflow})},
        {"5 / -.", 64, 10, "5", "-.", "/", Gives({kOverflow})},
        {"0 / 0", 64, 10, "0", "0", "/", Gives({kOverflow})},
        {"-0 / -0", 64, 10, "-0", "-0", "/", Gives({kOverflow})},
        {"radix 2: 1 / -0", 64, 2, "1", "-0", "/", Gives({kOverflow})},
        {"radix 255: 1 / -0", 64, 255, "1", "-0", "/", Gives({kOverflow})},
        {"1024 digits: 1 / -0", 1024, 10, "1", "-0", "/", Gives({kOverflow})},
        // A zero divisor does not stop the operations before it.
        {"7 / -0 with all four", 64, 10, "7", "-0", "+-*/",
         Gives({"+7.0", "+7.0", "-0", kOverflow})},
    };
    for (const OperandRow& row : rows) CheckOperandRow(row);
}

TEST(BadOperand, OperandsThatDoNotFitTheDigitCount) {
    const OperandRow rows[] = {
        {"4 digits: 12345", 4, 10, "12345", "1", "+-*/", Gives(kAllOverflow)},
        {"4 digits: B 12345", 4, 10, "1", "12345", "+-*/", Gives(kAllOverflow)},
        {"4 digits: -1234 and 1 fit, but every result needs more", 4, 10, "-1234", "1", "+-*/",
         Gives(kAllOverflow)},
        // The sign took a place: -1234 did not fit four digits.
        {"4 digits: -1234 plus -0, the sign takes no place", 4, 10, "-1234", "-0", "+",
         Gives({"-1234"})},
        {"4 digits: 1234 fits", 4, 10, "1234", "0", "+", Gives({"+1234"})},
        {"4 digits: 12.349 loses fraction digits, never rounded", 4, 10, "12.349", "0", "+",
         Gives({"+12.34"})},
        // The sign took a place: -12.349 read as -12.3 and 12.349 as 12.34.
        {"4 digits: -12.349 reads as 12.349 does", 4, 10, "-12.349", "-0", "+", Gives({"-12.34"})},
        // A leading zero took a place: 0.12345678 read as .1234567.
        {"8 digits: a leading zero takes no place", 8, 10, "0.12345678", "0", "+",
         Gives({"+.12345678"})},
        {"2 digits: 007 is 7", 2, 10, "007", "0", "+", Gives({"+7.0"})},
        {"1 digit: -1 and 1, no room for any result", 1, 10, "-1", "1", "+-*/",
         Gives(kAllOverflow)},
        {"1 digit: 1 and 3, no room for any result", 1, 10, "1", "3", "+-*/", Gives(kAllOverflow)},
    };
    for (const OperandRow& row : rows) CheckOperandRow(row);
}

TEST(BadOperand, TextsOf1023To1027CharactersAt1024Digits) {
    const std::string nines = std::string(1024, '9');
    const OperandRow rows[] = {
        // A whole number of 1023 digits fits; its difference needs one more place for the
        // carry. Its product with 0 fits: 0 has no integer digit (its 0 took one, and the two
        // points reached the limit).
        {"1023 ones", 1024, 10, k1023Ones, "0", "+-*/",
         Gives({"+" + k1023Ones + ".0", kOverflow, "+0", kOverflow})},
        {"1024 ones", 1024, 10, k1024Ones, "0", "+-*/",
         Gives({"+" + k1024Ones, kOverflow, kOverflow, kOverflow})},
        {"1025 ones", 1024, 10, k1024Ones + "1", "0", "+-*/", Gives(kAllOverflow)},
        {"1026 ones", 1024, 10, k1024Ones + "11", "0", "+-*/", Gives(kAllOverflow)},
        {"1027 ones", 1024, 10, k1024Ones + "111", "0", "+-*/", Gives(kAllOverflow)},
        // The sign takes none of the 1024 places (it took one, and 1024 ones with a sign did not
        // fit). Adding -0 keeps every digit; adding +0 is a subtraction of magnitudes, which
        // opens a place in front of the digits as adding does.
        {"- and 1023 ones plus -0", 1024, 10, "-" + k1023Ones, "-0", "+",
         Gives({"-" + k1023Ones + ".0"})},
        {"- and 1023 ones plus +0", 1024, 10, "-" + k1023Ones, "0", "+", Gives({kOverflow})},
        {"- and 1024 ones plus -0", 1024, 10, "-" + k1024Ones, "-0", "+", Gives({"-" + k1024Ones})},
        // Fractions are cut at 1024 digits, never rounded; the difference with 0 needs one
        // place more than the longer fraction.
        {"'.' and 1022 nines", 1024, 10, "." + nines.substr(0, 1022), "0", "+-",
         Gives({"+." + nines.substr(0, 1022), "+." + nines.substr(0, 1022)})},
        {"'.' and 1023 nines", 1024, 10, "." + nines.substr(0, 1023), "0", "+-",
         Gives({"+." + nines.substr(0, 1023), "+." + nines.substr(0, 1023)})},
        {"'.' and 1024 nines", 1024, 10, "." + nines, "0", "+-", Gives({"+." + nines, kOverflow})},
        {"'.' and 1025 nines", 1024, 10, "." + nines + "9", "0", "+-",
         Gives({"+." + nines, kOverflow})},
        {"'.' and 1026 nines", 1024, 10, "." + nines + "99", "0", "+-",
         Gives({"+." + nines, kOverflow})},
    };
    for (const OperandRow& row : rows) CheckOperandRow(row);
}

// The digit count and radix, read and checked as ravune-calc reads and checks them.
struct SettingsRow {
    const char* name;
    std::string digits;
    std::string radix;
    std::vector<std::string> messages;
    std::optional<CalculationSettings> settings;  // nothing: refused
    std::string a;
    std::string b;
    const char* ops;
    std::vector<std::string> results;
};

void CheckSettingsRow(const SettingsRow& row) {
    SCOPED_TRACE(row.name);
    CalcToolOptions options;
    options.digitsText = row.digits;
    options.radixText = row.radix;
    const SettingsCheck check = CheckSettings(options);
    EXPECT_EQ(check.messages, row.messages);
    std::string promptLines;
    for (const std::string& message : row.messages) promptLines += "ravune-calc: " + message + "\n";
    ASSERT_EQ(check.settings.has_value(), row.settings.has_value());
    ChildOutcome single{"", promptLines, 2};
    ChildOutcome batch = single;  // a refused setting ends the program before any line is read
    if (row.settings) {
        EXPECT_EQ(check.settings->digitLimit, row.settings->digitLimit);
        EXPECT_EQ(check.settings->radix, row.settings->radix);
        const CalculationOutcome run = CheckRun(
            MakeRequest(check.settings->digitLimit, check.settings->radix, row.a, row.b, row.ops),
            Gives(row.results));
        const Told told = ToldOf(run, check.settings->digitLimit, false);
        single = WantedSingle(Gives(row.results), row.ops, false, told);
        batch = WantedBatchLine(Gives(row.results), false, told);
        single.err = promptLines + single.err;
        batch.err = promptLines + batch.err;
    }
    const std::vector<std::string> settings{"--digits=" + row.digits, "--radix=" + row.radix,
                                            "--ops="s + row.ops};
    std::vector<std::string> arguments = settings;
    arguments.insert(arguments.end(), {"--", row.a, row.b});
    ExpectChild(arguments, "", single);
    ExpectChild(settings, row.a + "\t" + row.b + "\n", batch);
}

// The messages of a refused digit count, a digit count above the limit and a refused radix.
std::string DigitsRefused(const std::string& text) {
    return "--digits " + text + ": the digit count must be 1 to 1024";
}
std::string DigitsTold(const std::string& text) {
    return "--digits " + text + " is more than 1024; using 1024";
}
std::string RadixRefused(const std::string& text) {
    return "--radix " + text + ": the radix must be 2 to 255";
}

CalculationSettings Taken(std::int32_t digits, std::uint8_t radix) {
    return {digits, radix, Alphabet::kTable, std::nullopt};
}

TEST(BadSettings, DigitCounts) {
    // 1/3 shows how many digits were worked with: the quotient has digitLimit - 3 digits 3,
    // the last of them hidden, and 1 + 3 needs a carry place, the integer and a fraction digit.
    const std::string thirds1024 = "+." + std::string(1020, '3');
    const CalculationSettings limit1024 = Taken(1024, 10);
    const SettingsRow rows[] = {
        {"digits 0", "0", "10", {DigitsRefused("0")}, std::nullopt, "1", "3", "+/", {}},
        {"digits 1", "1", "10", {}, Taken(1, 10), "1", "3", "+/", {kOverflow, kOverflow}},
        // A quotient cut to a single digit, hidden, reads as the zero it is cut to.
        {"digits 2", "2", "10", {}, Taken(2, 10), "1", "3", "+/", {kOverflow, "+0"}},
        {"digits 3", "3", "10", {}, Taken(3, 10), "1", "3", "+/", {"+4.0", "+0"}},
        {"digits 4", "4", "10", {}, Taken(4, 10), "1", "3", "+/", {"+4.0", "+.3"}},
        {"digits 1024", "1024", "10", {}, limit1024, "1", "3", "+/", {"+4.0", thirds1024}},
        {"digits 1025: told, 1024 used",
         "1025",
         "10",
         {DigitsTold("1025")},
         limit1024,
         "1",
         "3",
         "+/",
         {"+4.0", thirds1024}},
        {"digits 4294967295",
         "4294967295",
         "10",
         {DigitsTold("4294967295")},
         limit1024,
         "1",
         "3",
         "+/",
         {"+4.0", thirds1024}},
        {"digits 4294967296: past 32 bits, not wrapped to 0",
         "4294967296",
         "10",
         {DigitsTold("4294967296")},
         limit1024,
         "1",
         "3",
         "+/",
         {"+4.0", thirds1024}},
        {"digits 18446744073709551617: past 64 bits, not wrapped to 1",
         "18446744073709551617",
         "10",
         {DigitsTold("18446744073709551617")},
         limit1024,
         "1",
         "3",
         "+/",
         {"+4.0", thirds1024}},
        {"digits -1", "-1", "10", {DigitsRefused("-1")}, std::nullopt, "1", "3", "+/", {}},
        {"digits empty", "", "10", {DigitsRefused("")}, std::nullopt, "1", "3", "+/", {}},
        {"digits 12x", "12x", "10", {DigitsRefused("12x")}, std::nullopt, "1", "3", "+/", {}},
        {"digits 1.5", "1.5", "10", {DigitsRefused("1.5")}, std::nullopt, "1", "3", "+/", {}},
        {"digits 0x10", "0x10", "10", {DigitsRefused("0x10")}, std::nullopt, "1", "3", "+/", {}},
        {"digits '1 2'", "1 2", "10", {DigitsRefused("1 2")}, std::nullopt, "1", "3", "+/", {}},
        {"digits in full-width digits",
         "１２",
         "10",
         {DigitsRefused("１２")},
         std::nullopt,
         "1",
         "3",
         "+/",
         {}},
        {"digits ' 12 ' with blanks",
         " 12 ",
         "10",
         {},
         Taken(12, 10),
         "1",
         "3",
         "+/",
         {"+4.0", "+.33333333"}},
        {"digits <TAB>12", "\t12", "10", {}, Taken(12, 10), "1", "3", "+/", {"+4.0", "+.33333333"}},
        {"digits +12", "+12", "10", {}, Taken(12, 10), "1", "3", "+/", {"+4.0", "+.33333333"}},
        // The first refusal ends the check, and a reported digit count does not hide the radix.
        {"digits 0 and radix 0", "0", "0", {DigitsRefused("0")}, std::nullopt, "1", "3", "+/", {}},
        {"digits 5000 and radix 0",
         "5000",
         "0",
         {DigitsTold("5000"), RadixRefused("0")},
         std::nullopt,
         "1",
         "3",
         "+/",
         {}},
    };
    for (const SettingsRow& row : rows) CheckSettingsRow(row);
}

TEST(BadSettings, Radixes) {
    const SettingsRow rows[] = {
        {"radix 0", "64", "0", {RadixRefused("0")}, std::nullopt, "0", "0", "+/", {}},
        {"radix +0", "64", "+0", {RadixRefused("+0")}, std::nullopt, "0", "0", "+/", {}},
        {"radix 1: the command line starts at 2",
         "64",
         "1",
         {RadixRefused("1")},
         std::nullopt,
         "0",
         "0",
         "+/",
         {}},
        {"radix 2", "64", "2", {}, Taken(64, 2), "1", "1", "+/", {"+10.0", "+1"}},
        {"radix 255", "64", "255", {}, Taken(64, 255), "1", "1", "+/", {"+2.0", "+1"}},
        {"radix 256", "64", "256", {RadixRefused("256")}, std::nullopt, "1", "1", "+/", {}},
        {"radix 4294967296",
         "64",
         "4294967296",
         {RadixRefused("4294967296")},
         std::nullopt,
         "1",
         "1",
         "+/",
         {}},
        {"radix -1", "64", "-1", {RadixRefused("-1")}, std::nullopt, "1", "1", "+/", {}},
        {"radix empty", "64", "", {RadixRefused("")}, std::nullopt, "1", "1", "+/", {}},
        {"radix x", "64", "x", {RadixRefused("x")}, std::nullopt, "1", "1", "+/", {}},
        {"radix ' 7 '", "64", " 7 ", {}, Taken(64, 7), "6", "1", "+", {"+10.0"}},
    };
    for (const SettingsRow& row : rows) CheckSettingsRow(row);
    // The dialog's field takes radix 1, which no engine computes in: OVERFLOW, and why.
    const CalculationOutcome run =
        CheckRun(MakeRequest(64, 1, "0", "0", "+/"), Gives({kOverflow, kOverflow}));
    const CalculationResult* sum = run.Result(Operation::kSum);
    ASSERT_TRUE(sum && sum->overflow);
    EXPECT_EQ(OverflowSentence(*sum->overflow, "--digits "),
              "A+B: radix 1 is none the calculator computes in (2 to 255)");
}

// Settings that the check never lets through still reach the calculation from a careless
// caller: the engine must refuse them rather than compute or read past the record.
TEST(BadSettings, UncheckedSettingsGiveNoResult) {
    static const struct {
        const char* name;
        std::int32_t digits;
        std::uint8_t radix;
    } rows[] = {
        {"radix 0", 64, 0},
        {"digits 0", 0, 10},
        {"digits -1", -1, 10},
        {"digits 1025, not clamped", 1025, 10},
        {"digits 2147483647", 2147483647, 10},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // "." holds no digit, so no character can be refused: only the engine can say no.
        CheckRun(MakeRequest(row.digits, row.radix, ".", ".", "+-*/"), Gives(kAllOverflow));
    }
}

// UTF-8 texts, which only the program reads (the window's calculation takes the bytes they stand
// for).
struct Utf8Row {
    const char* name;
    int radix;
    std::string a;
    std::string b;
    const char* ops;
    Want want;  // results already as the program shows them
};

TEST(BadUtf8, CharactersOutsideTheTableAndMalformedUtf8) {
    const Utf8Row rows[] = {
        {"中", 10, "中", "1", "+",
         Refused("The character 中 (U+4E2D) at position 1 of A is not in the digit table.")},
        {"中 in B after two digits", 255, "1", "12中", "+",
         Refused("The character 中 (U+4E2D) at position 3 of B is not in the digit table.")},
        {"an emoji counts as one character", 10, "1😀", "1", "+",
         Refused("The character 😀 (U+1F600) at position 2 of A is not in the digit table.")},
        {"a combining accent", 255, "1\xCC\x81", "1", "+",
         Refused("The character \xCC\x81 (U+0301) at position 2 of A is not in the digit "
                 "table.")},
        {"a byte order mark", 10,
         "\xEF\xBB\xBF"
         "1",
         "1", "+",
         // It was printed bare, an invisible character in the message; it is named.
         Refused("The invisible character U+FEFF at position 1 of A is not in the digit table.")},
        // The reading's mark for malformed input is no excuse to call a typed U+FFFD malformed.
        {"U+FFFD itself", 10, "\xEF\xBF\xBD", "1", "+",
         Refused("The character \xEF\xBF\xBD (U+FFFD) at position 1 of A is not in the digit "
                 "table.")},
        {"a lone FF byte", 10, "1", "\xFF", "+", Refused("Malformed UTF-8 at position 1 of B.")},
        {"a cut sequence", 10, "1\xE4\xB8", "1", "+",
         Refused("Malformed UTF-8 at position 2 of A.")},
        {"a cut sequence before a digit", 10,
         "\xE4\xB8"
         "1",
         "1", "+", Refused("Malformed UTF-8 at position 1 of A.")},
        {"an overlong '1'", 255, "\xC0\xB1", "1", "+",
         Refused("Malformed UTF-8 at position 1 of A.")},
        {"an overlong '/'", 255, "\xE0\x80\xAF", "1", "+",
         Refused("Malformed UTF-8 at position 1 of A.")},
        {"a UTF-16 surrogate", 255, "\xED\xA0\x80", "1", "+",
         Refused("Malformed UTF-8 at position 1 of A.")},
        {"past U+10FFFF", 255, "\xF4\x90\x80\x80", "1", "+",
         Refused("Malformed UTF-8 at position 1 of A.")},
        {"a lone continuation byte", 255, "\x80", "1", "+",
         Refused("Malformed UTF-8 at position 1 of A.")},
        {"a five-byte form", 255, "\xF8\x88\x80\x80\x80", "1", "+",
         Refused("Malformed UTF-8 at position 1 of A.")},
        // A is read first: its malformed byte is the one reported.
        {"both operands bad", 10, "\xFF", "中", "+",
         Refused("Malformed UTF-8 at position 1 of A.")},
        // Table characters past ASCII stand for their codes and are held to the radix.
        {"é (233, the digit 185) in radix 185", 185, "é", "1", "+",
         Refused("The character é at position 1 of A is not a digit of radix 185.")},
        {"é in radix 186, its top digit", 186, "é", "1", "+-", Gives({"+10.0", "+è.0"})},
        {"␀ (the digit 208) in radix 209", 209, "␀", "1", "+-", Gives({"+10.0", "+ÿ.0"})},
        {"ÿ (the digit 207) in radix 255", 255, "ÿ", "1", "+", Gives({"+␀.0"})},
        {"the no-break space itself (160, the digit 112)", 112, "\xC2\xA0", "1", "+",
         Refused("The character " + EncodeUtf8(DocumentedVisible(160)) +
                 " at position 1 of A is not a digit of radix 112.")},
    };
    for (const Utf8Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<std::string> settings{"--radix=" + std::to_string(row.radix),
                                                "--ops="s + row.ops};
        std::vector<std::string> arguments = settings;
        arguments.insert(arguments.end(), {"--", row.a, row.b});
        ChildOutcome single{"", "ravune-calc: " + row.want.message + "\n", 1};
        ChildOutcome batch{"\n", "ravune-calc: line 1: " + row.want.message + "\n", 1};
        if (row.want.message.empty()) {
            // The results are written as the program shows them already.
            single = WantedSingle(row.want, row.ops, true, {});
            batch = WantedBatchLine(row.want, true, {});
        }
        ExpectChild(arguments, "", single);
        ExpectChild(settings, row.a + "\t" + row.b + "\n", batch);
    }
}

TEST(BadUtf8, ARawControlCharacterReadsAsItsCode) {
    // A tab typed as itself, not as ␉: the digit 217 in radix 218, shown as ␉.
    ExpectChild({"--radix=218", "--ops=+", "1\t2", "1"}, "", {"A+B=+1␉3.0\n", "", 0});
}

// Whole batch inputs: every line gives one output line in order, a bad line an empty one and
// its message under its own number, and the lines after it go on.
TEST(BadBatchLine, EveryLineGivesOneLine) {
    const std::string longDigits(100000, '9');
    const std::string longBad(100000, 'x');
    const struct {
        const char* name;
        std::string input;
        ChildOutcome wanted;
    } rows[] = {
        {"no tab", "12\n", {"\n", "ravune-calc: line 1: No tab or blank between A and B.\n", 1}},
        {"an empty line between good ones",
         "1\t1\n\n2\t2\n",
         {"+2.0\n\n+4.0\n", "ravune-calc: line 2: No tab or blank between A and B.\n", 1}},
        {"only a newline",
         "\n",
         {"\n", "ravune-calc: line 1: No tab or blank between A and B.\n", 1}},
        {"only a CR", "\r\n", {"\n", "ravune-calc: line 1: No tab or blank between A and B.\n", 1}},
        // Two empty operands read as zeros; an empty field is refused, naming it.
        {"only a tab: two empty operands",
         "\t\n",
         {"\n", "ravune-calc: line 1: A is empty; write 0 for zero.\n", 1}},
        {"an empty B", "1\t\n", {"\n", "ravune-calc: line 1: B is empty; write 0 for zero.\n", 1}},
        {"blanks instead of a tab", "  1   2 \n", {"+3.0\n", "", 0}},
        {"a blank inside B, after the tab",
         "1\t2 3\n",
         {"\n", "ravune-calc: line 1: The blank at position 2 of B is not a digit of radix 10.\n",
          1}},
        {"a second tab belongs to B",
         "1\t2\t3\n",
         {"\n",
          "ravune-calc: line 1: The character ␉ at position 2 of B is not a digit of radix "
          "10.\n",
          1}},
        {"CRLF", "1\t2\r\n3\t4\r\n", {"+3.0\n+7.0\n", "", 0}},
        {"a CR inside A",
         "1\r\t2\n",
         {"\n",
          "ravune-calc: line 1: The character ␍ at position 2 of A is not a digit of radix "
          "10.\n",
          1}},
        {"two CRs: only the last ends the line",
         "1\t2\r\r\n",
         {"\n",
          "ravune-calc: line 1: The character ␍ at position 2 of B is not a digit of radix "
          "10.\n",
          1}},
        {"the last line without a newline", "1\t2\n3\t4", {"+3.0\n+7.0\n", "", 0}},
        {"a NUL byte inside A",
         "1\0\t2\n"s,
         {"\n",
          "ravune-calc: line 1: The character ␀ at position 2 of A is not a digit of radix "
          "10.\n",
          1}},
        {"malformed UTF-8 in B",
         "1\t\xFF\n",
         {"\n", "ravune-calc: line 1: Malformed UTF-8 at position 1 of B.\n", 1}},
        {"bad lines keep their numbers",
         "1\t1\nx\t1\n2\t2\n3\t:\n4\t4\n",
         {"+2.0\n\n+4.0\n\n+8.0\n",
          "ravune-calc: line 2: The character x at position 1 of A is not a digit of radix 10.\n"
          "ravune-calc: line 4: The character : at position 1 of B is not a digit of radix 10.\n",
          1}},
        {"a line of 100000 digits", longDigits + "\t1\n1\t1\n", {"OVERFLOW\n+2.0\n", "", 3}},
        {"a line of 100000 bad characters",
         "1\t" + longBad + "\n1\t1\n",
         {"\n+2.0\n",
          "ravune-calc: line 1: The character x at position 1 of B is not a digit of radix 10.\n",
          1}},
        {"no input", "", {"", "", 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectChild({"--ops=+"}, row.input, row.wanted);
    }
}

TEST(BadCommandLine, UsageErrorsComputeNothing) {
    static const std::string kHint = "Try 'ravune-calc --help' for more information.\n";
    const struct {
        const char* name;
        std::vector<std::string> arguments;
    } rows[] = {
        {"--ops empty", {"--ops=", "1", "2"}},
        {"--ops x", {"--ops=x", "1", "2"}},
        {"--ops with a blank", {"--ops=+ ", "1", "2"}},
        {"--digits without its value", {"1", "2", "--digits"}},
        {"--raw with a value", {"--raw=1", "1", "2"}},
        {"'--1' is an option unless after --", {"--1", "2"}},
        {"'-x' is an option", {"-x", "2"}},
        {"one operand", {"1"}},
        {"three operands", {"1", "2", "3"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ChildOutcome got = RunChild(kProgram, row.arguments, "1\t2\n");
        EXPECT_EQ(got.out, "");
        EXPECT_EQ(got.status, 2);
        EXPECT_TRUE(got.err.starts_with("ravune-calc: ")) << got.err;
        EXPECT_TRUE(got.err.ends_with(kHint)) << got.err;
        EXPECT_EQ(std::count(got.err.begin(), got.err.end(), '\n'), 2) << got.err;
    }
}

// A raw result byte 9, 10 or 13 (the digits 217, 218 and 221) would split a raw batch line or
// read as one more result: such a line must be refused like any line that cannot be shown,
// and the lines after it go on.
TEST(BadBatchLine, RawResultBytesThatWouldSplitTheLine) {
    const struct {
        const char* name;
        const char* a;  // raw bytes
        const char* b;
        const char* ops;
        const char* label;  // the result that cannot be carried
        const char* rest;   // the output of the next line, "1<TAB>1"
    } rows[] = {
        {"200 + 17 = 217, a tab", "\xF8", "A", "+", "A+B", "+2.0"},
        {"200 + 18 = 218, a line end", "\xF8", "B", "+", "A+B", "+2.0"},
        {"200 + 21 = 221, a carriage return", "\xF8", "E", "+", "A+B", "+2.0"},
        // The sum is fine; the difference 200 - -18 is the one that cannot be carried.
        {"200 - -18 = 218 after a good sum", "\xF8", "-B", "+-", "A-B", "+2.0\t+0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string ops = "--ops="s + row.ops;
        const ChildOutcome got =
            RunChild(kProgram, {"--raw", "--radix=255", ops}, row.a + "\t"s + row.b + "\n1\t1\n");
        EXPECT_EQ(got.out, "\n"s + row.rest + "\n");
        EXPECT_EQ(got.status, 1);
        EXPECT_TRUE(got.err.starts_with("ravune-calc: line 1: ")) << got.err;
        EXPECT_NE(got.err.find(row.label), std::string::npos) << got.err;
        EXPECT_EQ(std::count(got.err.begin(), got.err.end(), '\n'), 1) << got.err;

        // Without --raw the same digits show as control pictures and the line is answered.
        const ChildOutcome shown =
            RunChild(kProgram, {"--radix=255", ops},
                     VisibleUtf8(row.a) + "\t" + VisibleUtf8(row.b) + "\n1\t1\n");
        EXPECT_EQ(shown.err, "");
        EXPECT_EQ(shown.status, 0);
        EXPECT_EQ(std::count(shown.out.begin(), shown.out.end(), '\n'), 2) << shown.out;
    }
}

}  // namespace

}  // namespace ravune
