// Child processes for tests: fork, exec, and pipes for the three standard streams.
#include "process_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace ravune {

namespace {

// Starts child processes and exchanges text with them over pipes or a pseudo-terminal. RunProcess
// covers a whole run: it connects the streams as the setup asks, starts the child through Spawn,
// moves data under poll and collects the exit status last. InteractiveProcess keeps the child's
// input and output open between calls and buffers what has arrived beyond the current line. Pipe
// is a bare pair of descriptors that closes nothing by itself, so the code using it closes each
// end, and -1 marks an end that is gone.
struct Pipe {
    int read = -1;
    int write = -1;
};

Pipe MakePipe() {
    int ends[2];
    // Close-on-exec leaves the child only the copies dup2 makes. Otherwise it would inherit the
    // write end of its own input pipe and never see the end of its input.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    return {ends[0], ends[1]};
}

// A pseudo-terminal in raw mode: `read` its master, `write` its slave.
Pipe MakeTerminal() {
    // O_NOCTTY keeps the terminal from becoming the test process's controlling terminal. The slave
    // can be opened only after grantpt and unlockpt.
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        throw std::runtime_error("no pseudo-terminal");
    }
    const int slave = open(ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave < 0) throw std::runtime_error("cannot open the pseudo-terminal");
    termios mode{};
    // Read first, because cfmakeraw changes only some of the settings.
    tcgetattr(slave, &mode);
    cfmakeraw(&mode);
    tcsetattr(slave, TCSANOW, &mode);
    return {master, slave};
}

// Starts the child with its stdin, stdout and stderr on the given descriptors (-1: closed),
// within `addressSpace` bytes when that is not 0.
int Spawn(const std::string& program, const std::vector<std::string>& arguments, int in, int out,
          int err, std::size_t addressSpace = 0) {
    // Built before the fork, so the child allocates nothing. The pointers refer to the caller's
    // strings, which the child has in its copy of the memory.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        if (in >= 0) {
            dup2(in, STDIN_FILENO);
        } else {
            close(STDIN_FILENO);
        }
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        if (addressSpace != 0) {
            // Set in the child, so the test process keeps its own limit; the limit survives execv.
            const rlimit limit{addressSpace, addressSpace};
            if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
        }
        execv(program.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and buffered output copied
        // from the test process.
        _exit(127);
    }
    return pid;
}

