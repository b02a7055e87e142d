// Turns SIGTERM, SIGINT and SIGHUP into the end of the Qt event loop, so that a program
// without a window (or with one) still ends in order when it is asked to.
#pragma once

#include <QObject>

class QSocketNotifier;

// While an object lives, the three signals are caught: the handler only writes a byte to a
// pipe, and the read end's notifier ends the event loop with status 0. The previous handlers
// come back when it is destroyed. At most one may live at a time.
class TerminationSignals : public QObject {
public:
    TerminationSignals();
    ~TerminationSignals() override;

    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    QSocketNotifier* notifier_ = nullptr;
};
