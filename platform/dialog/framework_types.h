// The plain types and constants the framework layer speaks in.
#pragma once

#include <cstdint>
#include <string>

using BOOL = int;  // 32-bit truth value: FALSE or TRUE, as the dialog members hold them
using UINT = std::uint32_t;
using BYTE = std::uint8_t;
using INT_PTR = std::intptr_t;

inline constexpr BOOL FALSE = 0;
inline constexpr BOOL TRUE = 1;

// Command ids of the dialog's own buttons and its end codes.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
// The id of a template item that no code addresses (labels).
inline constexpr int IDC_STATIC = -1;

// A byte string: one char per character code 0-255. Controls show and read it through the
// owning window's text codec (CWnd::ShowControlText, CWnd::ReadControlText).
using CString = std::string;
