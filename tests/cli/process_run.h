// Runs a program as a child process with arguments and standard input, for tests that look at
// the built ravune-calc from outside.
#pragma once

#include <string>
#include <vector>

namespace ravune {

struct ProcessOutcome {
    std::string out;             // standard output
    std::string err;             // standard error
    int exitStatus = -1;         // the exit status, or -1 when the child did not exit normally
    std::size_t inputTaken = 0;  // bytes of the input the child read before it ended
};

// How the child's standard streams and memory are set up, for runs that make them fail.
struct ChildSetup {
    enum class Input {
        kFed,       // `input` through a pipe
        kClosed,    // closed
        kWriteOnly  // /dev/null opened for writing only
    };
    enum class Output {
        kCollected,   // a pipe
        kFullDevice,  // /dev/full
        kReaderGone,  // a pipe whose read end is closed
        // Standard output and error into one pipe, collected as `err`, so that their order
        // shows.
        kTogether,
        // Both on one pseudo-terminal in raw mode (no "\r" added), collected as `err`.
        kTerminal
    };
    Input input = Input::kFed;
    Output output = Output::kCollected;
    std::size_t addressSpace = 0;  // RLIMIT_AS of the child in bytes; 0 leaves it
};

// Runs `program` with `arguments`, feeds it `input` on standard input and then closes it, and
// collects both outputs until it ends. SIGPIPE is ignored, in the child too.
ProcessOutcome RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& input = {}, const ChildSetup& setup = {});

// A child whose standard input and output stay open between exchanges, for checking that it
// answers a line before its input ends.
class InteractiveProcess {
public:
    InteractiveProcess(const std::string& program, const std::vector<std::string>& arguments);
    ~InteractiveProcess();
    InteractiveProcess(const InteractiveProcess&) = delete;
    InteractiveProcess& operator=(const InteractiveProcess&) = delete;

    void Write(const std::string& text);
    // The next line of standard output without its '\n'; "<no line>" when none came within
    // `seconds` (a guard against a child that never answers, not a measure of speed).
    std::string ReadLine(int seconds);
    // Closes standard input and waits for the exit status.
    int Finish();

private:
    int pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string pending_;
};

}  // namespace ravune
