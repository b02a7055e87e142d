// Dialog data exchange: a DDX_ routine copies one member to or from its control, a DDV_ routine
// validates the member just exchanged. A refusal shows the framework's prompt in a message box,
// moves the focus to the refused control (selecting an edit's whole text) and ends the
// exchange: every later DDX_ and DDV_ call of the same exchange does nothing.
#pragma once

#include <string>

#include "platform/dialog/framework_types.h"

class CWnd;
class QLineEdit;
class QWidget;

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

    const BOOL m_bSaveAndValidate;  // TRUE: controls to members, validated
    CWnd* const m_pDlgWnd;
    int m_idLastControl = 0;  // the control the next DDV_ call refers to

    // Notes nIDC as the last control and returns it; the control must exist (and be an edit).
    QWidget* PrepareCtrl(int nIDC);
    QLineEdit* PrepareEditCtrl(int nIDC);

    // Shows prompt (UTF-8), then fails the exchange at the last control.
    void Refuse(const std::string& prompt);

    BOOL HasFailed() const { return failed_ ? TRUE : FALSE; }
    int RefusedControl() const { return refusedControl_; }

private:
    bool failed_ = false;
    int refusedControl_ = 0;
};

// Saving reads the control's whole text, refusing one that the window's codec cannot read
// (CWnd::ReadControlText) with its prompt.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);

// Saving reads an unsigned decimal integer (ReadUnsignedDecimal); any other text is refused with
// "Please enter a positive integer." and the member keeps its value.
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);

// The same for one byte; no such number, or one above 255, is refused with "Please enter an
// integer between 0 and 255."
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value);

// Loading supports only TRUE (ticked) and FALSE.
void DDX_Check(CDataExchange* pDX, int nIDC, BOOL& value);

// Loading sets the last control's typing limit when it is an edit; saving refuses a value
// longer than nChars characters with "Please enter no more than %1 characters."
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);

// As above, for an edit into which its window writes longer texts than the user may type:
// the typing limit is nTypedChars, and saving refuses only a value longer than nStoredChars.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nTypedChars, int nStoredChars);

// Saving refuses a value outside minVal..maxVal with "Please enter an integer between %1 and
// %2."; the value stays in its member.
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal);
