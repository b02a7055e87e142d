// CWinApp: the application object. One global object of a class derived from it exists;
// AfxWinMain starts it (InitInstance), runs its message loop (Run) and ends it (ExitInstance).
// It keeps the document template, the settings with the recent-file list and the main window.
//
//     int main(int argc, char** argv) { return AfxWinMain(argc, argv, &kRavuneResources); }
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialog/message_map.h"
#include "platform/shell/command_line_info.h"
#include "platform/shell/module_resources.h"

class CFrameWnd;
class CDocument;
class CSingleDocTemplate;

class CWinApp : public CCmdTarget {
public:
    // Registers the object as AfxGetApp; it takes its name from string AFX_IDS_APP_TITLE.
    CWinApp();
    ~CWinApp() override;

    // FALSE ends the program at once (ExitInstance still runs).
    virtual BOOL InitInstance();
    // The message loop, until the main window closes or the process is asked to end; then
    // ExitInstance, whose result it returns.
    virtual int Run();
    // Writes the settings back, unless they were never read or the command line ended the run
    // before its work, and returns the exit status, which a settings file that cannot be written
    // leaves alone (the message says so).
    virtual int ExitInstance();

    // Keeps the settings in <config>/<lpszRegistryKey>/<application name>.ini, each write
    // replacing the file whole with only the program's own entries. A damaged file is kept aside
    // whole as <name>.ini.damaged before it is replaced.
    void SetRegistryKey(const char* lpszRegistryKey);
    // Reads the recent-file list ("Recent File List"/"File1" .. nMaxMRU: absolute paths; others,
    // and repeated ones, skipped) and "Settings"/"PreviewPages" (0 unless an unsigned number).
    // What is well formed is read from a damaged file too; a file over 1 MiB is not read.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);

    // Takes ownership of the one template, which serves New and Open.
    void AddDocTemplate(CSingleDocTemplate* pTemplate);
    // nullptr when the document could not be opened (the user was told).
    CDocument* OpenDocumentFile(const char* lpszFileName);
    // Puts path first in the list, dropping an older entry of the same file and those past its
    // size.
    void AddToRecentFileList(const std::string& path);

    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    // A new document, the file opened, the settings removed, the usage or version printed, or
    // a refused command line reported. FALSE when the program is to end; the exit status says
    // whether that is a failure.
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);

    // Three-dimensional controls are all there is here.
    BOOL Enable3dControlsStatic() { return TRUE; }

    void OnFileNew();
    void OnFileOpen();
    void OnAppExit();

    void SetExitCode(int code) { m_nExitCode = code; }

    CFrameWnd* m_pMainWnd = nullptr;
    UINT m_nNumPreviewPages = 0;

protected:
    DECLARE_MESSAGE_MAP()

private:
    friend int AfxWinMain(int argc, char** argv, HINSTANCE hInstance);
    friend void AfxWinInit(HINSTANCE hInstance, std::vector<std::string> allArguments,
                           std::vector<std::string> programArguments);
    friend void AfxWinTerm();
    friend const std::vector<std::string>& GetCommandLineArguments();
    friend HINSTANCE AfxGetInstanceHandle();

    void SaveStdProfileSettings();

    int m_nExitCode = 0;
    HINSTANCE m_hInstance = nullptr;
    std::string m_strExeName;
    std::vector<std::string> m_allArguments;
    std::vector<std::string> m_programArguments;
    bool m_bNoDisplay = false;
    QString m_strSettingsFile;
    bool m_bProfileLoaded = false;
    bool m_bRunsItsWork = true;  // false after a command line that ends the run before its work
    int m_nMaxMRU = 0;
    QStringList m_recentFiles;  // absolute paths, newest first
    std::unique_ptr<CSingleDocTemplate> m_pDocTemplate;
};

// Starts the toolkit, then the application object: InitInstance, Run when it succeeded,
// ExitInstance in any case; returns the exit status. SIGTERM, SIGINT and SIGHUP end the
// message loop in order. Without a display (no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM) the
// toolkit runs offscreen, so that the runs that show no window still work, and the window
// itself is refused.
int AfxWinMain(int argc, char** argv, HINSTANCE hInstance);

// Hands the application object the program's resources and arguments (all of them for
// GetCommandLineArguments, those the toolkit left for ParseCommandLine), and names the
// application, its version and desktop entry. A test that runs the toolkit itself calls it
// before starting the application object.
void AfxWinInit(HINSTANCE hInstance, std::vector<std::string> allArguments,
                std::vector<std::string> programArguments);

// Destroys the template with its windows while the toolkit exists.
void AfxWinTerm();

CWinApp* AfxGetApp();
CFrameWnd* AfxGetMainWnd();  // nullptr before it exists
HINSTANCE AfxGetInstanceHandle();

// Dialogs could host ActiveX controls; there are none here.
inline void AfxEnableControlContainer() {}

// The process's arguments as main received them, the program's path first.
const std::vector<std::string>& GetCommandLineArguments();
