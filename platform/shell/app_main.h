// The framework's main flow, which a program's main calls with its resource table:
//
//     int main(int argc, char** argv) { return AfxWinMain(argc, argv, &kRavuneResources); }
#pragma once

#include <string>
#include <vector>

#include "platform/shell/module_resources.h"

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
