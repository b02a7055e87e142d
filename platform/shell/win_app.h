// CWinApp: the application object. One global object of a class derived from it exists;
// AfxWinMain starts it (InitInstance), runs its message loop (Run) and ends it
// (ExitInstance). It keeps the document templates, the settings store with the recent-file
// list, the main window and the application's commands.
#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialog/message_map.h"
#include "platform/shell/command_line_info.h"
#include "platform/shell/module_resources.h"

class CDocTemplate;
class CDocument;
class CFrameWnd;
class CRecentFileList;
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
    // Writes the settings back (when they were read and the run did not end before its
    // work) and returns the process's exit status.
    virtual int ExitInstance();

    // Puts the settings under the key "<lpszRegistryKey>/<application name>".
    void SetRegistryKey(const char* lpszRegistryKey);
    // Reads the recent-file list (nMaxMRU entries) and the setting "Settings"/"PreviewPages".
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    // Writes both back; FALSE (with a line on standard error) when the store cannot be written.
    BOOL SaveStdProfileSettings();

    UINT GetProfileInt(const char* lpszSection, const char* lpszEntry, int nDefault);
    std::string GetProfileString(const char* lpszSection, const char* lpszEntry,
                                 const char* lpszDefault = "");
    BOOL WriteProfileInt(const char* lpszSection, const char* lpszEntry, int nValue);
    BOOL WriteProfileString(const char* lpszSection, const char* lpszEntry, const char* lpszValue);
    // The settings file's path; empty before SetRegistryKey.
    QString GetProfileFileName() const;

    // Takes ownership of the template; the first one added serves New and Open.
    void AddDocTemplate(CDocTemplate* pTemplate);
    // Opens a document through the first template; nullptr when it failed (the user was told).
    virtual CDocument* OpenDocumentFile(const char* lpszFileName);
    virtual void AddToRecentFileList(const std::string& path);
    // The recent-file list, newest first; empty before LoadStdProfileSettings.
    std::vector<std::string> GetRecentFiles() const;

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
    int GetExitCode() const { return m_nExitCode; }

    const char* m_pszAppName = nullptr;
    const char* m_pszExeName = nullptr;
    const char* m_pszRegistryKey = nullptr;
    const char* m_pszProfileName = nullptr;
    HINSTANCE m_hInstance = nullptr;
    CFrameWnd* m_pMainWnd = nullptr;
    UINT m_nNumPreviewPages = 0;

protected:
    DECLARE_MESSAGE_MAP()

private:
    friend void AfxWinInit(HINSTANCE hInstance, std::vector<std::string> allArguments,
                           std::vector<std::string> programArguments);
    friend void AfxWinTerm();

    int m_nExitCode = 0;
    CCommandLineInfo::ShellCommand m_nShellCommand = CCommandLineInfo::FileNew;
    bool m_bProfileLoaded = false;
    std::string m_strExeName;
    std::unique_ptr<QSettings> m_pSettings;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
};

// The application object; nullptr when none exists.
CWinApp* AfxGetApp();
// The application's main window; nullptr before it exists.
CFrameWnd* AfxGetMainWnd();
// The program's resource table, as handed to AfxWinMain (or AfxSetResourceHandle).
HINSTANCE AfxGetResourceHandle();
HINSTANCE AfxGetInstanceHandle();
void AfxSetResourceHandle(HINSTANCE hInstance);
// The application's name.
const char* AfxGetAppName();

// Dialogs may host ActiveX controls: there are none here, so there is nothing to enable.
inline void AfxEnableControlContainer() {}

// The process's command line as one text, the arguments as the program received them.
const char* GetCommandLineA();
// Compares two texts without regard to case; <0, 0 or >0 as they order.
int lstrcmpiA(const char* a, const char* b);

// Sets the arguments behind GetCommandLineA (all of them) and ParseCommandLine (those the
// toolkit left), as AfxWinMain does; for tests that start the application themselves.
void AfxSetCommandLine(std::vector<std::string> allArguments,
                       std::vector<std::string> programArguments);

// True when the process has no display to show windows on and runs without one.
bool AfxHasNoDisplay();
void AfxSetNoDisplay(bool noDisplay);
