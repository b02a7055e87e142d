// ravune-calc over streams: what goes to which stream, and the exit status.
#include <gmp.h>
#include <gtest/gtest.h>

#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "cli/calc_tool.h"
#include "version_text.h"

namespace ravune {

namespace {

// Runs RunCalcTool inside the test process over string streams and compares results, messages and
// exit status with exact text. RunTool builds the streams and hands back a ToolRun; tests that
// need an output stream of their own kind call RunCalcTool directly with a custom stream buffer.
// One test also swaps GMP's allocation functions, which are global to the process, so a scoped
// guard puts them back when the test ends.
struct ToolRun {
    std::string out;
    std::string err;
    int status;
};

// The last argument is left empty here, where the flush test passes its terminal flag. The
// argument views must stay valid during the call; the returned strings are copies and outlive the
// streams.
ToolRun RunTool(const std::vector<std::string_view>& arguments, const std::string& input = {}) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = RunCalcTool(arguments, in, out, err, {});
    return {out.str(), err.str(), status};
}

// GMP's allocation as the program sets it, but refusing any block of more than 256 KiB while
// it lives, as a memory limit would.
class LargeGmpBlocksRefused {
public:
    LargeGmpBlocksRefused() {
        mp_get_memory_functions(&own.allocate, &own.reallocate, &own.free);
        // Must follow the line above, which saves the functions that Allocate and Reallocate
        // forward to. The free function stays as it was, because every block still comes from the
        // saved allocator.
        mp_set_memory_functions(Allocate, Reallocate, own.free);
    }
    // Blocks handed out under the limit remain valid afterwards, since they came from the
    // functions restored here.
    ~LargeGmpBlocksRefused() { mp_set_memory_functions(own.allocate, own.reallocate, own.free); }
    // A copy's destructor would lift the limit while the first guard is still in scope.
    LargeGmpBlocksRefused(const LargeGmpBlocksRefused&) = delete;
    LargeGmpBlocksRefused& operator=(const LargeGmpBlocksRefused&) = delete;

private:
    // 262144 bytes, and a block of exactly this size still passes. A 400000-digit factor needs
    // about 166 KB, so it fits, while the product needs about 330 KB and does not.
    static constexpr std::size_t kLargest = std::size_t{256} << 10;
    static void* Allocate(std::size_t size) {
        // GMP expects no null from an allocation function, so a refusal has to leave by an
        // exception.
        if (size > kLargest) throw std::bad_alloc();
        return own.allocate(size);
    }
    static void* Reallocate(void* block, std::size_t oldSize, std::size_t size) {
        // Thrown before the block is touched, so the old block is still valid and still GMP's to
        // free.
        if (size > kLargest) throw std::bad_alloc();
        return own.reallocate(block, oldSize, size);
    }
    // Static because GMP's hooks are plain function pointers that carry no object. Only one guard
    // may live at a time: a second would save Allocate as own.allocate, which would then call
    // itself without end.
    static inline struct {
        void* (*allocate)(std::size_t);
        void* (*reallocate)(void*, std::size_t, std::size_t);
        void (*free)(void*, std::size_t);
    } own;
};

// Found by the second nothing-lost trial: GMP aborted the run on a failed allocation, and no
// result reached the output. Now the value that memory cannot hold ends alone.
TEST(RunCalcTool, AnExactValueThatMemoryCannotHoldEndsAlone) {
    const std::string factor(400000, '7');  // a product of two: 330 KB of GMP limbs
    const std::string product = factor + "*" + factor;
    const LargeGmpBlocksRefused limit;
    // The value that fails leaves an empty line, so the results after it keep their places.
    const ToolRun each = RunTool({"--exact", "-e", "1/3", "-e", product, "-e", "5/2"});
    EXPECT_EQ(each.out, "+.(3)\n\n+2.5\n");
    // The expression is named by its first 60 characters and an ellipsis, U+2026 in UTF-8.
    EXPECT_EQ(each.err,
              "ravune-calc: " + factor.substr(0, 60) + "\xE2\x80\xA6: not enough memory\n");
    EXPECT_EQ(each.status, kExitBadOperand);
    // The same three values as a batch: here the message names the line number instead of the
    // expression.
    const ToolRun lines = RunTool({"--exact", "--expressions"}, "1/3\n" + product + "\n5/2\n");
    EXPECT_EQ(lines.out, "+.(3)\n\n+2.5\n");
    EXPECT_EQ(lines.err, "ravune-calc: line 2: There is not enough memory for this line.\n");
    EXPECT_EQ(lines.status, kExitBadOperand);
}

// With operands on the command line a result carries its label, as in A+B=+15.0; a batch line
// gives the bare value. A digit count above the maximum is only reported and lowered, so that run
// still ends with kExitDone.
TEST(RunCalcTool, SendsResultsToOutAndMessagesToErr) {
    static const struct {
        std::vector<std::string_view> arguments;
        std::string input;
        std::string out;
        std::string err;
        int status;
    } cases[] = {
        {{"--ops=+", "12", "3"}, "", "A+B=+15.0\n", "", kExitDone},
        {{"--ops=+"}, "12\t3\n", "+15.0\n", "", kExitDone},
        {{"--ops=+", "--digits", "2000", "1", "2"},
         "",
         "A+B=+3.0\n",
         "ravune-calc: --digits 2000 is more than 1024; using 1024\n",
         kExitDone},
        {{"--radix", "0", "1", "2"},
         "",
         "",
         "ravune-calc: --radix 0: the radix must be 2 to 255\n",
         kExitUsage},
        {{"--ops=+", "1", "2x"},
         "",
         "",
         "ravune-calc: The character x at position 2 of B is not a digit of radix 10. The "
         "digits of radix 10 are 0 1 2 3 4 5 6 7 8 9\n",
         kExitBadOperand},
        {{"--ops=+"},
         "1\t1\nx\n",
         "+2.0\n\n",
         "ravune-calc: line 2: No tab or blank between A and B.\n",
         kExitBadOperand},
        {{"-q"},
         "",
         "",
         "ravune-calc: unknown option '-q'\nTry 'ravune-calc --help' for more information.\n",
         kExitUsage},
        // The option's ESC and BEL reached the terminal and set its title.
        {{"--\x1B]0;TITLE\x07", "1", "2"},
         "",
         "",
         "ravune-calc: unknown option '--\u241B]0;TITLE\u2407'\nTry 'ravune-calc --help' for more "
         "information.\n",
         kExitUsage},
        {{"--version"}, "", kExpectedVersionText, "", kExitDone},
        {{"--radix=16", "--to-radix=10", "--alphabet=letters", "--convert", "FF.8"},
         "",
         "+255.5\n",
         "",
         kExitDone},
        {{"--convert", "1", "2"},
         "",
         "",
         "ravune-calc: --convert takes one number, or none to read one a line; got 2\n"
         "Try 'ravune-calc --help' for more information.\n",
         kExitUsage},
    };
    for (const auto& c : cases) {
        // Rebuilds the command line for the trace, so that a failure shows which row it belongs
        // to.
        std::string line = "ravune-calc";
        for (std::string_view a : c.arguments) line += " " + std::string(a);
        SCOPED_TRACE(line);
        const ToolRun run = RunTool(c.arguments, c.input);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.status, c.status);
    }
}

