// fork, exec and the pipes of a child program.
#include "program_process.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// Appends what is there to read from fd; false once it is closed.
bool ReadSome(int fd, std::string& into) {
    char buffer[4096];
    // Blocks until something arrives and takes at most 4096 bytes, so callers loop. A read error
    // counts as closed, like the 0 at the end of the pipe.
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) return false;
    into.append(buffer, static_cast<std::size_t>(got));
    return true;
}

// Reads the hexadecimal mask of caught signals that Linux keeps for the process, where signal n is
// bit n - 1. SIGTERM is 15, so a mask of 4000 gives true. A process whose status cannot be read
// gives false.
bool CatchesSigterm(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("SigCgt:", 0) != 0) continue;
        const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
        return (mask >> (SIGTERM - 1)) & 1u;
    }
    return false;
}

}  // namespace

ProgramProcess::ProgramProcess(const std::string& program,
                               const std::vector<std::string>& arguments,
                               const std::map<std::string, std::string>& environment,
                               const std::function<void()>& inChild) {
    int out[2];
    int err[2];
    if (pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe failed");
    std::vector<std::string> argvText = {program};
    argvText.insert(argvText.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envText;
    for (const auto& [name, value] : environment) envText.push_back(name + "=" + value);
    pid_ = fork();
    if (pid_ == 0) {
        std::vector<char*> argv;
        for (std::string& text : argvText) argv.push_back(text.data());
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (std::string& text : envText) envp.push_back(text.data());
        envp.push_back(nullptr);
        dup2(out[1], 1);
        dup2(err[1], 2);
        close(out[0]);
        close(err[0]);
        // Runs after the redirection, so whatever it writes to descriptors 1 and 2 lands in the
        // pipes.
        if (inChild) inChild();
        execve(program.c_str(), argv.data(), envp.data());
        // Reached when execve fails. _exit skips the exit handlers and the buffered output that
        // the child inherited from the test program.
        _exit(127);
    }
    // The parent must drop its write ends, or reading would not reach the end of the pipes after
    // the child is gone.
    close(out[1]);
    close(err[1]);
    outFd_ = out[0];
    errFd_ = err[0];
}

ProgramProcess::~ProgramProcess() {
    // pid_ is positive just while the child has not been waited for; Finish and an early end both
    // make it negative, so a process number that may have been reused is not killed.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (outFd_ >= 0) close(outFd_);
    if (errFd_ >= 0) close(errFd_);
}

bool ProgramProcess::WaitUntilCatchingSigterm() {
    while (true) {
        if (CatchesSigterm(pid_)) return true;
        int status = 0;
        // Without this check a program that ends before installing its handler would keep the loop
        // going.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // Ended already: keep its status for Finish.
            pid_ = -pid_;
            lastStatus_ = status;
            return false;
        }
        usleep(2000);
    }
}

bool ProgramProcess::WaitForError(const std::string& text) {
    // Searches everything gathered so far, so text split over two reads is still found. What was
    // read stays in err_, and Finish appends the rest to it.
    while (err_.find(text) == std::string::npos) {
        if (!ReadSome(errFd_, err_)) return false;
    }
    return true;
}

void ProgramProcess::Signal(int number) {
    if (pid_ > 0) kill(pid_, number);
}

ProgramRun ProgramProcess::Finish() {
    ProgramRun run;
    // Both pipes are read to their end before the wait, so a chatty program cannot block.
    pollfd fds[2] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}};
    bool outOpen = true;
    bool errOpen = true;
    while (outOpen || errOpen) {
        // poll ignores a negative descriptor, which takes a closed pipe out of the wait.
        fds[0].fd = outOpen ? outFd_ : -1;
        fds[1].fd = errOpen ? errFd_ : -1;
        if (poll(fds, 2, -1) < 0) break;
        // POLLHUP can come without POLLIN once the writer is gone; the read then returns 0 and
        // ends this side of the loop.
        if (outOpen && (fds[0].revents & (POLLIN | POLLHUP))) outOpen = ReadSome(outFd_, run.out);
        if (errOpen && (fds[1].revents & (POLLIN | POLLHUP))) errOpen = ReadSome(errFd_, err_);
    }
    run.err = err_;
    int status = lastStatus_;
    // Skipped when WaitUntilCatchingSigterm has already collected the status, which a second wait
    // could not obtain.
    if (pid_ > 0) waitpid(pid_, &status, 0);
    pid_ = -1;
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    return run;
}

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::map<std::string, std::string>& environment,
                      const std::function<void()>& inChild) {
    return ProgramProcess(program, arguments, environment, inChild).Finish();
}
