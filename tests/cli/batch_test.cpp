// Batch mode of ravune-calc: splitting lines, one output line per input line, bad lines.
#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "cli/batch.h"
#include "cli/descriptor_streams.h"

namespace ravune {

namespace {

TEST(SplitBatchLine, SplitsAtTheFirstTabOrRunOfBlanks) {
    static const struct {
        std::string line;
        // The same line can split or not depending on this flag: "1 2" is two operands with it,
        // and one text without a separator where a blank may be a digit.
        bool blanksSeparate;
        bool split;
        const char* a;
        const char* b;
    } cases[] = {
        {"1\t2", false, true, "1", "2"},
        {"1\t2\r", false, true, "1", "2"},      // CRLF input
        {"1\t2\r\r", false, true, "1", "2\r"},  // only the one '\r' that ends the line
        {"1\r\t2", false, true, "1\r", "2"},    // a '\r' inside stays
        {"\t", false, true, "", ""},
        {"1\t2\t3", false, true, "1", "2\t3"},  // a further tab belongs to B
        {"12", false, false, "", ""},
        {"", false, false, "", ""},
        {"\r", false, false, "", ""},
        {"1 2", false, false, "", ""},  // a blank is a digit here
        {"1 2", true, true, "1", "2"},
        {"  1   2  \r", true, true, "1", "2"},
        {" 1 \t 2 ", true, true, "1", "2"},  // a tab still separates, blanks around it go
        {"1 2 3", true, true, "1", "2 3"},   // the rest is B
        {"12 ", true, false, "", ""},
    };
    for (const auto& c : cases) {
        // PrintToString escapes the tab and the carriage return, so a failing row can be told
        // apart in the message.
        SCOPED_TRACE(::testing::PrintToString(c.line) + (c.blanksSeparate ? " blanks" : ""));
        const auto fields = SplitBatchLine(c.line, c.blanksSeparate);
        ASSERT_EQ(fields.has_value(), c.split);
        // A row that does not split has no operands to compare; its a and b are only fillers.
        if (!fields) continue;
        EXPECT_EQ(fields->a, c.a);
        EXPECT_EQ(fields->b, c.b);
    }
}

TEST(BlanksSeparate, UnlessABlankIsADigit) {
    // In the table alphabet digit d is the byte 48 + d, kept to one byte. The blank is byte 32,
    // and 48 + 240 = 288 wraps to 32, so the blank is digit 240. Radix 240 ends at digit 239 and
    // leaves it free; radix 241 is the first to use it.
    EXPECT_TRUE(BlanksSeparate({64, 240, Alphabet::kTable, std::nullopt}));
    EXPECT_FALSE(BlanksSeparate({64, 241, Alphabet::kTable, std::nullopt}));
    // Here digits are written as decimal numbers joined by colons, so a blank is no digit even at
    // the largest radix.
    EXPECT_TRUE(BlanksSeparate({64, 255, Alphabet::kValues, std::nullopt}));
    CalculationSettings raw{64, 10, Alphabet::kTable, std::nullopt};
    // With raw set a blank no longer separates, even at radix 10 where it is no digit.
    raw.raw = true;
    EXPECT_FALSE(BlanksSeparate(raw));
}

BatchOptions Options(std::string_view ops, int digits = 64, int radix = 10) {
    BatchOptions options{{digits, static_cast<std::uint8_t>(radix), Alphabet::kTable, std::nullopt},
                         {}};
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot stand in
    // a function that returns one.
    EXPECT_TRUE(ReadOperationChoice(ops, options.operations));
    return options;
}

TEST(RunBatch, WritesOneLinePerInputLineInOrder) {
    static const struct {
        const char* name;
        std::string input;
        const char* ops;
        std::string out;
        std::string err;
        std::uint64_t badLines;
    } cases[] = {
        {"two good lines", "12\t3\n-7\t2\n", "+-", "+15.0\t+9.0\n-5.0\t-9.0\n", "", 0},
        {"no newline at the end", "12\t3", "+", "+15.0\n", "", 0},
        {"CRLF", "12\t3\r\n1\t1\r\n", "-", "+9.0\n+0\n", "", 0},
        {"empty input", "", "+", "", "", 0},
        {"all four", "12\t3\n", "+-*/", "+15.0\t+9.0\t+36.0\t+4\n", "", 0},
        {"blanks separate too", "12 3\n 1   2 \n", "+", "+15.0\n+3.0\n", "", 0},
        {"bad lines keep their place", "1\t1\nbad\n2\t2\n3\t9x\n\n4\t4\n", "+",
         "+2.0\n\n+4.0\n\n\n+8.0\n",
         "ravune-calc: line 2: No tab or blank between A and B.\n"
         "ravune-calc: line 4: The character x at position 2 of B is not a digit of radix 10. "
         "The digits of radix 10 are 0 1 2 3 4 5 6 7 8 9\n"
         "ravune-calc: line 5: No tab or blank between A and B.\n",
         3},
        {"a third field is part of B", "1\t2\t3\n", "+", "\n",
         "ravune-calc: line 1: The character \xE2\x90\x89 at position 2 of B is not a digit of "
         "radix 10. The digits of radix 10 are 0 1 2 3 4 5 6 7 8 9\n",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.input);
        std::ostringstream out, err;
        const BatchSummary summary = RunBatch(in, "", out, err, Options(c.ops));
        EXPECT_EQ(out.str(), c.out);
        EXPECT_EQ(err.str(), c.err);
        EXPECT_EQ(summary.badLines, c.badLines);
    }
}

// A batch reuses its numbers' storage from line to line: what a longer, signed, refused or bad
// line before left behind must not show in the next one's results.
TEST(RunBatch, EachLineShowsWhatItWouldShowAlone) {
    static const struct {
        Alphabet alphabet;
        int radix;
        // The order matters: a long signed pair comes first and short ones follow, so digits, a
        // sign or a fraction left over from it would show. Each line needs a tab, since the loop
        // below takes its fields without checking that it split.
        std::vector<std::string> lines;
    } cases[] = {
        {Alphabet::kTable,
         10,
         {"-123456789.987654321\t-3.5", "7\t2", "x\t1", "1\t0", "0.5\t.25", "+9\t-9", "00012\t3."}},
        {Alphabet::kTable,
         255,
         {"\xC3\xBF\xC3\xBF.\xC3\xBE\t-1", "7\t2", "\xC3\xBF\t\xE2\x82\xAC", "-.5\t1"}},
        {Alphabet::kLetters, 36, {"ZZZZZZZZZZ.ZZZZZ\t-Z.Z", "a\tB", "1\t", "-.1\t.1", "10\t3"}},
        {Alphabet::kValues, 60, {"59:59:59.30:15\t-1:2", "7\t2", "60\t1", "1:0.\t.30", "-0\t0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.alphabet)) + " radix " + std::to_string(c.radix));
        BatchOptions options = Options("+-*/", 16, c.radix);
        options.settings.alphabet = c.alphabet;
        std::string input;
        std::string expected;
        for (const std::string& line : c.lines) {
            input += line + "\n";
            const auto fields = SplitBatchLine(line, BlanksSeparate(options.settings));
            // A new calculator for each line has no earlier line to remember, which makes its
            // results the measure for the batch, where all lines pass through one run.
            Calculator calculator(options.settings);
            const CalculationOutcome& alone =
                calculator.Calculate(fields->a, fields->b, options.operations);
            for (std::size_t i = 0; i < alone.results.size(); ++i) {
                // A tab goes between results and not after the last. A line that gives no results
                // adds only its newline, which matches the empty line a batch writes for a bad
                // one.
                expected += (i > 0 ? "\t" : "") + alone.results[i].text;
            }
            expected += "\n";
        }
        std::istringstream in(input);
        std::ostringstream out, err;
        RunBatch(in, "", out, err, options);
        EXPECT_EQ(out.str(), expected);
    }
}

// An input of many lines made on demand, and an output that only counts, so that a long
// stream passes through without the test holding it.
class RepeatedLines : public std::streambuf {
public:
    // The line must hold at least one character and bring its own newline, as nothing here adds
    // one.
    RepeatedLines(std::string line, std::uint64_t count) : line_(std::move(line)), left_(count) {}

protected:
    // Called when the reader has used up the current line. It points the get area at the same
    // stored string again, so memory stays at one line whatever the count is.
    int_type underflow() override {
        if (left_ == 0) return traits_type::eof();
        --left_;
        setg(line_.data(), line_.data(), line_.data() + line_.size());
        // to_int_type keeps a byte such as 0xFF from being taken for the end of the input.
        return traits_type::to_int_type(line_[0]);
    }

private:
    std::string line_;
    std::uint64_t left_;
};

class LineCounter : public std::streambuf {
public:
    std::uint64_t lines = 0;
    std::string firstLine;
    bool firstDone = false;

protected:
    // No put area is ever set, so each character written arrives here. Only the first line is
    // kept, up to its newline; of the later ones just the newlines are counted.
    int_type overflow(int_type c) override {
        if (c == '\n') {
            ++lines;
            firstDone = true;
        } else if (!firstDone) {
            firstLine += traits_type::to_char_type(c);
        }
        // Returning the character reports success; returning eof would put the output stream into
        // a failed state.
        return c;
    }
};

TEST(RunBatch, ConvertsOneNumberALineAndNamesAFile) {
    BatchOptions options = Options("+", 16, 16);
    options.settings.toRadix = 10;
    options.settings.alphabet = Alphabet::kLetters;
    options.convert = true;
    std::istringstream in("FF.8\n  a \nG\n");
    std::ostringstream out, err;
    const BatchSummary summary = RunBatch(in, "numbers.txt", out, err, options);
    // FF.8 is 15 * 16 + 15 = 255 and 8/16 = 0.5. The second line shows that blanks around the
    // number are dropped and a small a reads as digit 10. G would be digit 16, one too many for
    // the radix, so its line stays empty.
    EXPECT_EQ(out.str(), "+255.5\n+10\n\n");
    EXPECT_EQ(err.str(),
              "ravune-calc: line 3 of numbers.txt: The character G at position 1 of the number "
              "is not a digit of radix 16. The digits of radix 16 are 0 1 2 3 4 5 6 7 8 9 A B C D "
              "E F\n");
    EXPECT_EQ(summary.badLines, 1u);
}

// Gives its text, then fails to read with `error`, as a device or a directory does.
class FailingRead : public std::streambuf {
public:
    FailingRead(std::string text, int error) : text_(std::move(text)), error_(error) {}

protected:
    // The first call hands out the whole text and the next throws, so the failure comes after the
    // lines before it were read. With an empty text the first call throws already.
    int_type underflow() override {
        if (given_ || text_.empty()) throw ReadFailure(error_);
        given_ = true;
        setg(text_.data(), text_.data(), text_.data() + text_.size());
        return traits_type::to_int_type(text_[0]);
    }

private:
    std::string text_;
    int error_;
    bool given_ = false;
};

TEST(RunBatch, RefusesALineTooLongOrAnInputThatCannotBeRead) {
    static const struct {
        const char* name;
        std::string input;
        // A nonzero value selects the failing source and is also the errno whose message is
        // expected in err. An empty file name shows as "-" in that message.
        int readError;  // 0: the input ends as usual
        std::string fileName;
        std::string out;
        std::string err;
        bool readFailed;
    } cases[] = {
        {"a line over the longest, the rest goes on", "1 2\n12345678901 2\n3 4\n", 0, "",
         "+3.0\n\n+7.0\n",
         "ravune-calc: line 2: The line is longer than 12 bytes, the longest a batch line may "
         "be.\n",
         false},
        {"the longest line itself is read", "1234567890 1\n", 0, "", "+1234567891.0\n", "", false},
        {"a directory", "", EISDIR, "notes", "", "ravune-calc: notes: Is a directory\n", true},
        {"a read error after a line, standard input", "1 2\n", EIO, "", "+3.0\n",
         "ravune-calc: -: Input/output error\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BatchOptions options = Options("+");
        // "1234567890 1" has exactly 12 bytes without its newline and is read; "12345678901 2" has
        // 13 and is refused, after which the batch goes on with the next line.
        options.longestLine = 12;
        std::istringstream text(c.input);
        FailingRead failing(c.input, c.readError);
        // The two buffers have unrelated pointer types, so one is cast to their common base for
        // the conditional to compile. Both are built in each round, but only the chosen one is
        // read.
        std::istream in(c.readError != 0 ? static_cast<std::streambuf*>(&failing) : text.rdbuf());
        std::ostringstream out, err;
        const BatchSummary summary = RunBatch(in, c.fileName, out, err, options);
        // Results written before a read failure remain: the EIO row still expects +3.0 from the
        // line that came through.
        EXPECT_EQ(out.str(), c.out);
        EXPECT_EQ(err.str(), c.err);
        EXPECT_EQ(summary.readFailed, c.readFailed);
    }
}

TEST(RunBatch, StreamsManyLines) {
    constexpr std::uint64_t kLines = 200000;
    RepeatedLines source("1.5\t2.25\n", kLines);
    LineCounter sink;
    std::istream in(&source);
    std::ostream out(&sink);
    std::ostringstream err;
    const BatchSummary summary = RunBatch(in, "", out, err, Options("+"));
    EXPECT_EQ(summary.lines, kLines);
    EXPECT_EQ(summary.badLines, 0u);
    EXPECT_EQ(sink.lines, kLines);
    // 1.5 + 2.25 = 3.75. Only the first result is compared as text; for the others the sink's
    // count must equal the number of lines read.
    EXPECT_EQ(sink.firstLine, "+3.75");
    EXPECT_EQ(err.str(), "");
}

}  // namespace

}  // namespace ravune
