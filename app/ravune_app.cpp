// The application object's start-up, shutdown and commands.
#include "app/ravune_app.h"

#include "app/about_box.h"
#include "app/main_frame.h"
#include "app/ravune_doc.h"
#include "app/ravune_view.h"
#include "app/registration_switch.h"
#include "calc/calc_dlg.h"
#include "platform/shell/com_module.h"
#include "platform/shell/command_ids.h"
#include "platform/shell/document.h"
#include "platform/shell/frame_wnd.h"
#include "res/shell_resource_ids.h"

namespace {

// The COM server's state; the program offers no COM classes.
CComModule comModule;

BEGIN_OBJECT_MAP(ObjectMap)
END_OBJECT_MAP()

}  // namespace

BEGIN_MESSAGE_MAP(CRavuneApp, CWinApp)
ON_COMMAND(ID_APP_ABOUT, &CRavuneApp::OnShowAbout)
ON_COMMAND(ID_OPEN_CALCULATOR, &CRavuneApp::OnOpenCalculator)
ON_COMMAND(ID_FILE_NEW, &CWinApp::OnFileNew)
ON_COMMAND(ID_FILE_OPEN, &CWinApp::OnFileOpen)
END_MESSAGE_MAP()

CRavuneApp::CRavuneApp() = default;

CRavuneApp::~CRavuneApp() = default;

BOOL CRavuneApp::InitInstance() {
    // Comes first so that a registration run ends before settings are read, a template is added or
    // a window is made.
    if (!InitComServer()) return FALSE;

    AfxEnableControlContainer();
    Enable3dControlsStatic();
    // Must precede LoadStdProfileSettings, which reads from the store chosen here; 4 is the length
    // of the recent-file list.
    SetRegistryKey("Local AppWizard-Generated Applications");
    LoadStdProfileSettings(4);

    // Must be registered before ProcessShellCommand, which creates the first document, frame and
    // view through it.
    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CRavuneDoc),
                                          RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CRavuneView)));

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    // A server waits, invisible, for its clients; there are none here, so it waits until it
    // is asked to end (SIGTERM, SIGINT or SIGHUP).
    if (cmdInfo.m_bRunEmbedded || cmdInfo.m_bRunAutomated) return TRUE;
    if (!ProcessShellCommand(cmdInfo)) return FALSE;

    // The shell command has created the main window by now; the server return above skips this
    // because no window exists there.
    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    return TRUE;
}

BOOL CRavuneApp::InitComServer() {
    // Each path below that returns FALSE clears the flag, so ExitInstance, which the framework
    // calls even after a failed start, does not uninitialize COM a second time. If InitInstance
    // fails later, the flag is still TRUE and ExitInstance does the cleanup.
    m_bComStarted = TRUE;
    if (FAILED(CoInitialize(nullptr))) {
        m_bComStarted = FALSE;
        return FALSE;
    }
    comModule.Init(ObjectMap, AfxGetInstanceHandle());
    comModule.m_dwMainThreadID = GetCurrentThreadId();

    HRESULT registration = S_OK;
    switch (FindRegistrationSwitch(GetCommandLineArguments())) {
        case RegistrationSwitch::kUnregServer:
            // Only the registry script's result is kept for the exit status; what UnregisterServer
            // returns does not affect it.
            registration = comModule.UpdateRegistryFromResource(IDR_RAVUNE, FALSE);
            comModule.UnregisterServer(TRUE);
            break;
        case RegistrationSwitch::kRegServer:
            registration = comModule.UpdateRegistryFromResource(IDR_RAVUNE, TRUE);
            comModule.RegisterServer(TRUE);
            break;
        case RegistrationSwitch::kNone:
            if (FAILED(comModule.RegisterClassObjects(CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE))) {
                m_bComStarted = FALSE;
                CoUninitialize();
                return FALSE;
            }
            return TRUE;
    }
    // A registration that was not written is a failure, whatever else happens silently.
    if (FAILED(registration)) SetExitCode(1);
    // Reached only after a switch was carried out. FALSE ends the program even when the
    // registration succeeded, and the exit status alone tells the two outcomes apart.
    m_bComStarted = FALSE;
    comModule.Term();
    CoUninitialize();
    return FALSE;
}

int CRavuneApp::ExitInstance() {
    if (m_bComStarted) {
        // Undoes the start in reverse: class objects are revoked while the module and COM are
        // still up.
        comModule.RevokeClassObjects();
        comModule.Term();
        CoUninitialize();
    }
    return CWinApp::ExitInstance();
}

void CRavuneApp::OnShowAbout() {
    CAboutBox aboutBox;
    aboutBox.DoModal();
}

void CRavuneApp::OnOpenCalculator() {
    // A new dialog for each command, so nothing typed in an earlier one carries over.
    CCalcDlg dialog(nullptr);
    dialog.m_strA = "0.0";
    dialog.m_strB = "0.0";
    dialog.m_nDigits = 64;
    dialog.m_nRadix = 10;
    dialog.m_strStatus = kCalcStatusReady;
    dialog.DoModal();
}
