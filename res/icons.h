// The program's icons. Their pictures are Qt resources of the library ravune_icons, which a
// program that shows them links.
#pragma once

#include <span>

#include "platform/shell/module_resources.h"

// The path of icon 128's 32x32 picture, as the About box's template names it.
#define RAVUNE_PROGRAM_ICON_32 ":/icons/icon128_32.xpm"

extern const std::span<const IconResource> kRavuneIcons;
