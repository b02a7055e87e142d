// The application object: the main flow, its settings, template and shell commands.
#include "platform/shell/win_app.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSocketNotifier>
#include <algorithm>
#include <cassert>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "platform/shell/com_module.h"
#include "platform/shell/command_ids.h"
#include "platform/shell/document.h"
#include "platform/shell/frame_wnd.h"
#include "platform/shell/settings_file.h"

// Carries a program from its start to its exit code around one global CWinApp, which enters itself
// in theApplication when constructed. AfxWinMain builds the QApplication, fills the object through
// AfxWinInit, calls InitInstance and then Run, or ExitInstance alone when InitInstance returned
// FALSE, and finishes with AfxWinTerm. SetRegistryKey has to precede LoadStdProfileSettings, and
// ParseCommandLine fills the CCommandLineInfo that ProcessShellCommand acts on. ExitInstance
// writes the settings back if they were loaded and the command line asked for a document.
BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
END_MESSAGE_MAP()

namespace {

// Set by the constructor and cleared by the destructor. AfxGetApp passes a null on, while the
// other accessors dereference it and so need a living application object.
CWinApp* theApplication = nullptr;

const QString kRecentFileList = QStringLiteral("Recent File List");
const QString kPreviewPages = QStringLiteral("Settings/PreviewPages");

int signalPipe[2] = {-1, -1};

// The handler only writes the signal's number to a pipe (signal context allows no more); the
// read end's notifier ends the message loop, so that the program still ends in order.
void QuitOnTerminationSignals() {
    // O_NONBLOCK serves both ends: a full pipe cannot hold up the signal handler, and the
    // notifier's read loop ends when the pipe is empty.
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        qFatal("cannot create the pipe for termination signals: %s", strerror(errno));
    auto* notifier =
        new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        unsigned char number = 0;
        while (read(signalPipe[0], &number, 1) == 1) QCoreApplication::exit(0);
    });
    struct sigaction action = {};
    action.sa_handler = [](int number) {
        // write can change errno, which the interrupted code may still want to read.
        const int savedErrno = errno;
        const auto byte = static_cast<unsigned char>(number);
        [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
        errno = savedErrno;
    };
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets interrupted system calls resume where the system supports it, so that they
    // need not fail with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) sigaction(number, &action, nullptr);
}

// Keys count from 1: index 0 gives "Recent File List/File1".
QString RecentFileKey(int index) {
    return kRecentFileList + QStringLiteral("/File%1").arg(index + 1);
}

// An absolute path of text: the list holds nothing else, so anything else is dropped.
bool IsRecentFileEntry(const QVariant& entry) {
    // A missing entry is an invalid QVariant, and QSettings reads an INI value with unquoted
    // commas as a string list; neither is one path.
    if (entry.typeId() != QMetaType::QString) return false;
    const QString path = entry.toString();
    if (!path.startsWith('/') || path.size() > PATH_MAX) return false;
    return std::none_of(path.begin(), path.end(), [](QChar c) {
        // Rejects control characters, and the replacement character that stands for bytes that
        // could not be decoded.
        return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F) ||
               c == QChar::ReplacementCharacter;
    });
}

// Text that is not a whole number in the range of UINT, such as "", "-1" or "two", gives 0.
UINT PreviewPages(const QVariant& value) {
    bool isNumber = false;
    const UINT pages = value.toString().toUInt(&isNumber);
    return isNumber ? pages : 0;
}

}  // namespace

CWinApp::CWinApp() {
    assert(theApplication == nullptr && "only one application object may exist");
    theApplication = this;
}

