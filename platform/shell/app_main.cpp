// The framework's main flow.
#include "platform/shell/app_main.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QFileInfo>
#include <QSettings>
#include <QSocketNotifier>
#include <cassert>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/shell/com_module.h"
#include "platform/shell/command_ids.h"
#include "platform/shell/document.h"
#include "platform/shell/win_app.h"

namespace {

// Takes a program from the start of the toolkit to its orderly end. AfxWinMain creates the
// QApplication, has AfxWinInit fill the global application object, connects the termination
// signals, runs the object and calls AfxWinTerm before the toolkit goes out of scope. The signal
// handler and the notifier share this pipe: index 0 is read, index 1 written.
int signalPipe[2] = {-1, -1};

// The handler only writes the signal's number to a pipe (signal context allows no more); the
// read end's notifier ends the message loop, so that the program still ends in order.
void QuitOnTerminationSignals() {
    // Without O_NONBLOCK the notifier's read loop would hang once the pipe is empty, and the
    // handler could block on a full one.
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        qFatal("cannot create the pipe for termination signals: %s", strerror(errno));
    auto* notifier =
        new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        // Reads until the pipe is empty, since bytes left in it would activate the notifier again.
        unsigned char number = 0;
        while (read(signalPipe[0], &number, 1) == 1) QCoreApplication::exit(0);
    });
    struct sigaction action = {};
    action.sa_handler = [](int number) {
        // The signal may arrive between a failed call and the interrupted code's look at errno, so
        // write must not change it.
        const int savedErrno = errno;
        const auto byte = static_cast<unsigned char>(number);
        // A failed write on a full pipe can be ignored: the bytes already waiting there end the
        // loop.
        [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
        errno = savedErrno;
    };
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) sigaction(number, &action, nullptr);
}

}  // namespace

int AfxWinMain(int argc, char** argv, HINSTANCE hInstance) {
    CWinApp* app = AfxGetApp();
    assert(app && "the program has no global application object");
    // Copied before QApplication removes the options it knows from argc and argv. For "prog
    // -platform offscreen a.txt" this list has four entries, the one built after it only "prog"
    // and "a.txt".
    std::vector<std::string> allArguments(argv, argv + argc);

    const bool noDisplay = qEnvironmentVariableIsEmpty("DISPLAY") &&
                           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    // Has to come before the QApplication, whose constructor chooses the platform plugin.
    if (noDisplay) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication toolkit(argc, argv);
    AfxWinInit(hInstance, std::move(allArguments), std::vector<std::string>(argv, argv + argc));
    app->m_bNoDisplay = noDisplay;

    QuitOnTerminationSignals();
    const int status = app->InitInstance() ? app->Run() : app->ExitInstance();
    AfxWinTerm();
    return status;
}

void AfxWinInit(HINSTANCE hInstance, std::vector<std::string> allArguments,
                std::vector<std::string> programArguments) {
    CWinApp* app = AfxGetApp();
    std::string path = ModuleFileName();
    if (path.empty() && !allArguments.empty()) path = allArguments.front();
    // Drops the folder and the last suffix only: "/opt/calc.1.bin" gives "calc.1".
    app->m_strExeName = QFileInfo(QString::fromStdString(path)).completeBaseName().toStdString();
    app->m_allArguments = std::move(allArguments);
    app->m_programArguments = std::move(programArguments);
    app->m_hInstance = hInstance;
    // A name set beforehand wins, then the string resource, then the executable's name. The last
    // is a pointer into m_strExeName, so that string must not change afterwards.
    if (app->m_pszAppName == nullptr)
        app->m_pszAppName = FindStringResource(hInstance, AFX_IDS_APP_TITLE);
    if (app->m_pszAppName == nullptr) app->m_pszAppName = app->m_strExeName.c_str();
    QCoreApplication::setApplicationName(QString::fromUtf8(app->m_pszAppName));
    if (const VersionResource* version = hInstance->version) {
        const WORD* v = version->fileVersion;
        QCoreApplication::setApplicationVersion(
            QStringLiteral("%1.%2.%3.%4").arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3]));
    }
    // Wayland finds the window's icon through the desktop entry of this name.
    QGuiApplication::setDesktopFileName(hInstance->desktopEntry
                                            ? QString::fromUtf8(hInstance->desktopEntry)
                                            : QString::fromStdString(app->m_strExeName));
    // The message loop ends when the main window closes, not when some last window does.
    QApplication::setQuitOnLastWindowClosed(false);
}

void AfxWinTerm() {
    CWinApp* app = AfxGetApp();
    // The template goes first and takes its windows along; the main window's pointer is cleared
    // after that, and the settings stay available until the end.
    app->m_pDocTemplate.reset();
    app->m_pMainWnd = nullptr;
    app->m_pSettings.reset();
}
