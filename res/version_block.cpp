// The version block: file and product version 1.0.0.1 and the string block "040904B0"
// (U.S. English, Unicode).
#include "res/version_block.h"

#include <iterator>

#include "res/shell_resources.h"
#include "res/version_numbers.h"

namespace {

// Builds the version data from the macros of version_numbers.h, so the numeric fields and the
// strings change together.
constexpr VersionString kStrings[] = {
    {"CompanyName", ""},
    {"FileDescription", "ravune MFC Application"},
    {"FileVersion", RAVUNE_VERSION_COMMAS},
    {"InternalName", "ravune"},
    {"LegalCopyright", "Copyright (C) the Ravune developers"},
    {"LegalTrademarks", ""},
    {"OriginalFilename", "ravune.EXE"},
    {"ProductName", "ravune Application"},
    {"ProductVersion", RAVUNE_VERSION_COMMAS},
};

}  // namespace

// The first four numbers are the file's version, the next four the product's; both come out as 1,
// 0, 0, 1.
const VersionResource kRavuneVersionBlock = {
    {RAVUNE_VERSION_MAJOR, RAVUNE_VERSION_MINOR, RAVUNE_VERSION_PATCH, RAVUNE_VERSION_BUILD},
    {RAVUNE_VERSION_MAJOR, RAVUNE_VERSION_MINOR, RAVUNE_VERSION_PATCH, RAVUNE_VERSION_BUILD},
    "040904B0",
    kStrings,
};

const char* const kRavuneVersionText = RAVUNE_VERSION_DOTTED;
