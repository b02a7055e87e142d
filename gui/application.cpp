// The program's start, run and end.
#include "gui/application.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "calc/character_names.h"
#include "gui/classes_root.h"
#include "gui/command_line.h"
#include "gui/main_window.h"
#include "gui/program_paths.h"
#include "ravune_version_text.h"

namespace ravune {
namespace {

// Carries the process from its arguments to its exit status. runProgram prepares Qt and the signal
// pipe, then hands over to an Application, whose start either completes a one-shot command and
// returns false or returns true to enter the event loop through run. Both paths end in finish,
// which saves the settings if writesSettings_ is still set and returns status_. The signal handler
// and its notifier share the pipe declared here.
int signalPipe[2] = {-1, -1};

// SIGTERM, SIGINT and SIGHUP end the event loops with status 0, so that the program still ends
// in order. The handler only writes the signal's number to a pipe, which is all that signal
// context allows; the pipe's notifier ends the loops.
void quitOnTerminationSignals() {
    // Non-blocking on both ends: the draining read below stops at an empty pipe instead of hanging
    // the event loop, and a full pipe cannot stall the handler.
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        qFatal("cannot create the pipe for termination signals: %s", strerror(errno));
    auto* notifier =
        new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    // A signal that comes before the event loop runs leaves its byte in the pipe, and the loop
    // ends once it sees it.
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        unsigned char number = 0;
        while (read(signalPipe[0], &number, 1) == 1) QCoreApplication::exit(0);
    });
    struct sigaction action = {};
    action.sa_handler = [](int number) {
        // write may change errno, which the interrupted code could be about to read.
        const int savedErrno = errno;
        const auto byte = static_cast<unsigned char>(number);
        [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
        errno = savedErrno;
    };
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // Installed last, when the pipe is already open for the handler to write to.
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) sigaction(number, &action, nullptr);
}

}  // namespace

Application::Application(std::vector<std::string> allArguments,
                         std::vector<std::string> programArguments, bool hasDisplay)
    : allArguments_(std::move(allArguments)),
      programArguments_(std::move(programArguments)),
      hasDisplay_(hasDisplay),
      program_(
          QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString()) {}

Application::~Application() = default;

bool Application::start() {
    if (const RegistrationSwitch found = findRegistrationSwitch(allArguments_);
        found != RegistrationSwitch::None) {
        std::string error;
        if (!updateRegistration(found == RegistrationSwitch::Register, error))
            fail(1, qPrintable(QCoreApplication::applicationName()) + (": " + error));
        return false;
    }
    const CommandLine line = parseCommandLine(programArguments_);
    writesSettings_ =
        line.action == CommandLine::NewDocument || line.action == CommandLine::OpenFile;
    // Only a run that uses the settings moves them: --help and --version change nothing.
    const QString program = QCoreApplication::applicationName();
    settingsPath_ = writesSettings_ || line.embedding || line.automation ? moveOldSettings(program)
                                                                         : settingsFilePath();
    settings_ = loadSettings(settingsPath_);
    // A server waits, invisible, for its clients; there are none here, so it waits until it is
    // asked to end.
    if (line.embedding || line.automation) return true;
    switch (line.action) {
        case CommandLine::NewDocument:
        case CommandLine::OpenFile:
            if (!hasDisplay_)
                return fail(1, program_ +
                                   ": there is no display to open the window on (neither DISPLAY "
                                   "nor WAYLAND_DISPLAY is set)");
            window_ = std::make_unique<MainWindow>();
            window_->setCalculatorFields(settings_.calculator);
            QObject::connect(window_.get(), &MainWindow::fileTaken, window_.get(),
                             [this](const QString& path) {
                                 taken_.removeAll(path);
                                 taken_.prepend(path);
                             });
            if (line.action == CommandLine::OpenFile &&
                !window_->openFile(QFile::decodeName(QByteArray::fromStdString(line.fileName)),
                                   QByteArray::fromStdString(line.fileName))) {
                window_.reset();
                status_ = 1;
                return false;
            }
            window_->show();
            return true;
        case CommandLine::RemoveSettings:
            // Nothing read is written back; the settings go from the old folder too.
            writesSettings_ = false;
            for (const QString& path : {settingsFilePath(), oldSettingsFilePath()}) {
                if (const std::optional<std::string> error = removeSettings(path))
                    fail(1, program_ + ": " + *error);
            }
            QDir().rmdir(QFileInfo(oldSettingsFilePath()).absolutePath());
            return false;
        case CommandLine::ShowHelp:
            std::fputs(commandLineUsage(program_).c_str(), stdout);
            return false;
        case CommandLine::ShowVersion:
            std::fputs(ProgramVersionText(program_).c_str(), stdout);
            return false;
        case CommandLine::Refuse:
            return fail(2, program_ + ": " + PrintableText(line.error) + "\nTry '" + program_ +
                               " --help' for more information.");
    }
    return false;
}

// A failure status recorded earlier wins over the loop's own result.
int Application::run() {
    const int loopStatus = QCoreApplication::exec();
    if (status_ == 0) status_ = loopStatus;
    return finish();
}

int Application::finish() {
    if (writesSettings_) {
        // The calculator's fields only when this run changed them, so that another run's are
        // not undone by one that never opened the calculator.
        std::optional<CalculatorFields> calculator;
        if (window_ && window_->calculatorFields() != settings_.calculator)
            calculator = window_->calculatorFields();
        saveSettings(settingsPath_, taken_, settings_.previewPages,
                     QCoreApplication::applicationName(), calculator);
    }
    writesSettings_ = false;
    return status_;
}

// The constant false lets start report an error and decline the event loop in one return
// statement.
bool Application::fail(int status, const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    status_ = status;
    return false;
}

void nameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("ravune"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RAVUNE_VERSION));
    // Wayland finds the window's icon through the desktop entry of this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.ravune.Ravune"));
}

int runProgram(int argc, char** argv) {
    // Copied before QApplication is constructed, because it removes the options it recognises from
    // argv and lowers argc. The range passed to Application afterwards therefore holds only the
    // program's own arguments.
    std::vector<std::string> allArguments(argv, argv + argc);
    const bool hasDisplay = !qEnvironmentVariableIsEmpty("DISPLAY") ||
                            !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                            !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    // Without a display QApplication would abort; the offscreen platform lets commands such as
    // help and version still run. hasDisplay is computed first, since this call sets one of the
    // variables it tests.
    if (!hasDisplay) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication toolkit(argc, argv);
    nameApplication();
    quitOnTerminationSignals();
    // Declared after toolkit, so it and its window are destroyed while QApplication still exists.
    Application application(std::move(allArguments), {argv, argv + argc}, hasDisplay);
    return application.start() ? application.run() : application.finish();
}

}  // namespace ravune
