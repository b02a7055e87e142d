// The context menus of a window's edits: the standard editing entries, then the commands the
// window adds for that edit (CWnd::ContextMenuCommands).
#pragma once

#include <vector>

#include "platform/dialog/dialog_builder.h"

class CWnd;

// Gives every edit among controls its menu, asking window for the added commands each time a
// menu opens.
void ExtendEditContextMenus(CWnd& window, const std::vector<DialogControl>& controls);
