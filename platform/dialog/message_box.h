// The framework's message box.
#pragma once

#include "platform/dialog/framework_types.h"

inline constexpr UINT MB_OK = 0x00000000;
inline constexpr UINT MB_ICONEXCLAMATION = 0x00000030;

// Shows text (UTF-8) in a modal box with an OK button, headed by the application's display
// name (QGuiApplication::applicationDisplayName), over the active modal dialog. Returns IDOK
// once it is dismissed. Only MB_OK, alone or with MB_ICONEXCLAMATION, is supported.
int AfxMessageBox(const CString& text, UINT nType = MB_OK);
