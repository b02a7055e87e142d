// The built ravune-calc with streams that fail: files that cannot be read, standard input
// closed, output to a full device or to a pipe whose reader is gone, lines over the longest
// and memory limits. Each row checks the exit status, the whole message and the output.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "process_run.h"

namespace ravune {

#ifndef RAVUNE_CALC_PROGRAM
#error "the build passes the path of ravune-calc as RAVUNE_CALC_PROGRAM"
#endif

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

constexpr std::size_t kMiB = std::size_t{1} << 20;

// A folder of its own for the files of a test, removed with it.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = ::testing::TempDir() + "ravune-streams-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~ScratchFolder() {
        for (const std::string& file : files_) unlink(file.c_str());
        rmdir(path_.c_str());
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return path_; }

    // A file of `text`, then as many zero bytes as `hole` says (a hole, taking no disk), then
    // `tail`.
    std::string File(const std::string& name, const std::string& text, std::size_t hole = 0,
                     const std::string& tail = {}) {
        const std::string path = path_ + "/" + name;
        const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (descriptor < 0) throw std::runtime_error("cannot create " + path);
        files_.push_back(path);
        const bool written =
            write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
            pwrite(descriptor, tail.data(), tail.size(), static_cast<off_t>(text.size() + hole)) ==
                static_cast<ssize_t>(tail.size());
        close(descriptor);
        if (!written) throw std::runtime_error("cannot write " + path);
        return path;
    }

private:
    std::string path_;
    std::vector<std::string> files_;
};

struct StreamCase {
    std::string name;
    std::vector<std::string> arguments;
    std::string input;
    ChildSetup setup;
    std::string out;
    std::string err;
    int status;
    bool stopsEarly = false;  // ends before it has read all of its input
};

void Check(const StreamCase& c) {
    SCOPED_TRACE(c.name);
    const ProcessOutcome run = RunProcess(RAVUNE_CALC_PROGRAM, c.arguments, c.input, c.setup);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.exitStatus, c.status);
    if (c.stopsEarly) {
        EXPECT_LT(run.inputTaken, c.input.size());
    }
}

std::string Repeated(const std::string& line, std::size_t times) {
    std::string text;
    text.reserve(line.size() * times);
    for (std::size_t i = 0; i < times; ++i) text += line;
    return text;
}

using Input = ChildSetup::Input;
using Output = ChildSetup::Output;

TEST(CalcToolStreams, SaysWhyAnInputCannotBeReadAndGoesOn) {
    ScratchFolder folder;
    const std::string dir = folder.Path();
    const std::string lines = folder.File("lines.txt", "1 2\n");
    const std::string isDir = "ravune-calc: " + dir + ": Is a directory\n";
    // A name with ESC and BEL, which set the terminal's title when the messages printed it raw.
    const std::string oddName = "bad\x1B]0;TITLE\x07name";
    const std::string oddShown = dir + "/bad\u241B]0;TITLE\u2407name";
    const std::string odd = folder.File(oddName, "1 2\n1 x\n");
    // Each of these printed nothing and exited 0, as if the input had been empty.
    const StreamCase cases[] = {
        {"-f a directory", {"--ops=+", "-f", dir}, "", {}, "", isDir, 1},
        {"-f a directory, then a file",
         {"--ops=+", "-f", dir, "-f", lines},
         "",
         {},
         "+3.0\n",
         isDir,
         1},
        {"--expressions from a directory", {"--expressions", "-f", dir}, "", {}, "", isDir, 1},
        {"--convert from a directory", {"--convert", "-f", dir}, "", {}, "", isDir, 1},
        {"-f a file that is not there",
         {"--ops=+", "-f", dir + "/none"},
         "",
         {},
         "",
         "ravune-calc: " + dir + "/none: No such file or directory\n",
         1},
        {"-f a name with control characters that is not there",
         {"--ops=+", "-f", dir + "/not-" + oddName},
         "",
         {},
         "",
         "ravune-calc: " + dir + "/not-bad\u241B]0;TITLE\u2407name: No such file or directory\n",
         1},
        {"-f a name with control characters and a bad line",
         {"--ops=+", "-f", odd},
         "",
         {},
         "+3.0\n\n",
         "ravune-calc: line 2 of " + oddShown +
             ": The character x at position 1 of B is not a digit of radix 10. The digits of "
             "radix 10 are 0 1 2 3 4 5 6 7 8 9\n",
         1},
        {"-f /proc/self/mem",
         {"--ops=+", "-f", "/proc/self/mem"},
         "",
         {},
         "",
         "ravune-calc: /proc/self/mem: Input/output error\n",
         1},
        {"standard input closed",
         {"--ops=+"},
         "",
         {Input::kClosed},
         "",
         "ravune-calc: -: Bad file descriptor\n",
         1},
        {"standard input open for writing only",
         {"--ops=+"},
         "",
         {Input::kWriteOnly},
         "",
         "ravune-calc: -: Bad file descriptor\n",
         1},
        {"a file, then standard input closed",
         {"--ops=+", "-f", lines, "-f", "-"},
         "",
         {Input::kClosed},
         "+3.0\n",
         "ravune-calc: -: Bad file descriptor\n",
         1},
    };
    for (const StreamCase& c : cases) Check(c);
}

