// Dialog templates as data: the dialog's size, font and frame, and its controls in template
// order. Qt-free, so the resource library holds templates without linking the widget toolkit.
#pragma once

#include <cstddef>

#include "platform/dialog/framework_types.h"

enum class DialogItemKind {
    DefPushButton,  // the dialog's default button (Enter presses it)
    PushButton,
    LeftText,      // a static label, left-aligned
    CenteredText,  // a static label, centred
    Edit,
    GroupBox,
    AutoCheckBox,  // a check box that ticks and clears itself when clicked
    Icon,          // text names the icon file or Qt resource path
};

// Item styles, combined with |.
enum DialogItemStyle : unsigned {
    kItemTabStop = 1u << 0,
    kItemBorder = 1u << 1,
    kItemAutoHScroll = 1u << 2,  // an edit scrolls sideways instead of stopping at its width
    kItemReadOnly = 1u << 3,
    kItemNoPrefix = 1u << 4,  // a label shows '&' as it stands
};

// Dialog frame styles, combined with |.
enum DialogFrameStyle : unsigned {
    kDialogModalFrame = 1u << 0,
    kDialogCaption = 1u << 1,
    kDialogSystemMenu = 1u << 2,  // the window menu and close box; needs kDialogCaption
};

// Position and size in dialog units: x in quarters, y in eighths of the dialog font's
// average character width and height.
struct DialogUnitRect {
    int x;
    int y;
    int width;
    int height;
};

struct DialogItem {
    DialogItemKind kind;
    int id;            // IDC_STATIC for items that no code addresses
    const char* text;  // UTF-8
    DialogUnitRect rect;
    unsigned style;  // DialogItemStyle bits
};

struct DialogTemplate {
    UINT id;
    int width;  // client area in dialog units
    int height;
    const char* caption;  // UTF-8; nullptr without kDialogCaption
    unsigned frame;       // DialogFrameStyle bits
    const char* fontName;
    int fontPointSize;
    const DialogItem* items;  // in template order, which is also the tab order
    std::size_t itemCount;
};
