// Menu 128, the main window's menu bar, and accelerator table 128, the main window's keys.
#include "res/main_frame_resources.h"

#include "platform/shell/command_ids.h"
#include "res/shell_resource_ids.h"

namespace {

// Holds the main window's menu bar and keys as constant tables, wrapped at the end into two
// resources. Menu items and keys carry only command ids, so a new entry also needs a handler for
// its id.
constexpr MenuItemResource kFileMenu[] = {
    {MenuItemKind::kSeparator, nullptr, 0},
    {MenuItemKind::kCommand, "E&xit", ID_APP_EXIT},
};

// A popup has command id 0 and names its items in the fourth field; the other two entries stand on
// the bar itself and send their command at once.
constexpr MenuItemResource kMenuBar[] = {
    {MenuItemKind::kPopup, "&File", 0, kFileMenu},
    {MenuItemKind::kCommand, "Calculate", ID_OPEN_CALCULATOR},
    {MenuItemKind::kCommand, "&About ravune...", ID_APP_ABOUT},
};

// FVIRTKEY makes the entry's code name a key, not a typed character, so 'N' below is the N key.
constexpr BYTE kCtrl = FVIRTKEY | FCONTROL;
constexpr BYTE kShift = FVIRTKEY | FSHIFT;
constexpr BYTE kAlt = FVIRTKEY | FALT;

// clang-format off
constexpr AcceleratorEntry kMainKeys[] = {
    {kCtrl,    'N',       ID_FILE_NEW},
    {kCtrl,    'O',       ID_FILE_OPEN},
    {kCtrl,    'S',       ID_FILE_SAVE},
    {kCtrl,    'Z',       ID_EDIT_UNDO},
    {kCtrl,    'X',       ID_EDIT_CUT},
    {kCtrl,    'C',       ID_EDIT_COPY},
    {kCtrl,    'V',       ID_EDIT_PASTE},
    {kAlt,     VK_BACK,   ID_EDIT_UNDO},
    {kShift,   VK_DELETE, ID_EDIT_CUT},
    {kCtrl,    VK_INSERT, ID_EDIT_COPY},
    {kShift,   VK_INSERT, ID_EDIT_PASTE},
    {FVIRTKEY, VK_F6,     ID_NEXT_PANE},
    {kShift,   VK_F6,     ID_PREV_PANE},
};
// clang-format on

}  // namespace

// Menu and keys can share id 128 because each kind of resource has its own table.
const MenuResource kMainFrameMenu = {IDR_MAINFRAME, kMenuBar};
const AcceleratorResource kMainFrameAccelerators = {IDR_MAINFRAME, kMainKeys};
