// Ids of the application shell's resources and of the program's own command.
#pragma once

#include "platform/dialog/framework_types.h"

inline constexpr UINT IDD_ABOUTBOX = 100;    // the About box's dialog template
inline constexpr UINT IDR_RAVUNE = 102;      // the registrar script ("REGISTRY")
inline constexpr UINT IDR_MAINFRAME = 128;   // menu, accelerators, icon and document string
inline constexpr UINT IDR_RAVUNETYPE = 129;  // the document icon, used nowhere

inline constexpr int ID_OPEN_CALCULATOR = 32771;  // the menu item "Calculate"
