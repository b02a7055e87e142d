// The command line of ravune-calc: options, their values, operands that start with '-'.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"

namespace ravune {

namespace {

using Arguments = std::vector<std::string_view>;

// Rebuilds the command line for failure traces, without quoting. Each view is copied into a string
// because + does not join a character pointer and a view.
std::string Line(const Arguments& arguments) {
    std::string line;
    for (std::string_view a : arguments) line += (line.empty() ? "" : " ") + std::string(a);
    return "ravune-calc " + line;
}

// Goes through the flags in a fixed order, so neither the order nor a repeat on the command line
// shows: /+ comes back as +/ and ++ as +.
std::string OpsOf(const OperationChoice& ops) {
    std::string text;
    if (ops.sum) text += '+';
    if (ops.difference) text += '-';
    if (ops.product) text += '*';
    if (ops.quotient) text += '/';
    return text;
}

// Brackets keep the borders visible: 12 and 3 give [12][3], which 123 could not be mistaken for,
// and two empty operands give [][] where no operands give an empty text.
std::string Joined(const std::vector<std::string>& operands) {
    std::string text;
    for (const std::string& operand : operands) text += "[" + operand + "]";
    return text;
}

// The argument after an option that needs a value is taken as that value even with a leading
// minus, so -* after --ops is no unknown option. Elsewhere a minus that stands alone or before a
// digit or point begins an operand. The radix plays no part in this: -: is accepted at radix 10,
// although : is digit 10 of the table.
TEST(ParseCommandLine, ReadsOptionsAndOperands) {
    static const struct {
        Arguments arguments;
        // Digits and radix stay text at this stage. The parser passes on -5 and even an empty
        // value, so accepting a command line does not mean that its numbers are usable.
        const char* digits;
        const char* radix;
        const char* ops;  // the chosen operations, in the fixed order
        bool raw;
        const char* operands;
        const char* why;
    } cases[] = {
        {{"12", "3"}, "64", "10", "+-*/", false, "[12][3]", "the defaults"},
        {{}, "64", "10", "+-*/", false, "", "no operands: batch"},
        {{"--digits", "128", "--radix", "16", "1", "2"}, "128", "16", "+-*/", false, "[1][2]", ""},
        {{"--digits=128", "--radix=16", "1", "2"}, "128", "16", "+-*/", false, "[1][2]", ""},
        {{"--ops", "/+", "1", "2"}, "64", "10", "+/", false, "[1][2]", "chosen in fixed order"},
        {{"--ops=-", "1", "2"}, "64", "10", "-", false, "[1][2]", ""},
        {{"--ops", "-*", "1", "2"}, "64", "10", "-*", false, "[1][2]", "value starts with -"},
        {{"--ops", "*/-+", "1", "2"}, "64", "10", "+-*/", false, "[1][2]", "all, reversed"},
        {{"--ops", "++", "1", "2"}, "64", "10", "+", false, "[1][2]", "a repeat is harmless"},
        {{"--ops", "+", "--ops", "*", "1", "2"}, "64", "10", "*", false, "[1][2]", "last wins"},
        {{"--raw", "1", "2"}, "64", "10", "+-*/", true, "[1][2]", ""},
        {{"1", "--raw", "2"}, "64", "10", "+-*/", true, "[1][2]", "options after operands"},
        {{"--digits", "-5", "1", "2"}, "-5", "10", "+-*/", false, "[1][2]", "checked later"},
        {{"--digits=", "1", "2"}, "", "10", "+-*/", false, "[1][2]", "an empty value"},
        {{"-7", "2"}, "64", "10", "+-*/", false, "[-7][2]", "a negative operand"},
        {{"-7", "-.5"}, "64", "10", "+-*/", false, "[-7][-.5]", ""},
        {{"-", "-:"}, "64", "10", "+-*/", false, "[-][-:]", "'-' alone, '-' and a digit"},
        {{"--", "-A", "--raw"}, "64", "10", "+-*/", false, "[-A][--raw]", "all operands"},
        {{"--", "--", "1"}, "64", "10", "+-*/", false, "[--][1]", "a second -- is an operand"},
        {{"", ""}, "64", "10", "+-*/", false, "[][]", "empty operands"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Line(c.arguments) + "  (" + c.why + ")");
        const ParsedCommandLine parsed = ParseCommandLine(c.arguments);
        // The options are compared only once the action is kCalculate. Otherwise the parser's
        // message is printed and the test ends, leaving the remaining cases unrun.
        ASSERT_EQ(parsed.action, CalcToolAction::kCalculate) << parsed.usageError;
        EXPECT_EQ(parsed.options.digitsText, c.digits);
        EXPECT_EQ(parsed.options.radixText, c.radix);
        EXPECT_EQ(OpsOf(parsed.options.operations), c.ops);
        EXPECT_EQ(parsed.options.raw, c.raw);
        EXPECT_EQ(Joined(parsed.options.operands), c.operands);
    }
}

TEST(ParseCommandLine, ReadsAlphabetOutputRadixConversionAndFiles) {
    // Both spellings of the file option fill one list in the order given, and - is kept in it as
    // it stands. With files, --convert needs no operand.
    const Arguments arguments = {"--alphabet=letters", "--to-radix", "2", "-f", "a.txt",
                                 "--file=-",           "--convert"};
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    ASSERT_EQ(parsed.action, CalcToolAction::kCalculate) << parsed.usageError;
    EXPECT_EQ(parsed.options.alphabetText, "letters");
    EXPECT_EQ(parsed.options.toRadixText, "2");
    EXPECT_TRUE(parsed.options.convert);
    EXPECT_EQ(parsed.options.files, (std::vector<std::string>{"a.txt", "-"}));
    EXPECT_TRUE(parsed.options.operands.empty());

    // An expression is the next argument, whatever it starts with.
    const Arguments withExpressions = {"-e", "-2*3", "--expression=(1)"};
    const ParsedCommandLine expressions = ParseCommandLine(withExpressions);
    ASSERT_EQ(expressions.action, CalcToolAction::kCalculate) << expressions.usageError;
    // The short and the long option add to the same list, in order. -2*3 is taken whole as the
    // value of -e, although it starts with a minus.
    EXPECT_EQ(expressions.options.expressions, (std::vector<std::string>{"-2*3", "(1)"}));

    // Exact mode goes with every mode.
    for (const Arguments& exact :
         {Arguments{"--exact", "1", "2"}, Arguments{"--exact", "-e", "1/3"},
          Arguments{"--exact", "--expressions"}, Arguments{"--exact"},
          Arguments{"--convert", "--exact", ".(3)"}}) {
        // The list with --convert has a single operand, which is right there; a plain calculation
        // would be refused with got 1.
        SCOPED_TRACE(Line(exact));
        const ParsedCommandLine parsed = ParseCommandLine(exact);
        ASSERT_EQ(parsed.action, CalcToolAction::kCalculate) << parsed.usageError;
        EXPECT_TRUE(parsed.options.exact);
    }
    // Without this line a parser that turned exact mode on for everything would pass the loop
    // above.
    EXPECT_FALSE(ParseCommandLine(Arguments{"1", "2"}).options.exact);
}

TEST(ParseCommandLine, HelpAndVersionWinOverOperandCounts) {
    // Operand counts do not matter once help or version is asked for: 1 alone and 1 2 3 are
    // refused in a calculation, but not here. Help also wins over version when it comes second.
    static const struct {
        Arguments arguments;
        CalcToolAction action;
    } cases[] = {
        {{"--help"}, CalcToolAction::kShowHelp},
        {{"-h"}, CalcToolAction::kShowHelp},
        {{"1", "--help"}, CalcToolAction::kShowHelp},
        {{"--version"}, CalcToolAction::kShowVersion},
        {{"--version", "1", "2", "3"}, CalcToolAction::kShowVersion},
        {{"--version", "--help"}, CalcToolAction::kShowHelp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Line(c.arguments));
        EXPECT_EQ(ParseCommandLine(c.arguments).action, c.action);
    }
}

TEST(ParseCommandLine, RefusesWhatIsNoUsage) {
    // Option names must match in full: --digit is no short form of --digits, and in --bogus=3 the
    // name ends before the equals sign. The value of --ops is judged by the parser, unlike that of
    // --digits: an empty one is refused, and so is a blank between the signs. Known options can
    // still exclude each other or the operands: with -f the numbers come from the file, so 1 and 2
    // have no place beside it.
    static const struct {
        Arguments arguments;
        const char* message;  // a part of the message
    } cases[] = {
        {{"--bogus", "1", "2"}, "unknown option '--bogus'"},
        {{"--bogus=3"}, "unknown option '--bogus'"},
        {{"-x", "1", "2"}, "unknown option '-x'"},
        {{"-A", "2"}, "unknown option '-A'"},  // a letter digit needs "--" before it
        {{"--digit", "5", "1", "2"}, "unknown option '--digit'"},
        {{"--ops", "x", "1", "2"}, "not 'x'"},
        {{"--ops="}, "not ''"},
        {{"--ops", "+ -", "1", "2"}, "not '+ -'"},
        {{"--raw=1", "1", "2"}, "takes no value"},
        {{"1", "2", "--digits"}, "'--digits' needs a value"},
        {{"1"}, "got 1"},
        {{"1", "2", "3"}, "got 3"},
        {{"--", "--help"}, "got 1"},  // after "--" even --help is an operand
        {{"--raw", "--alphabet", "values", "1", "2"}, "takes no --alphabet values"},
        {{"-f", "lines.txt", "1", "2"}, "give no operands with it"},
        {{"--convert", "1", "2"}, "--convert takes one number"},
        {{"-f"}, "'-f' needs a value"},
        {{"-e", "1+1", "1", "2"}, "take no operands, --convert or --raw"},
        {{"--expressions", "--convert"}, "take no operands, --convert or --raw"},
        {{"-e", "1", "--expressions"}, "--expressions reads them from lines"},
        {{"--exact", "--raw", "1", "2"},
         "--exact writes repeating parts in an alphabet; it takes no --raw"},
        {{"--exact=1", "1", "2"}, "takes no value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Line(c.arguments));
        const ParsedCommandLine parsed = ParseCommandLine(c.arguments);
        // EXPECT, unlike ASSERT, goes on after a failure, so a wrong action still gets its message
        // compared and the later cases still run.
        EXPECT_EQ(parsed.action, CalcToolAction::kUsageError);
        // A search rather than a comparison lets the wording around the part change without
        // breaking the case.
        EXPECT_NE(parsed.usageError.find(c.message), std::string::npos) << parsed.usageError;
    }
}

}  // namespace

}  // namespace ravune
