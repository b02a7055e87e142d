// The application object: its settings, template and shell commands.
#include "platform/shell/win_app.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <cassert>
#include <cstdio>

#include "platform/shell/command_ids.h"
#include "platform/shell/document.h"
#include "platform/shell/frame_wnd.h"

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
END_MESSAGE_MAP()

namespace {

CWinApp* theApplication = nullptr;

const QString kRecentFileList = QStringLiteral("Recent File List");
const QString kPreviewPages = QStringLiteral("Settings/PreviewPages");

QString RecentFileKey(int index) {
    return kRecentFileList + QStringLiteral("/File%1").arg(index + 1);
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
        (void)m_pDocTemplate.release();
        (void)m_pSettings.release();
    }
    theApplication = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::Run() {
    const int loopCode = QCoreApplication::exec();
    if (m_nExitCode == 0) m_nExitCode = loopCode;
    return ExitInstance();
}

int CWinApp::ExitInstance() {
    if (m_bProfileLoaded && m_bRunsItsWork) SaveStdProfileSettings();
    return m_nExitCode;
}

void CWinApp::SetRegistryKey(const char* lpszRegistryKey) {
    m_pSettings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                              QString::fromUtf8(lpszRegistryKey),
                                              QString::fromUtf8(m_pszAppName));
    m_pSettings->setAtomicSyncRequired(true);
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
    assert(m_pSettings && "SetRegistryKey must come first");
    m_nMaxMRU = static_cast<int>(nMaxMRU);
    for (int i = 0; i < m_nMaxMRU; ++i) {
        const QString entry = m_pSettings->value(RecentFileKey(i)).toString();
        if (!entry.isEmpty() && !m_recentFiles.contains(entry)) m_recentFiles.append(entry);
    }
    m_nNumPreviewPages = static_cast<UINT>(m_pSettings->value(kPreviewPages).toInt());
    m_bProfileLoaded = true;
}

void CWinApp::SaveStdProfileSettings() {
    if (m_nMaxMRU > 0) {
        m_pSettings->remove(kRecentFileList);
        for (int i = 0; i < m_recentFiles.size(); ++i)
            m_pSettings->setValue(RecentFileKey(i), m_recentFiles[i]);
    }
    m_pSettings->setValue(kPreviewPages, static_cast<int>(m_nNumPreviewPages));
    m_pSettings->sync();
    if (m_pSettings->status() != QSettings::NoError)
        std::fprintf(stderr, "%s: cannot write the settings to \"%s\"\n", m_strExeName.c_str(),
                     qPrintable(m_pSettings->fileName()));
}

void CWinApp::AddDocTemplate(CSingleDocTemplate* pTemplate) {
    assert(!m_pDocTemplate && "one document template is all there is here");
    m_pDocTemplate.reset(pTemplate);
}

CDocument* CWinApp::OpenDocumentFile(const char* lpszFileName) {
    return m_pDocTemplate->OpenDocumentFile(lpszFileName);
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
    m_bRunsItsWork = rCmdInfo.m_nShellCommand == CCommandLineInfo::FileNew ||
                     rCmdInfo.m_nShellCommand == CCommandLineInfo::FileOpen;
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo) {
    const char* program = m_strExeName.c_str();
    switch (rCmdInfo.m_nShellCommand) {
        case CCommandLineInfo::FileNew:
        case CCommandLineInfo::FileOpen:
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
            const QString file = m_pSettings->fileName();
            // The settings object goes first, so that nothing it holds is written back.
            m_pSettings.reset();
            m_bProfileLoaded = false;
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
    if (PromptForFileName(fileName, "Open", TRUE)) OpenDocumentFile(fileName.c_str());
}

void CWinApp::OnAppExit() { m_pMainWnd->OnClose(); }

CWinApp* AfxGetApp() { return theApplication; }

CFrameWnd* AfxGetMainWnd() { return theApplication->m_pMainWnd; }

HINSTANCE AfxGetInstanceHandle() { return theApplication->m_hInstance; }

const std::vector<std::string>& GetCommandLineArguments() { return theApplication->m_allArguments; }
