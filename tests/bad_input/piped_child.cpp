// A child process on three pipes, driven by poll.
#include "piped_child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

// Runs a program with its stdin, stdout and stderr on pipes and collects what it prints while
// input is still being sent. The constructor forks and execs; Write and ReadLines then go through
// Pump, which polls the open pipes and appends what arrives to out_ and err_. A descriptor of -1
// marks a closed pipe throughout. Finish ends the input, drains both outputs and reaps the child,
// and the destructor calls it if nobody has.
extern char** environ;

namespace ravune {

namespace {

void MakePipe(int ends[2]) {
    // Close-on-exec keeps the raw pipe ends out of the child, while the dup2 copies on 0, 1 and 2
    // survive exec. A child holding the write end of its own stdin would never see end of input.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
}

// This process's environment with `extra` entries replacing those of the same name.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& extra) {
    std::vector<std::string> entries;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view entry(*e);
        // For "PATH=/bin" the name is "PATH"; an entry without '=' is compared whole.
        const std::string_view name = entry.substr(0, entry.find('='));
        const bool replaced = std::any_of(extra.begin(), extra.end(), [&](const std::string& x) {
            return std::string_view(x).substr(0, x.find('=')) == name;
        });
        if (!replaced) entries.emplace_back(entry);
    }
    entries.insert(entries.end(), extra.begin(), extra.end());
    return entries;
}

void CloseIfOpen(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

}  // namespace

PipedChild::PipedChild(const std::string& program, const std::vector<std::string>& arguments,
                       const std::vector<std::string>& environment) {
    // A child that stops reading must show up as a failed write, not end this test by SIGPIPE.
    signal(SIGPIPE, SIG_IGN);
    int in[2], out[2], err[2];
    MakePipe(in);
    MakePipe(out);
    MakePipe(err);

    // Everything exec needs is built before fork: the child only duplicates and execs.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const std::vector<std::string> envEntries = ChildEnvironment(environment);
    std::vector<char*> envp;
    for (const std::string& e : envEntries) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        execve(program.c_str(), argv.data(), envp.data());
        // Reached only when execve fails. _exit skips the exit handlers and stdio buffers copied
        // from the parent, and Finish then reports 127.
        _exit(127);
    }
    // If the parent kept the write ends of stdout and stderr, read would never report end of file
    // and Finish would wait forever.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    input_ = in[1];
    output_ = out[0];
    error_ = err[0];
    // Writes take what the pipe has room for; the rest waits for the next poll round.
    fcntl(input_, F_SETFL, fcntl(input_, F_GETFL) | O_NONBLOCK);
}

PipedChild::~PipedChild() {
    if (pid_ > 0) Finish();
}

void PipedChild::ReadFrom(int& fd, std::string& into, bool countLines) {
    char buffer[65536];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
        into.append(buffer, static_cast<std::size_t>(n));
        // Counted on arrival, so the total stays right when a caller erases lines from out().
        if (countLines) outLines_ += static_cast<std::size_t>(std::count(buffer, buffer + n, '\n'));
    } else if (n == 0 || errno != EINTR) {
        CloseIfOpen(fd);
    }
}

int PipedChild::Pump(bool wantWrite, int timeoutMs) {
    // poll skips negative descriptors, so closed pipes and an unwanted write need no special case.
    pollfd fds[3] = {{output_, POLLIN, 0}, {error_, POLLIN, 0}, {-1, POLLOUT, 0}};
    if (wantWrite) fds[2].fd = input_;
    const int ready = poll(fds, 3, timeoutMs);
    if (ready <= 0) return 0;
    if (fds[0].revents != 0) ReadFrom(output_, out_, true);
    if (fds[1].revents != 0) ReadFrom(error_, err_, false);
    return ready;
}

bool PipedChild::Write(std::string_view text, int stallSeconds) {
    while (!text.empty()) {
        if (input_ < 0) return false;
        // Reading before each write keeps a child blocked on full output from deadlocking with us.
        // Output alone can wake the poll, in which case the write may give EAGAIN and the loop
        // goes round again. The timeout covers one round, not the whole text.
        if (Pump(true, stallSeconds * 1000) == 0) return false;
        const ssize_t n = write(input_, text.data(), text.size());
        if (n > 0) {
            text.remove_prefix(static_cast<std::size_t>(n));
        } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
            CloseIfOpen(input_);  // the child closed its end
            return false;
        }
    }
    return true;
}

bool PipedChild::ReadLines(std::size_t lines, int stallSeconds) {
    while (outLines_ < lines) {
        if (output_ < 0) return false;
        if (Pump(false, stallSeconds * 1000) == 0) return false;
    }
    return true;
}

int PipedChild::Finish() {
    // Closing the input gives the child end of file. Both outputs are drained before waitpid,
    // since a child blocked on a full pipe could not exit.
    CloseIfOpen(input_);
    while (output_ >= 0 || error_ >= 0) Pump(false, -1);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0) {
        if (errno != EINTR) {
            pid_ = -1;
            return -1;
        }
    }
    // Keeps the destructor from waiting for the same child again.
    pid_ = -1;
    // A child killed by a signal has no exit code and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ChildOutcome RunChild(const std::string& program, const std::vector<std::string>& arguments,
                      std::string_view input) {
    PipedChild child(program, arguments);
    child.Write(input);
    ChildOutcome outcome;
    outcome.status = child.Finish();
    outcome.out = std::move(child.out());
    outcome.err = std::move(child.err());
    return outcome;
}

}  // namespace ravune