TEST(RunCalcTool, HelpGoesToOutAndTellsWhatWasChosen) {
    const ToolRun run = RunTool({"--help"});
    EXPECT_EQ(run.status, kExitDone);
    EXPECT_EQ(run.err, "");
    // Looks for fragments, not the whole text, so the help can be reworded around them.
    for (const char* part :
         {"Usage: ravune-calc", "--digits N", "--radix R", "--ops OPS", "--raw", "--version",
          "--alphabet NAME", "--to-radix S", "--convert", "-f FILE", "ravune-calc -7 2",
          "ravune-calc -- -A 2", "\"\\r\"", "line N: ", "2 to 255"}) {
        EXPECT_NE(run.out.find(part), std::string::npos) << part;
    }
}

// An output stream that refuses every character, like a full disk.
class RefusingBuffer : public std::streambuf {
protected:
    // No buffer area is ever set, so each character written ends up here, and the end-of-file
    // result makes the stream go bad.
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(RunCalcTool, OutputThatCannotBeWrittenIsNoSuccess) {
    RefusingBuffer refusing;
    std::ostream out(&refusing);
    std::istringstream in;
    std::ostringstream err;
    const std::vector<std::string_view> arguments = {"--ops=+", "1", "2"};
    // The operands are fine; the nonzero status comes from the refused output alone.
    EXPECT_EQ(RunCalcTool(arguments, in, out, err, {}), kExitBadOperand);
    EXPECT_EQ(err.str(), "ravune-calc: write error: the output stream refused the results\n");
}

// Keeps what is written and counts the flushes.
class FlushCounter : public std::stringbuf {
public:
    int flushes = 0;

protected:
    // Reached through the stream's flush. The base class already holds the text, so counting is
    // enough, and 0 reports success; -1 would mark the stream bad.
    int sync() override {
        ++flushes;
        return 0;
    }
};

// Three input lines give three flushes and one more at the end, 4 in all, against 1 when only the
// end flushes.
TEST(RunCalcTool, WritesEachBatchLineAtOnceOnATerminalOrWhenAsked) {
    static const struct {
        const char* name;
        std::vector<std::string_view> arguments;
        bool terminal;
        int flushes;
    } cases[] = {
        {"a pipe or a file: once at the end", {"--ops=+"}, false, 1},
        {"--line-buffered: after every line", {"--ops=+", "--line-buffered"}, false, 4},
        {"a terminal: after every line", {"--ops=+"}, true, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in("1 2\n3 4\n5 6\n");
        FlushCounter results;
        std::ostream out(&results);
        std::ostringstream err;
        EXPECT_EQ(RunCalcTool(c.arguments, in, out, err, {c.terminal, false}), kExitDone);
        // The text is the same in every mode; only the moment of writing differs.
        EXPECT_EQ(results.str(), "+3.0\n+7.0\n+11.0\n");
        EXPECT_EQ(results.flushes, c.flushes);
    }
}

}  // namespace

}  // namespace ravune
