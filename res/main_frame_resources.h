// The main window's menu bar and keys, resource 128.
#pragma once

#include "platform/shell/module_resources.h"

extern const MenuResource kMainFrameMenu;
extern const AcceleratorResource kMainFrameAccelerators;
