// The framework's questions to the user about files, and its report of a file that could not
// be read or written.
#pragma once

#include <string>

#include "platform/dialog/framework_types.h"

// Shows the framework's file dialog, modal over the main window: for opening an existing
// file, or for saving (then an existing file is replaced only after the user said yes to a
// question whose default answer is "No"; "No" brings the dialog back). fileName holds the
// preselected name and receives the chosen one. FALSE when the user cancelled.
BOOL PromptForFileName(std::string& fileName, const char* title, BOOL bOpenFileDialog);

// Tells the user that something went wrong, in a message box and as one line on standard
// error (for a program started from a terminal).
void ReportFailure(const std::string& text);
