// The program's string table.
#pragma once

#include <span>

#include "platform/shell/module_resources.h"

extern const std::span<const StringResource> kRavuneStrings;
