// Dialog data exchange.
#include "platform/dialog/data_exchange.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QWidget>
#include <cassert>
#include <limits>
#include <optional>

#include "platform/dialog/message_box.h"
#include "platform/dialog/typing_limit.h"
#include "platform/dialog/wnd.h"
#include "calc/number_entry.h"

// Copies values between a dialog's members and its controls, in the direction m_bSaveAndValidate
// gives, and checks them when saving. A DDX_ routine records its control as the last one through
// PrepareCtrl, and a DDV_ call finds its control by that id, so it must come directly after the
// DDX_ call for the same member. Refuse sets the failure flag that the DDX_ and DDV_ routines test
// first, so members later in the exchange stay untouched.
QWidget* CDataExchange::PrepareCtrl(int nIDC) {
    QWidget* control = m_pDlgWnd->GetDlgItem(nIDC);
    assert(control && "no control with this id");
    m_idLastControl = nIDC;
    return control;
}

QLineEdit* CDataExchange::PrepareEditCtrl(int nIDC) {
    auto* edit = qobject_cast<QLineEdit*>(PrepareCtrl(nIDC));
    assert(edit && "this control is no edit");
    return edit;
}

// The focus moves only after the message box has closed. An id with no control still fails the
// exchange but moves no focus.
void CDataExchange::Refuse(const std::string& prompt) {
    AfxMessageBox(prompt, MB_ICONEXCLAMATION);
    failed_ = true;
    refusedControl_ = m_idLastControl;
    if (m_pDlgWnd->GetDlgItem(m_idLastControl)) m_pDlgWnd->GotoDlgCtrl(m_idLastControl);
}

using ravune::ReadUnsignedDecimal;

namespace {

std::string IntegerRangePrompt(UINT minVal, UINT maxVal) {
    return "Please enter an integer between " + std::to_string(minVal) + " and " +
           std::to_string(maxVal) + ".";
}

// Loading writes value in unsigned decimal; saving reads the edit's number and stores it when it
// is at most largest, and otherwise refuses it with prompt and leaves value alone.
template <typename Number>
void ExchangeNumber(CDataExchange* pDX, int nIDC, Number& value, UINT largest,
                    const std::string& prompt) {
    if (pDX->HasFailed()) return;
    pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        pDX->m_pDlgWnd->SetDlgItemInt(nIDC, value);
        return;
    }
    const ControlTextReading reading = pDX->m_pDlgWnd->ReadDlgItemText(nIDC);
    // A text the codec cannot read counts as no number, so it gets the caller's prompt and not the
    // codec's own refusal.
    const std::optional<UINT> number =
        reading.refusal.empty() ? ReadUnsignedDecimal(reading.text) : std::nullopt;
    // The limit is checked at full UINT width, before the cast below narrows the number. For a
    // byte, 256 is above 255 and is refused here; the cast alone would store it as 0.
    if (!number || *number > largest) {
        pDX->Refuse(prompt);
        return;
    }
    value = static_cast<Number>(*number);
}

}  // namespace

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    if (pDX->HasFailed()) return;
    pDX->PrepareCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        pDX->m_pDlgWnd->SetDlgItemText(nIDC, value);
        return;
    }
    ControlTextReading reading = pDX->m_pDlgWnd->ReadDlgItemText(nIDC);
    if (!reading.refusal.empty()) {
        pDX->Refuse(reading.refusal);
        return;
    }
    value = std::move(reading.text);
}

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) {
    ExchangeNumber(pDX, nIDC, value, std::numeric_limits<UINT>::max(),
                   "Please enter a positive integer.");
}

void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value) {
    constexpr UINT kLargestByte = std::numeric_limits<BYTE>::max();
    ExchangeNumber(pDX, nIDC, value, kLargestByte, IntegerRangePrompt(0, kLargestByte));
}

void DDX_Check(CDataExchange* pDX, int nIDC, BOOL& value) {
    if (pDX->HasFailed()) return;
    auto* box = qobject_cast<QAbstractButton*>(pDX->PrepareCtrl(nIDC));
    assert(box && box->isCheckable() && "this control is no check box");
    if (!pDX->m_bSaveAndValidate) {
        // BOOL is an int, so a value such as 2 is neither state; the comparison below would show
        // it as cleared.
        assert((value == FALSE || value == TRUE) && "only ticked and cleared are supported");
        box->setChecked(value == TRUE);
        return;
    }
    value = box->isChecked() ? TRUE : FALSE;
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars) {
    DDV_MaxChars(pDX, value, nChars, nChars);
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nTypedChars, int nStoredChars) {
    if (pDX->HasFailed()) return;
    if (!pDX->m_bSaveAndValidate) {
        // Any control but an edit takes no notice of its limit.
        if (auto* edit = qobject_cast<QLineEdit*>(pDX->m_pDlgWnd->GetDlgItem(pDX->m_idLastControl)))
            LimitEditTyping(*edit, nTypedChars);
        return;
    }
    // DDX_Text has already stored the text by now, so a refusal does not bring back the member's
    // earlier value. The limit itself is allowed: with nStoredChars 10, ten characters pass and
    // eleven are refused.
    if (value.size() > static_cast<std::size_t>(nStoredChars)) {
        pDX->Refuse("Please enter no more than " + std::to_string(nStoredChars) + " characters.");
    }
}

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
    if (pDX->HasFailed() || !pDX->m_bSaveAndValidate) return;
    // Both bounds are inclusive: for 1 to 10, the values 1 and 10 pass while 0 and 11 are refused.
    if (value < minVal || value > maxVal) {
        pDX->Refuse(IntegerRangePrompt(minVal, maxVal));
    }
}

void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal) {
    DDV_MinMaxUInt(pDX, value, minVal, maxVal);
}