CWinApp::~CWinApp() {
    // Windows belong to the toolkit, which is gone once the program's main has returned;
    // AfxWinTerm destroyed them before. Without it they are left to the process's end.
    if (QCoreApplication::instance() == nullptr) (void)m_pDocTemplate.release();
    theApplication = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::Run() {
    const int loopCode = QCoreApplication::exec();
    // A code set earlier through SetExitCode wins over the loop's own: with 1 already set and a
    // loop code of 0, the program still ends with 1.
    if (m_nExitCode == 0) m_nExitCode = loopCode;
    return ExitInstance();
}

int CWinApp::ExitInstance() {
    // A run that only prints help or the version, or that rejects its command line, must not
    // rewrite the user's settings.
    if (m_bProfileLoaded && m_bRunsItsWork) SaveStdProfileSettings();
    return m_nExitCode;
}

// The QSettings object is temporary and serves only to work out the path of the per-user INI file.
// The application name is part of that path, so AfxWinInit must have set it before.
void CWinApp::SetRegistryKey(const char* lpszRegistryKey) {
    m_strSettingsFile =
        QSettings(QSettings::IniFormat, QSettings::UserScope, QString::fromUtf8(lpszRegistryKey),
                  QCoreApplication::applicationName())
            .fileName();
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
    assert(!m_strSettingsFile.isEmpty() && "SetRegistryKey must come first");
    m_nMaxMRU = static_cast<int>(nMaxMRU);
    // Set before the file is checked, so that a run which could not read its settings still
    // reaches the save at exit, where the file is checked anew.
    m_bProfileLoaded = true;
    if (!CheckSettingsFile(m_strSettingsFile).EntriesCanBeRead()) return;
    const QSettings settings(m_strSettingsFile, QSettings::IniFormat);
    for (int i = 0; i < m_nMaxMRU; ++i) {
        const QVariant entry = settings.value(RecentFileKey(i));
        // Rejected and repeated entries are skipped without leaving a gap: if File2 is bad, File1
        // and File3 become the first two entries and are saved as File1 and File2.
        if (IsRecentFileEntry(entry) && !m_recentFiles.contains(entry.toString()))
            m_recentFiles.append(entry.toString());
    }
    m_nNumPreviewPages = PreviewPages(settings.value(kPreviewPages));
}

// The file is checked again here, where it is about to be replaced: a damaged one is kept aside
// first, and one that cannot be read is left alone, as nothing of it could be kept.
void CWinApp::SaveStdProfileSettings() {
    const char* program = m_strExeName.c_str();
    const QByteArray file = m_strSettingsFile.toLocal8Bit();
    const SettingsFileCheck check = CheckSettingsFile(m_strSettingsFile);
    if (check.kind == SettingsFileCheck::Unreadable) {
        std::fprintf(stderr, "%s: cannot read the settings file \"%s\" (%s); it is left as it is\n",
                     program, file.constData(), check.detail.c_str());
        return;
    }
    const QByteArray copy = DamagedSettingsCopy(m_strSettingsFile).toLocal8Bit();
    std::string error;
    // The copy is attempted only for a damaged file. If it fails, the function returns before the
    // replacement, which would otherwise destroy the only copy.
    if (check.IsDamaged() && !KeepDamagedSettingsFile(m_strSettingsFile, error)) {
        std::fprintf(stderr,
                     "%s: the settings file \"%s\" is damaged (%s) and cannot be kept as \"%s\" "
                     "(%s); it is left as it is\n",
                     program, file.constData(), check.detail.c_str(), copy.constData(),
                     error.c_str());
        return;
    }
    const bool written = ReplaceSettingsFile(
        m_strSettingsFile,
        [this](QSettings& settings) {
            for (int i = 0; i < m_recentFiles.size(); ++i)
                settings.setValue(RecentFileKey(i), m_recentFiles[i]);
            settings.setValue(kPreviewPages, m_nNumPreviewPages);
        },
        error);
    // The damage is reported even if the new file could not be written; the message then leaves
    // out its last part and the next one gives the reason.
    if (check.IsDamaged())
        std::fprintf(stderr,
                     "%s: the settings file \"%s\" was damaged (%s); it is kept as \"%s\"%s\n",
                     program, file.constData(), check.detail.c_str(), copy.constData(),
                     written ? " and a clean one is written" : "");
    if (!written)
        std::fprintf(stderr, "%s: cannot write the settings to \"%s\": %s\n", program,
                     file.constData(), error.c_str());
}

// Takes ownership of pTemplate, which AfxWinTerm destroys. OpenDocumentFile dereferences it, so
// this must be called first.
void CWinApp::AddDocTemplate(CSingleDocTemplate* pTemplate) {
    assert(!m_pDocTemplate && "one document template is all there is here");
    m_pDocTemplate.reset(pTemplate);
}

CDocument* CWinApp::OpenDocumentFile(const char* lpszFileName) {
    return m_pDocTemplate->OpenDocumentFile(lpszFileName);
}

void CWinApp::AddToRecentFileList(const std::string& path) {
    // With a maximum of 0 no list is kept. LoadStdProfileSettings sets the maximum.
    if (m_nMaxMRU == 0) return;
    // Stored as absolute because IsRecentFileEntry drops relative paths at the next load.
    const QString absolute = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
    // Removing the path before putting it in front moves a known file up instead of listing it
    // twice: adding C to A, B, C gives C, A, B.
    m_recentFiles.removeAll(absolute);
    m_recentFiles.prepend(absolute);
    while (m_recentFiles.size() > m_nMaxMRU) m_recentFiles.removeLast();
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) {
    // Reads the arguments left after QApplication took out its own, not the full list that
    // GetCommandLineArguments returns.
    ParseCommandLineArguments(m_programArguments, rCmdInfo);
    m_bRunsItsWork = rCmdInfo.m_nShellCommand == CCommandLineInfo::FileNew ||
                     rCmdInfo.m_nShellCommand == CCommandLineInfo::FileOpen;
}

// TRUE means that a document was opened and the event loop has something to show. FALSE tells the
// caller to end; the exit code is set to 1 for a failure and 2 for a bad command line, and is not
// touched for help or the version.
BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo) {
    const char* program = m_strExeName.c_str();
    switch (rCmdInfo.m_nShellCommand) {
        case CCommandLineInfo::FileNew:
        case CCommandLineInfo::FileOpen:
            // Checked before opening because the offscreen platform would accept the window and
            // the program would run on with nothing visible.
            if (m_bNoDisplay) {
                std::fprintf(stderr,
                             "%s: there is no display to open the window on (neither DISPLAY "
                             "nor WAYLAND_DISPLAY is set)\n",
                             program);
            } else if (OpenDocumentFile(rCmdInfo.m_nShellCommand == CCommandLineInfo::FileNew
                                            ? nullptr
                                            : rCmdInfo.m_strFileName.c_str())) {
                return TRUE;
            }
            SetExitCode(1);
            return FALSE;
        case CCommandLineInfo::AppUnregister: {
            const QString file = m_strSettingsFile;
            // Nothing read is written back.
            m_bProfileLoaded = false;
            // A settings file that does not exist counts as already removed, not as a failure.
            if (QFile::exists(file) && !QFile::remove(file)) {
                std::fprintf(stderr, "%s: cannot remove the settings \"%s\"\n", program,
                             qPrintable(file));
                SetExitCode(1);
            }
            return FALSE;
        }
        case CCommandLineInfo::ShowHelp:
            std::fputs(CommandLineUsage(program).c_str(), stdout);
            return FALSE;
        case CCommandLineInfo::ShowVersion:
            std::printf("%s %s\n", program, qPrintable(QCoreApplication::applicationVersion()));
            return FALSE;
        case CCommandLineInfo::BadCommandLine:
            std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", program,
                         rCmdInfo.m_strError.c_str(), program);
            SetExitCode(2);
            return FALSE;
    }
    return FALSE;
}

