// Scripts for modal windows: a modal window runs its own event loop, so a test schedules
// what to do in it before the call that opens it.
#pragma once

#include <QString>
#include <functional>

class QWidget;

// Runs script on the next modal window that becomes active (one other than the window active
// when this is called), from inside that window's modal loop. A window the script leaves
// open is rejected afterwards, so that a failed check cannot hang the test.
void OnNextModal(std::function<void(QWidget*)> script);

// How many scheduled scripts have not run yet; cancels them, so that the next test starts
// clean. A test checks it is 0 after the call that should have opened the windows.
int CancelPendingModalScripts();

// The text of a message box, empty for any other window.
QString MessageBoxText(QWidget* window);
