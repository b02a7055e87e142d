// The program's resource table and the shell's dialog template.
#pragma once

#include "platform/dialog/dialog_template.h"
#include "platform/shell/module_resources.h"

// Menus, accelerators, strings, icons, the version block and the registrar script, as the
// framework looks them up (AfxWinMain's HINSTANCE). The icons' pictures are Qt resources of
// the library ravune_icons, which a program that shows them links.
extern const ModuleResources kRavuneResources;

// Dialog template 100, the About box.
extern const DialogTemplate kAboutBoxTemplate;

// The path of icon 128's 32x32 picture, which the About box shows.
#define RAVUNE_PROGRAM_ICON_32 ":/icons/icon128_32.xpm"
