// Turns SIGTERM, SIGINT and SIGHUP into a call inside the Qt event loop, so that a program
// without a window (or with one) still ends in order when it is asked to.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

// While an object lives, the three signals are caught: the handler only writes the signal's
// number to a pipe, and the read end's notifier calls onSignal(number) from the event loop.
// The previous handlers come back when it is destroyed. At most one may live at a time.
class TerminationSignals : public QObject {
public:
    explicit TerminationSignals(std::function<void(int)> onSignal, QObject* parent = nullptr);
    ~TerminationSignals() override;

    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    void pipeReadable();

    std::function<void(int)> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
};