TEST(CalcToolStreams, EndsAtTheFirstWriteThatFails) {
    // Endless in effect: today's batch ran through all of it (and `yes` forever).
    const std::string many = Repeated("1 2\n", 4'000'000);
    const std::string full = "ravune-calc: write error: No space left on device\n";
    const StreamCase cases[] = {
        {"a batch to /dev/full", {}, many, {Input::kFed, Output::kFullDevice}, "", full, 1, true},
        {"a batch to a pipe whose reader is gone, SIGPIPE ignored",
         {},
         many,
         {Input::kFed, Output::kReaderGone},
         "",
         "ravune-calc: write error: Broken pipe\n",
         1,
         true},
        {"expression lines to /dev/full",
         {"--expressions"},
         Repeated("1+2\n", 1'000'000),
         {Input::kFed, Output::kFullDevice},
         "",
         full,
         1,
         true},
        {"one calculation to /dev/full",
         {"1", "2"},
         "",
         {Input::kFed, Output::kFullDevice},
         "",
         full,
         1},
        {"-e to /dev/full", {"-e", "1+1"}, "", {Input::kFed, Output::kFullDevice}, "", full, 1},
        {"--help to /dev/full", {"--help"}, "", {Input::kFed, Output::kFullDevice}, "", full, 1},
    };
    for (const StreamCase& c : cases) Check(c);
}

TEST(CalcToolStreams, RefusesALineOverTheLongestAndGoesOn) {
    ScratchFolder folder;
    // One byte over 256 MiB, in a hole of the file so that it costs no disk.
    const std::string file = folder.File("long.txt", "1 2\n", 256 * kMiB + 1, "\n3 4\n");
    Check({"-f a file with a line of 256 MiB and one byte",
           {"--ops=+", "-f", file},
           "",
           {},
           "+3.0\n\n+7.0\n",
           "ravune-calc: line 2 of " + file +
               ": The line is longer than 256 MiB, the longest a batch line may be.\n",
           1});
}

TEST(CalcToolStreams, RunsOutOfMemoryWithAMessageAndKeepsWhatItComputed) {
    if (kAddressSanitizer) {
        GTEST_SKIP() << "AddressSanitizer maps more address space than any limit these rows set";
    }
    ScratchFolder folder;
    const std::size_t limit = 32 * kMiB;
    const std::string blanks(kMiB, ' ');
    const std::string shortLines = folder.File("short.txt", Repeated("1 2" + blanks + "\n", 40));
    const std::string hugeLine = folder.File("huge.txt", "1 2\n", 64 * kMiB, "\n3 4\n");
    const std::string deepOpen =
        folder.File("open.txt", "1+1\n" + std::string(6 * kMiB, '(') + "\n2*3\n");
    const std::size_t levels = kMiB;
    const std::string nested =
        folder.File("nested.txt", Repeated("(1+", levels) + "1" + std::string(levels, ')') + "\n");
    // Four million-digit factors: about 24 MiB to multiply, 8 MiB for the short lines.
    const std::string factor(1000000, '9');
    const std::string exactProduct =
        folder.File("product.txt",
                    "1/3\n7/2\n" + factor + "*" + factor + "*" + factor + "*" + factor + "\n5/2\n");
    const std::string noMemory = ": There is not enough memory for this line.\n";
    const StreamCase cases[] = {
        // Room for the whole file was reserved first: abort (status 134), nothing written.
        {"-f a file larger than the memory, of lines that fit",
         {"--ops=+", "-f", shortLines},
         "",
         {Input::kFed, Output::kCollected, limit},
         Repeated("+3.0\n", 40),
         "",
         0},
        // The same abort, and before it the long line alone would have taken all memory.
        {"a line that memory cannot hold",
         {"--ops=+", "-f", hugeLine},
         "",
         {Input::kFed, Output::kCollected, limit},
         "+3.0\n\n+7.0\n",
         "ravune-calc: line 2 of " + hugeLine + noMemory,
         1},
        // Pending operators took 16 bytes each: bad_alloc aborted the run (status 134).
        {"an expression nested deeper than memory holds",
         {"--expressions", "-f", deepOpen},
         "",
         {Input::kFed, Output::kCollected, limit},
         "+2.0\n\n+6.0\n",
         "ravune-calc: line 2 of " + deepOpen + noMemory,
         1},
        // GMP aborted on its failed allocation (status 134) and no line came out.
        {"an exact product that memory cannot hold",
         {"--exact", "--expressions", "-f", exactProduct},
         "",
         {Input::kFed, Output::kCollected, 16 * kMiB},
         "+.(3)\n+3.5\n\n+2.5\n",
         "ravune-calc: line 3 of " + exactProduct + noMemory,
         1},
        // A pending operand took a whole record: 4 MB of nesting needed 2.2 GB.
        {"4 MB of nested expression in 64 MiB",
         {"--expressions", "-f", nested},
         "",
         {Input::kFed, Output::kCollected, 2 * limit},
         "+" + std::to_string(levels + 1) + ".0\n",
         "",
         0},
    };
    for (const StreamCase& c : cases) Check(c);
}

