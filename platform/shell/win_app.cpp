// The application object: start-up helpers, settings store, templates and shell commands.
#include "platform/shell/win_app.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <cassert>
#include <cctype>
#include <cstdio>

#include "platform/shell/command_ids.h"
#include "platform/shell/command_line_text.h"
#include "platform/shell/doc_template.h"
#include "platform/shell/frame_wnd.h"
#include "platform/shell/recent_file_list.h"
#include "platform/shell/user_prompts.h"

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
END_MESSAGE_MAP()

namespace {

CWinApp* theApplication = nullptr;
HINSTANCE resourceHandle = nullptr;
std::string commandLine;
std::vector<std::string> programArguments;
bool noDisplay = false;

constexpr const char* kRecentFileSection = "Recent File List";
constexpr const char* kRecentFileEntry = "File%d";
constexpr const char* kPreviewSection = "Settings";
constexpr const char* kPreviewEntry = "PreviewPages";

QString Key(const char* section, const char* entry) {
    return QString::fromUtf8(section) + QLatin1Char('/') + QString::fromUtf8(entry);
}

const char* ProgramName() {
    const CWinApp* app = AfxGetApp();
    return app && app->m_pszExeName ? app->m_pszExeName : "ravune";
}

// Window commands need a display; without one the program says so in one line.
bool RequireDisplay(CWinApp& app) {
    if (!AfxHasNoDisplay()) return true;
    std::fprintf(stderr,
                 "%s: there is no display to open the window on (neither DISPLAY nor "
                 "WAYLAND_DISPLAY is set)\n",
                 ProgramName());
    app.SetExitCode(1);
    return false;
}

}  // namespace

CWinApp::CWinApp(const char* lpszAppName) : m_pszAppName(lpszAppName) {
    assert(theApplication == nullptr && "only one application object may exist");
    theApplication = this;
}

CWinApp::~CWinApp() {
    // Windows belong to the toolkit, which is gone once the program's main has returned;
    // AfxWinTerm destroyed them before. Without it they are left to the process's end.
    if (QCoreApplication::instance() == nullptr) {
        for (auto& docTemplate : m_templates) (void)docTemplate.release();
        (void)m_pSettings.release();
    }
    if (theApplication == this) theApplication = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::Run() {
    const int loopCode = QCoreApplication::exec();
    if (m_nExitCode == 0) m_nExitCode = loopCode;
    return ExitInstance();
}

int CWinApp::ExitInstance() {
    const bool endedBeforeItsWork = m_nShellCommand == CCommandLineInfo::ShowHelp ||
                                    m_nShellCommand == CCommandLineInfo::ShowVersion ||
                                    m_nShellCommand == CCommandLineInfo::BadCommandLine ||
                                    m_nShellCommand == CCommandLineInfo::AppUnregister;
    if (m_bProfileLoaded && !endedBeforeItsWork) SaveStdProfileSettings();
    return m_nExitCode;
}

void CWinApp::SetRegistryKey(const char* lpszRegistryKey) {
    assert(m_pszAppName && "the application has no name yet");
    m_pszRegistryKey = lpszRegistryKey;
    m_pszProfileName = m_pszAppName;
    m_pSettings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                              QString::fromUtf8(lpszRegistryKey),
                                              QString::fromUtf8(m_pszProfileName));
    // A crash while writing must leave the old file, never half a new one.
    m_pSettings->setAtomicSyncRequired(true);
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
    assert(m_pSettings && "SetRegistryKey must come first");
    if (!m_pSettings) return;
    if (nMaxMRU > 0) {
        m_pRecentFileList = std::make_unique<CRecentFileList>(kRecentFileSection, kRecentFileEntry,
                                                              static_cast<int>(nMaxMRU));
        m_pRecentFileList->ReadList(*m_pSettings);
    }
    m_nNumPreviewPages = GetProfileInt(kPreviewSection, kPreviewEntry, 0);
    m_bProfileLoaded = true;
}

BOOL CWinApp::SaveStdProfileSettings() {
    if (!m_pSettings) return FALSE;
    if (m_pRecentFileList) m_pRecentFileList->WriteList(*m_pSettings);
    WriteProfileInt(kPreviewSection, kPreviewEntry, static_cast<int>(m_nNumPreviewPages));
    m_pSettings->sync();
    if (m_pSettings->status() != QSettings::NoError) {
        std::fprintf(stderr, "%s: cannot write the settings to \"%s\"\n", ProgramName(),
                     qPrintable(m_pSettings->fileName()));
        return FALSE;
    }
    return TRUE;
}

UINT CWinApp::GetProfileInt(const char* lpszSection, const char* lpszEntry, int nDefault) {
    if (!m_pSettings) return static_cast<UINT>(nDefault);
    bool ok = false;
    const int value = m_pSettings->value(Key(lpszSection, lpszEntry), nDefault).toInt(&ok);
    return static_cast<UINT>(ok ? value : nDefault);
}

