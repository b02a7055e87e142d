// Dialog template 130, the calculator, and the ids of its controls.
#pragma once

#include "platform/dialog/dialog_template.h"

// Gives the calculator's template items the numbers by which code can address them; plain labels
// carry IDC_STATIC instead.
inline constexpr UINT IDD_CALC_DIALOG = 130;

inline constexpr int IDC_DIGITS = 1000;
inline constexpr int IDC_RADIX = 1001;
inline constexpr int IDC_A = 1002;
inline constexpr int IDC_B = 1003;
inline constexpr int IDC_CALCULATE = 1004;
// From here each check box comes just before the field of its result, so 1005 selects what 1006
// shows and 1011 what 1012 shows.
inline constexpr int IDC_SELECT_SUM = 1005;
inline constexpr int IDC_SUM = 1006;
inline constexpr int IDC_SELECT_DIFFERENCE = 1007;
inline constexpr int IDC_DIFFERENCE = 1008;
inline constexpr int IDC_SELECT_PRODUCT = 1009;
inline constexpr int IDC_PRODUCT = 1010;
inline constexpr int IDC_SELECT_QUOTIENT = 1011;
inline constexpr int IDC_QUOTIENT = 1012;
inline constexpr int IDC_STATUS_BOX = 1013;
inline constexpr int IDC_STATUS = 1014;

extern const DialogTemplate kCalcDialogTemplate;