// Standard output and error read together, on a terminal or through one pipe: a message comes
// after the result it speaks of where the results are flushed as they come, and the results go
// in blocks otherwise.
TEST(CalcToolStreams, WritesEachMessageAfterTheResultItFollows) {
    const std::vector<std::string> sumAndQuotient = {"--exact", "--ops", "/+", "1", "0"};
    std::vector<std::string> lineBuffered = sumAndQuotient;
    lineBuffered.insert(lineBuffered.begin(), "--line-buffered");
    const std::string inOrder = "A+B=+1\nA/B=OVERFLOW\nravune-calc: A/B: division by zero\n";
    // Each of these printed the message first.
    const StreamCase cases[] = {
        {"-e on a terminal",
         {"-e", "1/(2-2)"},
         "",
         {Input::kFed, Output::kTerminal},
         "",
         "OVERFLOW\nravune-calc: 1/(2-2): division by zero at column 2\n",
         3},
        {"two results on a terminal",
         sumAndQuotient,
         "",
         {Input::kFed, Output::kTerminal},
         "",
         inOrder,
         3},
        {"two results --line-buffered",
         lineBuffered,
         "",
         {Input::kFed, Output::kTogether},
         "",
         inOrder,
         3},
        {"a batch on a terminal",
         {"--exact", "--ops=/"},
         "1 0\n1 3\n",
         {Input::kFed, Output::kTerminal},
         "",
         "OVERFLOW\nravune-calc: line 1: A/B: division by zero\n+.(3)\n",
         3},
        {"a batch --line-buffered",
         {"--line-buffered", "--expressions"},
         "1/0\n2\n",
         {Input::kFed, Output::kTogether},
         "",
         "OVERFLOW\nravune-calc: line 1: 1/0: division by zero at column 2\n+2.0\n",
         3},
        // Into a pipe the results wait for their block.
        {"two results into a pipe",
         sumAndQuotient,
         "",
         {Input::kFed, Output::kTogether},
         "",
         "ravune-calc: A/B: division by zero\nA+B=+1\nA/B=OVERFLOW\n",
         3},
    };
    for (const StreamCase& c : cases) Check(c);
}

TEST(CalcToolStreams, ShowsAnExpressionVisiblyAndInPart) {
    const std::string longSum = Repeated("1+", 100);
    const StreamCase cases[] = {
        // The escape sequence reached the terminal raw and turned the rest red.
        {"an escape in -e",
         {"--alphabet", "letters", "-e", "1+\x1B[31m2"},
         "",
         {},
         "\n",
         "ravune-calc: 1+\xE2\x90\x9B[31m2\n"
         "               ^ unexpected character \xE2\x90\x9B; expected a number\n",
         1},
        {"a bell in an expression line",
         {"--alphabet", "letters", "--expressions"},
         "1+\a\n",
         {},
         "\n",
         "ravune-calc: line 1: 1+\xE2\x90\x87: unexpected character \xE2\x90\x87; expected a "
         "number at column 3\n",
         1},
        // The whole 200-character expression was echoed.
        {"a long expression cut around its column",
         {"-e", longSum + "*2"},
         "",
         {},
         "\n",
         "ravune-calc: \xE2\x80\xA6" + longSum.substr(142) + "*2\n" + std::string(72, ' ') +
             "^ expected a number\n",
         1},
    };
    for (const StreamCase& c : cases) Check(c);
}

}  // namespace

}  // namespace ravune
