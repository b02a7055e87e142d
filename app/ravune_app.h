// CRavuneApp — the application object: COM's start and the registration switches, the
// settings store, the document template, and the commands About and Calculate.
#pragma once

#include "platform/shell/win_app.h"

class CRavuneApp : public CWinApp {
public:
    // No name of its own: the framework takes "ravune" from the string table.
    CRavuneApp();
    ~CRavuneApp() override;

    // Starts COM (ending at once after a registration switch), chooses and reads the
    // settings store, registers the document template and processes the command line; shows
    // the main window unless started as a server. FALSE ends the program.
    BOOL InitInstance() override;
    // Shuts COM down when it was started, then writes the settings back.
    int ExitInstance() override;

    // TRUE from the start of InitComServer while COM and the module object are up.
    BOOL m_bComStarted = FALSE;

protected:
    // Starts COM and the module object, then carries out "RegServer" or "UnregServer" when
    // the command line ends in one. TRUE: start-up goes on; FALSE: it ends (COM failed, or a
    // switch was carried out; a registration that could not be written sets exit status 1).
    BOOL InitComServer();

    // ID_APP_ABOUT: the About box, modal.
    void OnShowAbout();
    // ID_OPEN_CALCULATOR: the calculator dialog with its opening values, modal.
    void OnOpenCalculator();

    DECLARE_MESSAGE_MAP()
};
