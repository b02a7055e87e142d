// The parameters a frame or view is created with, and the window styles the framework reads.
#pragma once

#include <string>

#include "platform/dialog/framework_types.h"

inline constexpr UINT WS_OVERLAPPEDWINDOW = 0x00CF0000;  // caption, frame, system menu, boxes
inline constexpr UINT FWS_ADDTOTITLE = 0x00008000;       // the document's title in the caption

// ShowWindow's commands.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOW = 5;

struct CREATESTRUCT {
    UINT style = 0;
    std::string lpszName;  // the window's title, UTF-8
};
