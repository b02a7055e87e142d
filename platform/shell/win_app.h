// CWinApp: the application object. One global object of a class derived from it exists;
// AfxWinMain, which a program's main calls with its resource table, starts it (InitInstance),
// runs its message loop (Run) and ends it (ExitInstance). It keeps the document template, the
// settings with the recent-file list, the main window and the application's commands.
//
//     int main(int argc, char** argv) { return AfxWinMain(argc, argv, &kRavuneResources); }
#pragma once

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
class QSettings;

class CWinApp : public CCmdTarget {
public:
    // lpszAppName names the application; null takes the program's string AFX_IDS_APP_TITLE
    // when the framework starts it. Registers the object as AfxGetApp (one at a time).
    explicit CWinApp(const char* lpszAppName = nullptr);
    ~CWinApp() override;

    // Start-up: FALSE ends the program at once (ExitInstance still runs).
    virtual BOOL InitInstance();
    // The message loop, until the main window closes or the process is asked to end; then
    // ExitInstance, whose result it returns.
    virtual int Run();
    // Writes the settings back (when they were read and the command line did not end the run
    // before its work) and returns the process's exit status.
    virtual int ExitInstance();

    // Keeps the settings in <config>/<lpszRegistryKey>/<application name>.ini, QSettings' INI
    // form, each write replacing the file whole.
    void SetRegistryKey(const char* lpszRegistryKey);
    // Reads the recent-file list (at most nMaxMRU entries, "Recent File List"/"File1", ...;
    // empty and repeated ones skipped) and the setting "Settings"/"PreviewPages".
    void LoadStdProfileSettings(UINT nMaxMRU = 4);

    // Takes ownership of the one template, which serves New and Open.
    void AddDocTemplate(CSingleDocTemplate* pTemplate);
    // Opens a document through the template; nullptr when it failed (the user was told).
    CDocument* OpenDocumentFile(const char* lpszFileName);
    // Puts path first in the recent-file list, dropping an older entry of the same file and the
    // entries past the list's size.
    void AddToRecentFileList(const std::string& path);

    // Fills rCmdInfo from the program's arguments (ParseCommandLineArguments).
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    // Carries out the record's shell command: a new document, the file opened, the settings
    // removed, the usage or version printed, or a refused command line reported. FALSE when
    // the program is to end; the exit status says whether that is a failure.
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);

    // Three-dimensional dialog controls are all there is here: nothing to do, TRUE.
    BOOL Enable3dControlsStatic() { return TRUE; }

    // The standard commands.
    void OnFileNew();
    void OnFileOpen();
    void OnAppExit();

    // The exit status ExitInstance returns.
    void SetExitCode(int code) { m_nExitCode = code; }

    const char* m_pszAppName = nullptr;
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
    std::unique_ptr<QSettings> m_pSettings;
    bool m_bProfileLoaded = false;
    bool m_bRunsItsWork = true;  // false after a command line that ends the run before its work
    int m_nMaxMRU = 0;
    QStringList m_recentFiles;  // absolute paths, newest first
    std::unique_ptr<CSingleDocTemplate> m_pDocTemplate;
};

// Starts the toolkit, names the application (string AFX_IDS_APP_TITLE), takes its version
// from the version block, makes SIGTERM, SIGINT and SIGHUP end the message loop in order,
// then runs the global application object: InitInstance, Run when it succeeded, ExitInstance
// in any case. Returns the exit status. Without a display (no DISPLAY, no WAYLAND_DISPLAY, no
// QT_QPA_PLATFORM) the toolkit runs offscreen, so that the runs that show no window still
// work, and the window itself is refused.
int AfxWinMain(int argc, char** argv, HINSTANCE hInstance);

// Hands the application object the program's resources and arguments (all of them for
// GetCommandLineArguments, those the toolkit left for ParseCommandLine), names the
// application, sets its version and desktop entry. AfxWinMain calls it once the toolkit runs;
// a test that runs the toolkit itself calls it before starting the application object.
void AfxWinInit(HINSTANCE hInstance, std::vector<std::string> allArguments,
                std::vector<std::string> programArguments);

// Destroys the document template with its windows and closes the settings, while the toolkit
// still exists; AfxWinMain calls it at the end.
void AfxWinTerm();

// The application object.
CWinApp* AfxGetApp();
// The application's main window; nullptr before it exists.
CFrameWnd* AfxGetMainWnd();
// The program's resource table, as handed to AfxWinMain.
HINSTANCE AfxGetInstanceHandle();

// Dialogs may host ActiveX controls: there are none here, so there is nothing to enable.
inline void AfxEnableControlContainer() {}

// The process's arguments as main received them, the program's path first, before the
// toolkit took out the options it reads itself.
const std::vector<std::string>& GetCommandLineArguments();
