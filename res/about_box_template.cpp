// Dialog template 100, the About box: the program's icon, its name and version, two lines
// of its own and OK.
#include <iterator>

#include "res/shell_resource_ids.h"
#include "res/shell_resources.h"
#include "res/version_numbers.h"

namespace {

// clang-format off
constexpr DialogItem kItems[] = {
    {DialogItemKind::Icon,          IDC_STATIC, RAVUNE_PROGRAM_ICON_32,                    {11, 17,  21, 20}, 0},
    {DialogItemKind::LeftText,      IDC_STATIC, "Ravune Version 1.0",                      {40, 10, 119,  8}, kItemNoPrefix},
    {DialogItemKind::LeftText,      IDC_STATIC, "Long numbers in any radix, 2 to 255",     {49, 25, 145,  8}, 0},
    {DialogItemKind::DefPushButton, IDOK,       "OK",                                      {85, 95,  36, 30}, kItemTabStop},
    {DialogItemKind::LeftText,      IDC_STATIC, "File version " RAVUNE_VERSION_DOTTED,     {41, 39, 108,  8}, 0},
};
// clang-format on

}  // namespace

const DialogTemplate kAboutBoxTemplate = {
    IDD_ABOUTBOX,
    207,
    132,
    "About ravune",
    kDialogModalFrame | kDialogCaption | kDialogSystemMenu,
    "MS Sans Serif",
    8,
    kItems,
    std::size(kItems),
};
