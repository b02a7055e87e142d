// The application object: its settings, template and shell commands.
#include "platform/shell/win_app.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cassert>
#include <cstdio>

#include "platform/shell/command_ids.h"
#include "platform/shell/config_store.h"
#include "platform/shell/doc_template.h"
#include "platform/shell/frame_wnd.h"
#include "platform/shell/user_prompts.h"

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
END_MESSAGE_MAP()

namespace {

CWinApp* theApplication = nullptr;

}  // namespace

CWinApp::CWinApp(const char* lpszAppName) : m_pszAppName(lpszAppName) {
    assert(theApplication == nullptr && "only one application object may exist");
    theApplication = this;
}

CWinApp::~CWinApp() {
    // Windows belong to the toolkit, which is gone once the program's main has returned;
    // AfxWinTerm destroyed them before. Without it they are left to the process's end.
    if (QCoreApplication::instance() == nullptr) {
        (void)m_pDocTemplate.release();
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
    m_pSettings = std::make_unique<SettingsStore>(lpszRegistryKey, m_pszAppName);
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
    assert(m_pSettings && "SetRegistryKey must come first");
    if (!m_pSettings) return;
    m_nMaxMRU = static_cast<int>(nMaxMRU);
    const StdProfile profile = m_pSettings->Read(m_nMaxMRU);
    m_recentFiles = profile.recentFiles;
    m_nNumPreviewPages = profile.previewPages;
    m_bProfileLoaded = true;
}

void CWinApp::SaveStdProfileSettings() {
    if (!m_pSettings->Write({m_recentFiles, m_nNumPreviewPages}, m_nMaxMRU))
        std::fprintf(stderr, "%s: cannot write the settings to \"%s\"\n", m_strExeName.c_str(),
                     qPrintable(m_pSettings->FileName()));
}

void CWinApp::AddDocTemplate(CSingleDocTemplate* pTemplate) {
    assert(!m_pDocTemplate && "one document template is all there is here");
    m_pDocTemplate.reset(pTemplate);
}

CDocument* CWinApp::OpenDocumentFile(const char* lpszFileName) {
    return m_pDocTemplate ? m_pDocTemplate->OpenDocumentFile(lpszFileName) : nullptr;
}

void CWinApp::AddToRecentFileList(const std::string& path) {
    if (m_nMaxMRU == 0) return;
    const QString absolute = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
    m_recentFiles.removeAll(absolute);
    m_recentFiles.prepend(absolute);
    while (m_recentFiles.size() > m_nMaxMRU) m_recentFiles.removeLast();
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) {
    ParseCommandLineArguments(m_programArguments, rCmdInfo);
    m_nShellCommand = rCmdInfo.m_nShellCommand;
}

bool CWinApp::RequireDisplay() {
    if (!m_bNoDisplay) return true;
    std::fprintf(stderr,
                 "%s: there is no display to open the window on (neither DISPLAY nor "
                 "WAYLAND_DISPLAY is set)\n",
                 m_strExeName.c_str());
    SetExitCode(1);
    return false;
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo) {
    const char* program = m_strExeName.c_str();
    m_nShellCommand = rCmdInfo.m_nShellCommand;
    switch (rCmdInfo.m_nShellCommand) {
        case CCommandLineInfo::FileNew:
        case CCommandLineInfo::FileOpen: {
            if (!RequireDisplay()) return FALSE;
            const bool isNew = rCmdInfo.m_nShellCommand == CCommandLineInfo::FileNew;
            if (OpenDocumentFile(isNew ? nullptr : rCmdInfo.m_strFileName.c_str()) == nullptr) {
                SetExitCode(1);
                return FALSE;
            }
            return TRUE;
        }
        case CCommandLineInfo::AppUnregister:
            if (m_pSettings && !m_pSettings->Remove()) {
                std::fprintf(stderr, "%s: cannot remove the settings \"%s\"\n", program,
                             qPrintable(m_pSettings->FileName()));
                SetExitCode(1);
            }
            m_pSettings.reset();
            return FALSE;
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

HINSTANCE AfxGetInstanceHandle() { return theApplication ? theApplication->m_hInstance : nullptr; }

const std::vector<std::string>& GetCommandLineArguments() {
    static const std::vector<std::string> none;
    return theApplication ? theApplication->m_allArguments : none;
}
