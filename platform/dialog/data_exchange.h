// Dialog data exchange: the DDX_ routines copy one member to or from its control, the DDV_
// routines validate the member just exchanged. A refusal shows the framework's prompt in a
// message box, moves the focus to the refused control (selecting an edit's whole text) and
// ends the exchange: every later DDX_ and DDV_ call of the same exchange does nothing.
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

    // Notes nIDC as the last control and returns it; the control must exist.
    QWidget* PrepareCtrl(int nIDC);
    // The same for a control that must be an edit.
    QLineEdit* PrepareEditCtrl(int nIDC);

    // Shows prompt (UTF-8) in the framework's exclamation box, then fails the exchange at the
    // last control: the focus moves there, an edit's whole text is selected, and the rest of
    // the exchange is skipped.
    void Refuse(const std::string& prompt);

    BOOL HasFailed() const { return failed_ ? TRUE : FALSE; }
    int RefusedControl() const { return refusedControl_; }

private:
    bool failed_ = false;
    int refusedControl_ = 0;
};

// Loading writes the member to the control; saving reads the control's whole text into it, and
// refuses a text that the window's codec cannot read (CWnd::ReadControlText), with its prompt.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);

// Loading writes the value in unsigned decimal. Saving reads an unsigned decimal integer
// (ReadUnsignedEntry: blanks around it, an optional '+'; too large for 32 bits reads as
// 4294967295); any other text is refused with "Please enter a positive integer." and the member
// keeps its value.
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);

// The same for one byte; a text that is no such number, or whose value exceeds 255, is refused
// with "Please enter an integer between 0 and 255." and the member keeps its value.
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value);

// Loading ticks the box for 1 and clears it for 0 (other values are not supported); saving
// gives 1 for a ticked box and 0 otherwise.
void DDX_Check(CDataExchange* pDX, int nIDC, BOOL& value);

// Loading sets the last control's typing limit to nChars when it is an edit (any other control
// takes no notice); saving refuses a value longer than nChars characters with
// "Please enter no more than %1 characters.". The value stays in its member either way.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);

// As above, for an edit whose window writes longer texts into it than the user may type:
// loading sets the typing limit to nTypedChars, saving refuses only a value longer than
// nStoredChars (and names that bound in the prompt).
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nTypedChars, int nStoredChars);

// Saving refuses a value outside minVal..maxVal with "Please enter an integer between %1 and
// %2."; the value stays in its member. Loading never refuses.
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal);
