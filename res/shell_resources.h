// The program's resource table and the shell's dialog template.
#pragma once

#include "platform/dialog/dialog_template.h"
#include "platform/shell/module_resources.h"

// Menus, accelerators, strings, icons, the version block and the registrar script, as the
// framework looks them up (AfxWinMain's HINSTANCE).
extern const ModuleResources kRavuneResources;

// Dialog template 100, the About box.
extern const DialogTemplate kAboutBoxTemplate;

// The version as text, "1.0.0.1": the version block's file version.
extern const char* const kRavuneVersionText;