int WaitForExit(int pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        // A signal can interrupt the wait, which is then repeated; any other error gives -1.
        if (errno != EINTR) return -1;
    }
    // A child ended by a signal also gives -1, which no normal exit status can be.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ProcessOutcome RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& input, const ChildSetup& setup) {
    // A child that stops reading must not kill the test with SIGPIPE.
    signal(SIGPIPE, SIG_IGN);
    Pipe in = MakePipe(), out = MakePipe();
    const bool terminal = setup.output == ChildSetup::Output::kTerminal;
    Pipe err = terminal ? MakeTerminal() : MakePipe();
    int childIn = in.read;
    // Spawn closes the child's standard input for -1.
    if (setup.input == ChildSetup::Input::kClosed) childIn = -1;
    if (setup.input == ChildSetup::Input::kWriteOnly)
        childIn = open("/dev/null", O_WRONLY | O_CLOEXEC);
    int childOut = out.write;
    if (setup.output == ChildSetup::Output::kFullDevice) {
        // Every write to this device fails as if the disk were full.
        childOut = open("/dev/full", O_WRONLY | O_CLOEXEC);
    }
    if (setup.output == ChildSetup::Output::kTogether || terminal) childOut = err.write;
    const int pid = Spawn(program, arguments, childIn, childOut, err.write, setup.addressSpace);
    // Closes only what was opened here; the pipe ends are closed just below and must not be closed
    // twice.
    if (childIn != in.read && childIn >= 0) close(childIn);
    if (childOut != out.write && childOut != err.write) close(childOut);
    close(in.read);
    // An output reports its end only when no write end is open, so a copy kept here would leave
    // the loop below waiting forever.
    close(out.write);
    close(err.write);

    ProcessOutcome outcome;
    std::size_t written = 0;
    int inputEnd = in.write;
    if (input.empty() || setup.input != ChildSetup::Input::kFed) {
        // With nothing to feed, closing at once lets a reading child see the end of its input.
        close(inputEnd);
        inputEnd = -1;
    }
    int openOutputs = 2;
    if (setup.output != ChildSetup::Output::kCollected) {
        // The child's output is elsewhere, or this end is gone before the child writes.
        close(out.read);
        out.read = -1;
        --openOutputs;
    }
    // Writes and reads take turns, so that neither side blocks on a full pipe.
    while (openOutputs > 0 || inputEnd >= 0) {
        // poll skips negative descriptors and leaves their revents at 0, so ended streams can keep
        // their places.
        pollfd fds[3] = {{out.read, POLLIN, 0}, {err.read, POLLIN, 0}, {inputEnd, POLLOUT, 0}};
        if (openOutputs == 0) {
            // Both outputs ended with the child: what it has not read stays unread.
            close(inputEnd);
            inputEnd = -1;
            break;
        }
        if (poll(fds, 3, -1) < 0 && errno != EINTR) break;
        for (int k = 0; k < 2; ++k) {
            if (fds[k].fd < 0 || fds[k].revents == 0) continue;
            char buffer[65536];
            const ssize_t n = read(fds[k].fd, buffer, sizeof buffer);
            if (n > 0) {
                (k == 0 ? outcome.out : outcome.err).append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                // The end of an output: 0 from a pipe, or an error, as Linux gives on a terminal's
                // master once its slave is closed.
                close(fds[k].fd);
                (k == 0 ? out.read : err.read) = -1;
                --openOutputs;
            }
        }
        if (inputEnd >= 0 && fds[2].revents != 0) {
            const ssize_t n = write(inputEnd, input.data() + written, input.size() - written);
            if (n > 0) written += static_cast<std::size_t>(n);
            if (n < 0 && errno != EINTR) {  // the child closed its input
                close(inputEnd);
                inputEnd = -1;
            } else if (written == input.size()) {
                // The child may read until its input ends, so the end must be closed once
                // everything is written.
                close(inputEnd);
                inputEnd = -1;
            }
        }
    }
    outcome.inputTaken = written;
    // Waited for only after the outputs are drained, since a child blocked on a full pipe would
    // never exit.
    outcome.exitStatus = WaitForExit(pid);
    return outcome;
}

InteractiveProcess::InteractiveProcess(const std::string& program,
                                       const std::vector<std::string>& arguments) {
    signal(SIGPIPE, SIG_IGN);
    Pipe in = MakePipe(), out = MakePipe();
    // Standard error is not captured: the child writes to the test's own.
    pid_ = Spawn(program, arguments, in.read, out.write, STDERR_FILENO);
    close(in.read);
    close(out.write);
    input_ = in.write;
    output_ = out.read;
}

InteractiveProcess::~InteractiveProcess() {
    // Finish sets pid_ to -1, so a child already waited for is not waited for again.
    if (pid_ > 0) Finish();
}

void InteractiveProcess::Write(const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(input_, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        // A child that has gone shows up as a failed write, because SIGPIPE is ignored; the rest
        // of the text is dropped without a report.
        if (n <= 0) return;
        written += static_cast<std::size_t>(n);
    }
}

std::string InteractiveProcess::ReadLine(int seconds) {
    for (;;) {
        // Looks at the buffered text before reading, since one read can bring several lines. From
        // "a\nb" it returns "a" and keeps "b" for the next call.
        const std::size_t end = pending_.find('\n');
        if (end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        pollfd fd{output_, POLLIN, 0};
        if (poll(&fd, 1, seconds * 1000) <= 0) return "<no line>";
        char buffer[4096];
        const ssize_t n = read(output_, buffer, sizeof buffer);
        // At the end of the output an unfinished line stays in pending_ and is not returned.
        if (n <= 0) return "<no line>";
        pending_.append(buffer, static_cast<std::size_t>(n));
    }
}

int InteractiveProcess::Finish() {
    // Closed before the wait, because a child that reads to the end of its input would otherwise
    // never exit. The output is closed only after it, so the child's last writes still have a
    // reader.
    if (input_ >= 0) close(input_);
    input_ = -1;
    const int status = WaitForExit(pid_);
    pid_ = -1;
    if (output_ >= 0) close(output_);
    output_ = -1;
    return status;
}

}  // namespace ravune
