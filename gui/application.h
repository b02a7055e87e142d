// One run of ravune: a registration switch, or the settings read, the command line followed and
// the settings written back at the end.
#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "gui/settings_file.h"

namespace ravune {

class MainWindow;

class Application {
public:
    // Needs the QApplication. allArguments are the process's as main received them, the
    // program's path first; programArguments those that QApplication left. Without a display
    // the window is refused.
    Application(std::vector<std::string> allArguments, std::vector<std::string> programArguments,
                bool hasDisplay);
    ~Application();

    // False when the program is to end now, without an event loop; finish() still follows.
    bool start();
    // The event loop until the main window closes or a termination signal, then finish().
    int run();
    // Writes the calculations the history file does not hold yet, and the settings back unless
    // they were never read or the command line ended the run; returns the exit status.
    int finish();

    MainWindow* mainWindow() const { return window_.get(); }
    const ProgramSettings& settings() const { return settings_; }

private:
    // Says message on standard error and ends the run with status; false, as start() returns.
    bool fail(int status, const std::string& message);

    std::vector<std::string> allArguments_;
    std::vector<std::string> programArguments_;
    bool hasDisplay_;
    std::string program_;  // the executable's name, which messages start with
    QString settingsPath_;
    ProgramSettings settings_;
    // The files this run opened or saved, newest first, put before those another run may have
    // written meanwhile.
    QStringList taken_;
    bool writesSettings_ = false;
    int status_ = 0;
    std::unique_ptr<MainWindow> window_;
};

// Names the application "ravune", with its version and desktop entry.
void nameApplication();

// The whole program, for main: the toolkit (offscreen without a display), the names, the clean
// end on SIGTERM, SIGINT and SIGHUP, and one Application run.
int runProgram(int argc, char** argv);

}  // namespace ravune
