// Icons 128 (the program's) and 129 (a document's, present and used nowhere), each as a
// 32x32 and a 16x16 picture in 16 colours, kept in the program as Qt resources.
#include "res/icons.h"

#include "res/shell_resource_ids.h"

namespace {

constexpr IconImage kProgramIcon[] = {
    {32, RAVUNE_PROGRAM_ICON_32},
    {16, ":/icons/icon128_16.xpm"},
};

constexpr IconImage kDocumentIcon[] = {
    {32, ":/icons/icon129_32.xpm"},
    {16, ":/icons/icon129_16.xpm"},
};

constexpr IconResource kIcons[] = {
    {IDR_MAINFRAME, kProgramIcon},
    {IDR_RAVUNETYPE, kDocumentIcon},
};

}  // namespace

const std::span<const IconResource> kRavuneIcons = kIcons;
