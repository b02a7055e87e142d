// The framework's standard command and string ids, the same numbers as elsewhere.
#pragma once

#include "platform/dialog/framework_types.h"

// Commands of the File menu and the application.
inline constexpr int ID_FILE_NEW = 57600;
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_FILE_CLOSE = 57602;
inline constexpr int ID_FILE_SAVE = 57603;
inline constexpr int ID_FILE_SAVE_AS = 57604;
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;

// Commands of the Edit menu, which only accelerators name here.
inline constexpr int ID_EDIT_COPY = 57634;
inline constexpr int ID_EDIT_CUT = 57635;
inline constexpr int ID_EDIT_PASTE = 57637;
inline constexpr int ID_EDIT_UNDO = 57643;

// Moving between the panes of a split view.
inline constexpr int ID_NEXT_PANE = 57680;
inline constexpr int ID_PREV_PANE = 57681;

// Strings the framework reads from the program's table.
inline constexpr UINT AFX_IDS_APP_TITLE = 57344;    // the application's name
inline constexpr UINT AFX_IDS_IDLEMESSAGE = 57345;  // the status bar's idle text