std::string CWinApp::GetProfileString(const char* lpszSection, const char* lpszEntry,
                                      const char* lpszDefault) {
    if (!m_pSettings) return lpszDefault;
    return m_pSettings->value(Key(lpszSection, lpszEntry), QString::fromUtf8(lpszDefault))
        .toString()
        .toStdString();
}

BOOL CWinApp::WriteProfileInt(const char* lpszSection, const char* lpszEntry, int nValue) {
    if (!m_pSettings) return FALSE;
    m_pSettings->setValue(Key(lpszSection, lpszEntry), nValue);
    return TRUE;
}

BOOL CWinApp::WriteProfileString(const char* lpszSection, const char* lpszEntry,
                                 const char* lpszValue) {
    if (!m_pSettings) return FALSE;
    m_pSettings->setValue(Key(lpszSection, lpszEntry), QString::fromUtf8(lpszValue));
    return TRUE;
}

QString CWinApp::GetProfileFileName() const {
    return m_pSettings ? m_pSettings->fileName() : QString();
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) { m_templates.emplace_back(pTemplate); }

CDocument* CWinApp::OpenDocumentFile(const char* lpszFileName) {
    if (m_templates.empty()) return nullptr;
    return m_templates.front()->OpenDocumentFile(lpszFileName);
}

void CWinApp::AddToRecentFileList(const std::string& path) {
    if (m_pRecentFileList) m_pRecentFileList->Add(QString::fromStdString(path));
}

std::vector<std::string> CWinApp::GetRecentFiles() const {
    std::vector<std::string> files;
    if (m_pRecentFileList)
        for (const QString& entry : m_pRecentFileList->Entries())
            files.push_back(entry.toStdString());
    return files;
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) {
    ParseCommandLineArguments(programArguments, rCmdInfo);
    m_nShellCommand = rCmdInfo.m_nShellCommand;
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo) {
    m_nShellCommand = rCmdInfo.m_nShellCommand;
    switch (rCmdInfo.m_nShellCommand) {
        case CCommandLineInfo::FileNew:
            if (!RequireDisplay(*this)) return FALSE;
            OnFileNew();
            if (m_pMainWnd == nullptr) {
                SetExitCode(1);
                return FALSE;
            }
            return TRUE;
        case CCommandLineInfo::FileOpen:
            if (!RequireDisplay(*this)) return FALSE;
            if (OpenDocumentFile(rCmdInfo.m_strFileName.c_str()) == nullptr) {
                SetExitCode(1);
                return FALSE;
            }
            return TRUE;
        case CCommandLineInfo::AppUnregister: {
            const QString path = GetProfileFileName();
            m_pSettings.reset();
            if (!path.isEmpty() && QFile::exists(path) && !QFile::remove(path)) {
                std::fprintf(stderr, "%s: cannot remove the settings \"%s\"\n", ProgramName(),
                             qPrintable(path));
                SetExitCode(1);
            }
            return FALSE;
        }
        case CCommandLineInfo::FileNothing:
            return TRUE;
        case CCommandLineInfo::ShowHelp:
            std::fputs(CommandLineUsage(ProgramName()).c_str(), stdout);
            return FALSE;
        case CCommandLineInfo::ShowVersion:
            std::printf("%s %s\n", ProgramName(),
                        qPrintable(QCoreApplication::applicationVersion()));
            return FALSE;
        case CCommandLineInfo::BadCommandLine:
            std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", ProgramName(),
                         rCmdInfo.m_strError.c_str(), ProgramName());
            SetExitCode(2);
            return FALSE;
    }
    return FALSE;
}

void CWinApp::OnFileNew() {
    if (!m_templates.empty()) m_templates.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen() {
    std::string fileName;
    if (PromptForFileName(fileName, "Open", TRUE)) OpenDocumentFile(fileName.c_str());
}

void CWinApp::OnAppExit() {
    if (m_pMainWnd)
        m_pMainWnd->OnClose();
    else
        QCoreApplication::exit(0);
}

CWinApp* AfxGetApp() { return theApplication; }

CFrameWnd* AfxGetMainWnd() { return theApplication ? theApplication->m_pMainWnd : nullptr; }

HINSTANCE AfxGetResourceHandle() { return resourceHandle; }

HINSTANCE AfxGetInstanceHandle() { return resourceHandle; }

void AfxSetResourceHandle(HINSTANCE hInstance) { resourceHandle = hInstance; }

const char* AfxGetAppName() { return theApplication ? theApplication->m_pszAppName : nullptr; }

const char* GetCommandLineA() { return commandLine.c_str(); }

int lstrcmpiA(const char* a, const char* b) {
    for (;; ++a, ++b) {
        const int x = std::tolower(static_cast<unsigned char>(*a));
        const int y = std::tolower(static_cast<unsigned char>(*b));
        if (x != y || x == 0) return x - y;
    }
}

void AfxSetCommandLine(std::vector<std::string> allArguments,
                       std::vector<std::string> programArgumentsLeft) {
    commandLine = JoinCommandLine(allArguments);
    programArguments = std::move(programArgumentsLeft);
}

bool AfxHasNoDisplay() { return noDisplay; }

void AfxSetNoDisplay(bool value) { noDisplay = value; }
