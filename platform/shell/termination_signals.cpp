// The self-pipe behind TerminationSignals.
#include "platform/shell/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <array>
#include <cassert>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace {

constexpr std::array<int, 3> kCaughtSignals = {SIGTERM, SIGINT, SIGHUP};

// Kept at file level because a signal handler gets no context pointer; -1 means that no object is
// alive.
int pipeEnds[2] = {-1, -1};
// Entry i belongs to kCaughtSignals[i].
struct sigaction previousActions[kCaughtSignals.size()];

// Runs in signal context: only async-signal-safe calls.
void WriteSignalNumber(int number) {
    // The interrupted code may be about to read errno, which write can change.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    // When the pipe is full the byte is dropped without blocking, and the bytes already waiting
    // still wake the notifier.
    [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &byte, 1);
    errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals() {
    assert(pipeEnds[0] == -1 && "only one TerminationSignals at a time");
    // Non-blocking ends let the notifier's read loop stop once the pipe is empty.
    if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        qFatal("cannot create the pipe for termination signals: %s", strerror(errno));
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [] {
        unsigned char byte = 0;
        while (read(pipeEnds[0], &byte, 1) == 1) QCoreApplication::exit(0);
    });

    struct sigaction action = {};
    action.sa_handler = WriteSignalNumber;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // The handlers go in last, when the pipe they write to exists.
    for (std::size_t i = 0; i < kCaughtSignals.size(); ++i)
        sigaction(kCaughtSignals[i], &action, &previousActions[i]);
}

TerminationSignals::~TerminationSignals() {
    // Handlers go back first, so that none writes to a closed descriptor; the notifier goes before
    // the descriptor it watches.
    for (std::size_t i = 0; i < kCaughtSignals.size(); ++i)
        sigaction(kCaughtSignals[i], &previousActions[i], nullptr);
    delete notifier_;
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}
