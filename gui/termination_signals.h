// The program's clean end on SIGTERM, SIGINT and SIGHUP.
#pragma once

namespace ravune {

// From now on each of the three signals ends the running event loops with status 0, so that the
// program still ends in order and writes its settings. Needs the QCoreApplication.
void quitOnTerminationSignals();

}  // namespace ravune
