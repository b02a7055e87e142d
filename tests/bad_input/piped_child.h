// A child process on three pipes. Writing its input and reading its outputs take turns through
// poll, so a long input never blocks against a child whose output pipe is full.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ravune {

class PipedChild {
public:
    // Starts `program` with `arguments`; `environment` entries ("NAME=value") are set in the
    // child on top of this process's environment. Throws std::runtime_error when it cannot.
    PipedChild(const std::string& program, const std::vector<std::string>& arguments,
               const std::vector<std::string>& environment = {});
    ~PipedChild();  // closes the pipes and reaps the child
    PipedChild(const PipedChild&) = delete;
    PipedChild& operator=(const PipedChild&) = delete;

    int pid() const { return pid_; }

    // Writes all of `text`, collecting output meanwhile. Returns false when the child stopped
    // reading (its input closed) or nothing moved for `stallSeconds`.
    bool Write(std::string_view text, int stallSeconds = 60);
    // Collects output until `out()` holds at least `lines` newlines. Returns false when the
    // output ended first or nothing came for `stallSeconds` (a guard against a hung child).
    bool ReadLines(std::size_t lines, int stallSeconds = 60);
    // Closes the child's input, collects both outputs to their end and reaps the child.
    // Returns its exit status, or -1 when it did not exit normally (a signal).
    int Finish();

    std::string& out() { return out_; }
    std::string& err() { return err_; }
    // Newlines in everything standard output has delivered, also what `out()` no longer holds.
    std::size_t outLines() const { return outLines_; }

private:
    // One poll round over the open pipes, `wantWrite` adding the input. Returns the number of
    // ready descriptors (0 on timeout).
    int Pump(bool wantWrite, int timeoutMs);
    void ReadFrom(int& fd, std::string& into, bool countLines);

    int pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    int error_ = -1;
    std::string out_;
    std::string err_;
    std::size_t outLines_ = 0;
};

struct ChildOutcome {
    std::string out;
    std::string err;
    int status = -1;  // exit status, -1 for a child ended by a signal
};

// Runs `program` to its end with `input` on standard input.
ChildOutcome RunChild(const std::string& program, const std::vector<std::string>& arguments,
                      std::string_view input = {});

}  // namespace ravune
