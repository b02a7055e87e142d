// Dialog template 130, the calculator: no caption and no system menu, so only Close and Esc
// end it. The status label lies across the top edge of the group box around Calculate and
// serves as its caption.
#include "res/calc_dialog_template.h"

#include <iterator>

namespace {

constexpr unsigned kInput = kItemTabStop | kItemBorder | kItemAutoHScroll;
constexpr unsigned kOutput = kInput | kItemReadOnly;

// clang-format off
constexpr DialogItem kItems[] = {
    {DialogItemKind::DefPushButton, IDOK,                  "Close",               {125, 208,  50, 14}, kItemTabStop},
    {DialogItemKind::LeftText,      IDC_STATIC,            "digits=",             { 64,  22,  21,  8}, 0},
    {DialogItemKind::Edit,          IDC_DIGITS,            "",                    { 91,  19,  40, 14}, kInput},
    {DialogItemKind::LeftText,      IDC_STATIC,            "enumeration system=", {144,  22,  67,  8}, 0},
    {DialogItemKind::Edit,          IDC_RADIX,             "",                    {215,  19,  21, 14}, kInput},
    {DialogItemKind::LeftText,      IDC_STATIC,            "A=",                  { 17,  46,  10,  8}, 0},
    {DialogItemKind::Edit,          IDC_A,                 "",                    { 71,  43, 217, 14}, kInput},
    {DialogItemKind::LeftText,      IDC_STATIC,            "B=",                  { 17,  67,  10,  8}, 0},
    {DialogItemKind::Edit,          IDC_B,                 "",                    { 71,  64, 217, 14}, kInput},
    {DialogItemKind::GroupBox,      IDC_STATUS_BOX,        "",                    {107,  89,  87, 26}, 0},
    {DialogItemKind::PushButton,    IDC_CALCULATE,         "Calculate",           {125,  97,  50, 14}, kItemTabStop},
    {DialogItemKind::AutoCheckBox,  IDC_SELECT_SUM,        "Select A+B=",         { 11, 127,  55, 10}, kItemTabStop},
    {DialogItemKind::Edit,          IDC_SUM,               "",                    { 71, 124, 217, 14}, kOutput},
    {DialogItemKind::AutoCheckBox,  IDC_SELECT_DIFFERENCE, "Select A-B=",         { 11, 147,  53, 10}, kItemTabStop},
    {DialogItemKind::Edit,          IDC_DIFFERENCE,        "",                    { 71, 144, 217, 14}, kOutput},
    {DialogItemKind::AutoCheckBox,  IDC_SELECT_PRODUCT,    "Select A*B=",         { 11, 167,  54, 10}, kItemTabStop},
    {DialogItemKind::Edit,          IDC_PRODUCT,           "",                    { 71, 164, 217, 14}, kOutput},
    {DialogItemKind::AutoCheckBox,  IDC_SELECT_QUOTIENT,   "Select A/B=",         { 11, 187,  55, 10}, kItemTabStop},
    {DialogItemKind::Edit,          IDC_QUOTIENT,          "",                    { 71, 184, 217, 14}, kOutput},
    {DialogItemKind::CenteredText,  IDC_STATUS,            "Press To Calculate",  {116,  86,  68,  8}, 0},
};
// clang-format on

}  // namespace

// The template was laid out for an 8-point Windows bitmap sans font that Linux lacks; DejaVu
// Sans at the same size is the close match every Debian desktop has (fonts-dejavu-core).
const DialogTemplate kCalcDialogTemplate = {
    IDD_CALC_DIALOG, 302, 233,    nullptr,           kDialogModalFrame,
    "DejaVu Sans",   8,   kItems, std::size(kItems),
};
