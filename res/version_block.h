// The version block of the program's resource table.
#pragma once

#include "platform/shell/module_resources.h"

extern const VersionResource kRavuneVersionBlock;
