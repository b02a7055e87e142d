// What the controls of an open dialog send: a button's click as BN_CLICKED, an edit's text
// change as EN_CHANGE and Enter in an edit as EN_ENTER to the window's message map, and an
// edit's context menu with the commands the window adds (CWnd::ContextMenuCommands).
#pragma once

#include <vector>

#include "platform/dialog/dialog_builder.h"

class CWnd;

// Wires every control for as long as it lives. An edit's Enter that the map does not bind goes
// on to the window as before (a dialog presses its default button).
void ConnectControlEvents(CWnd& window, const std::vector<DialogControl>& controls);