void CWinApp::OnFileNew() { OpenDocumentFile(nullptr); }

void CWinApp::OnFileOpen() {
    std::string fileName;
    // Cancelling the dialog leaves the current document as it is.
    if (PromptForFileName(fileName, "Open", TRUE)) OpenDocumentFile(fileName.c_str());
}

// Takes the main window's own closing path instead of ending the event loop directly; m_pMainWnd
// must be set by then.
void CWinApp::OnAppExit() { m_pMainWnd->OnClose(); }

CWinApp* AfxGetApp() { return theApplication; }

CFrameWnd* AfxGetMainWnd() { return theApplication->m_pMainWnd; }

HINSTANCE AfxGetInstanceHandle() { return theApplication->m_hInstance; }

const std::vector<std::string>& GetCommandLineArguments() { return theApplication->m_allArguments; }

int AfxWinMain(int argc, char** argv, HINSTANCE hInstance) {
    CWinApp* app = AfxGetApp();
    assert(app && "the program has no global application object");
    // Copied before QApplication is constructed, since that removes the options it recognizes from
    // argc and argv.
    std::vector<std::string> allArguments(argv, argv + argc);

    // An explicit QT_QPA_PLATFORM counts as a usable display, so a run that asks for "offscreen"
    // itself may still open its window.
    const bool noDisplay = qEnvironmentVariableIsEmpty("DISPLAY") &&
                           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    // QApplication ends the process when it finds no display to connect to; with the offscreen
    // platform, commands such as help and version still work without one.
    if (noDisplay) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication toolkit(argc, argv);
    AfxWinInit(hInstance, std::move(allArguments), std::vector<std::string>(argv, argv + argc));
    app->m_bNoDisplay = noDisplay;

    // Needs the QApplication as the notifier's parent. Coming before InitInstance, it lets a
    // signal that arrives during start-up wait in the pipe until an event loop runs.
    QuitOnTerminationSignals();
    const int status = app->InitInstance() ? app->Run() : app->ExitInstance();
    // Must run while toolkit is still alive, because widgets cannot outlive the QApplication.
    AfxWinTerm();
    return status;
}

void AfxWinInit(HINSTANCE hInstance, std::vector<std::string> allArguments,
                std::vector<std::string> programArguments) {
    CWinApp* app = AfxGetApp();
    std::string path = ModuleFileName();
    // The first argument stands in when the module's own path cannot be found.
    if (path.empty() && !allArguments.empty()) path = allArguments.front();
    // Drops the directory and the last suffix only: "/opt/tool.v2.bin" gives "tool.v2".
    app->m_strExeName = QFileInfo(QString::fromStdString(path)).completeBaseName().toStdString();
    app->m_allArguments = std::move(allArguments);
    app->m_programArguments = std::move(programArguments);
    app->m_hInstance = hInstance;
    const char* title = FindStringResource(hInstance, AFX_IDS_APP_TITLE);
    // SetRegistryKey builds the settings path from this name, so changing the title resource also
    // changes where settings are looked for.
    QCoreApplication::setApplicationName(title ? QString::fromUtf8(title)
                                               : QString::fromStdString(app->m_strExeName));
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
    app->m_pDocTemplate.reset();
    // Cleared so that a later AfxGetMainWnd returns nullptr and not a pointer to a destroyed
    // window.
    app->m_pMainWnd = nullptr;
}
