// The framework's main flow.
#include "platform/shell/app_main.h"

#include <QApplication>
#include <QFileInfo>
#include <cassert>

#include "platform/shell/com_module.h"
#include "platform/shell/command_ids.h"
#include "platform/shell/config_store.h"
#include "platform/shell/doc_template.h"
#include "platform/shell/termination_signals.h"
#include "platform/shell/win_app.h"

int AfxWinMain(int argc, char** argv, HINSTANCE hInstance) {
    CWinApp* app = AfxGetApp();
    assert(app && "the program has no global application object");
    std::vector<std::string> allArguments(argv, argv + argc);

    const bool noDisplay = qEnvironmentVariableIsEmpty("DISPLAY") &&
                           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (noDisplay) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication toolkit(argc, argv);
    AfxWinInit(hInstance, std::move(allArguments), std::vector<std::string>(argv, argv + argc));
    app->m_bNoDisplay = noDisplay;

    const TerminationSignals terminationSignals;
    const int status = app->InitInstance() ? app->Run() : app->ExitInstance();
    AfxWinTerm();
    return status;
}

void AfxWinInit(HINSTANCE hInstance, std::vector<std::string> allArguments,
                std::vector<std::string> programArguments) {
    CWinApp* app = AfxGetApp();
    assert(app && "the program has no global application object");
    const std::string module = ModuleFileName();
    const std::string path = !module.empty()         ? module
                             : !allArguments.empty() ? allArguments.front()
                                                     : std::string();
    app->m_strExeName = QFileInfo(QString::fromStdString(path)).completeBaseName().toStdString();
    app->m_allArguments = std::move(allArguments);
    app->m_programArguments = std::move(programArguments);
    app->m_hInstance = hInstance;
    if (app->m_pszAppName == nullptr)
        app->m_pszAppName = FindStringResource(hInstance, AFX_IDS_APP_TITLE);
    if (app->m_pszAppName == nullptr) app->m_pszAppName = app->m_strExeName.c_str();
    QCoreApplication::setApplicationName(QString::fromUtf8(app->m_pszAppName));
    if (hInstance && hInstance->version) {
        const WORD* v = hInstance->version->fileVersion;
        QCoreApplication::setApplicationVersion(
            QStringLiteral("%1.%2.%3.%4").arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3]));
    }
    // Wayland finds the window's icon through the desktop entry of this name.
    QGuiApplication::setDesktopFileName(hInstance && hInstance->desktopEntry
                                            ? QString::fromUtf8(hInstance->desktopEntry)
                                            : QString::fromStdString(app->m_strExeName));
    // The message loop ends when the main window closes, not when some last window does.
    QApplication::setQuitOnLastWindowClosed(false);
}

void AfxWinTerm() {
    CWinApp* app = AfxGetApp();
    if (app == nullptr) return;
    app->m_pDocTemplate.reset();
    app->m_pMainWnd = nullptr;
    app->m_pSettings.reset();
}
