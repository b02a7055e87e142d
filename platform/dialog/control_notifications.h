// Sends the controls' notifications to a window's message map: a button's click as BN_CLICKED,
// an edit's text change as EN_CHANGE and Enter in an edit as EN_ENTER.
#pragma once

#include <vector>

#include "platform/dialog/dialog_builder.h"

class CCmdTarget;

// Connects every control of a window to target's message map for as long as the control lives.
// An edit's Enter that the map does not bind goes on to the window as before (a dialog presses
// its default button).
void SendControlNotifications(CCmdTarget& target, const std::vector<DialogControl>& controls);
