// Runs the built program as a child process with an environment of the test's choosing, and
// talks to it the way a shell or a session manager would: arguments, signals, its output.
#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

struct ProgramRun {
    int status = -1;  // the exit status; -1 when the program was ended by a signal
    int signal = 0;   // the signal that ended it, 0 when it exited
    std::string out;
    std::string err;
};

class ProgramProcess {
public:
    // Starts program with arguments (after its path, which is argv[0]) and exactly the given
    // environment; inChild, when given, runs in the child just before the program starts (to
    // set a limit, say).
    ProgramProcess(const std::string& program, const std::vector<std::string>& arguments,
                   const std::map<std::string, std::string>& environment,
                   const std::function<void()>& inChild = {});
    ~ProgramProcess();

    // Waits until the program catches SIGTERM (its handler is installed) or has ended; true in
    // the first case.
    bool WaitUntilCatchingSigterm();
    // Reads standard error until it holds text or the program closed it; true in the first case.
    bool WaitForError(const std::string& text);
    void Signal(int number);
    // Waits for the end and returns what the program did.
    ProgramRun Finish();

private:
    pid_t pid_ = -1;
    int outFd_ = -1;
    int errFd_ = -1;
    int lastStatus_ = 0;  // the wait status, when the program ended before Finish
    std::string err_;
};

// Runs to the end and returns what the program did.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::map<std::string, std::string>& environment,
                      const std::function<void()>& inChild = {});
