// CCalcDlg — the calculator dialog: operands A and B, the digit count, the radix, the four
// operations to tick and their result fields. Each press of Calculate, and each Enter in a
// field the user types into, is one calculation run.
//
// The opener sets the opening values and runs it:
//     CCalcDlg dlg(nullptr);
//     dlg.m_strA = "0.0"; dlg.m_strB = "0.0";
//     dlg.m_nDigits = 64; dlg.m_nRadix = 10;
//     dlg.m_strStatus = kCalcStatusReady;
//     dlg.DoModal();
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog/dialog.h"

// The status line while the dialog waits, and while a run works.
inline constexpr const char* kCalcStatusReady = "Press To Calculate";
inline constexpr const char* kCalcStatusWorking = "Wait Please ...";

class CCalcDlg : public CDialog {
public:
    // The dialog on its template, owned by pParent (which may be nullptr); every member empty,
    // zero or cleared.
    explicit CCalcDlg(CWnd* pParent = nullptr);
    ~CCalcDlg() override;

    // The dialog's data, in the order of the exchange. Texts are byte strings (CString); the
    // fields show each byte through the visible digit table.
    CString m_strA;
    CString m_strSum;
    CString m_strB;
    BOOL m_bSum = FALSE;
    BOOL m_bQuotient = FALSE;
    BOOL m_bProduct = FALSE;
    BOOL m_bDifference = FALSE;
    UINT m_nDigits = 0;
    CString m_strQuotient;
    CString m_strProduct;
    CString m_strDifference;
    BYTE m_nRadix = 0;
    CString m_strStatus;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Loads the members and gives the fields their tooltips.
    BOOL OnInitDialog() override;

    // One calculation run: exchanges the fields, shows kCalcStatusWorking, computes every
    // ticked operation and writes its result (or "OVERFLOW") into its field. A refused field
    // ends the run before anything changes; a digit count typed above 1024 becomes 1024.
    void OnCalculate();
    // The tooltips of A and B list the digits of the radix the radix field holds now.
    void OnRadixChange();
    // A result field too narrow for its text shows the whole text as its tooltip.
    void OnResultChange();

    DECLARE_MESSAGE_MAP()

private:
    struct ComputedResults;

    std::string ShowControlText(const CString& text) const override;
    ControlTextReading ReadControlText(int nID, std::string_view shown) const override;
    // A result field's menu copies its number in the values alphabet, and in letters when the
    // radix it was computed in has no digit past Z; both are greyed out while the field shows
    // no number of a run.
    std::vector<ContextMenuCommand> ContextMenuCommands(int nID) const override;

    BOOL ExchangeForRun();

    // The numbers of the results on show, as the runs that wrote them computed them.
    std::unique_ptr<ComputedResults> computed_;
};
