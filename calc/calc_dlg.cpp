// CCalcDlg — the calculator dialog and its calculation run.
#include "calc/calc_dlg.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>

#include "calc/alphabet.h"
#include "calc/calc_dlg_tooltips.h"
#include "calc/calculation.h"
#include "calc/digit_table.h"
#include "calc/number_entry.h"
#include "calc/written_number.h"
#include "engine/radix_number.h"
#include "platform/dialog/data_exchange.h"
#include "platform/dialog/message_box.h"
#include "res/calc_dialog_template.h"

using namespace ravune;

namespace {

// The user may type as many characters into A and B as the largest digit count; completion
// adds ".0" to a text without a point. A result is a sign, at most that many digits and a
// point. The exchange accepts every text the dialog itself writes, so that one run never makes
// the next run, or Close, refuse the dialog's own output.
constexpr int kOperandTypingLimit = kMaxDigitLimit;
constexpr int kLongestOperandText = kMaxDigitLimit + 2;
constexpr int kLongestResultText = 1 + kMaxDigitLimit + 1;
constexpr int kLongestStatusText = 32;
constexpr BYTE kSmallestRadixField = 1;
constexpr BYTE kLargestRadixField = 255;

constexpr int kResultFields[] = {IDC_SUM, IDC_DIFFERENCE, IDC_PRODUCT, IDC_QUOTIENT};

constexpr const char* kCopyAsValues = "Copy as digit values";
constexpr const char* kCopyWithLetters = "Copy with letters";

const char* OperandName(int nID) {
    if (nID == IDC_A) return " of A";
    if (nID == IDC_B) return " of B";
    return "";
}

ContextMenuCommand CopyCommand(const char* text, std::string copied) {
    return {text, [copied = std::move(copied)] { CopyTextToClipboard(copied); }};
}

}  // namespace

// A result field's number as the run that wrote the field computed it, with the radix of that
// run. A field holds none while it shows no number of a run: before the first run that ticks
// it, and after an OVERFLOW. A run that leaves an operation unticked leaves its entry too.
struct CCalcDlg::ComputedResults {
    struct Result {
        WrittenNumber number;
        BYTE radix;
    };
    std::map<int, Result> byField;

    void Keep(int nID, const std::optional<WrittenNumber>& number, BYTE radix) {
        if (number) {
            byField[nID] = {*number, radix};
        } else {
            byField.erase(nID);
        }
    }
};

// Enter in a field the user types into runs Calculate, so that a stray Enter never closes
// the dialog and throws the typed input away. Enter elsewhere still presses Close.
// clang-format off
BEGIN_MESSAGE_MAP(CCalcDlg, CDialog)
    ON_BN_CLICKED(IDC_CALCULATE, &CCalcDlg::OnCalculate)
    ON_EN_ENTER(IDC_DIGITS, &CCalcDlg::OnCalculate)
    ON_EN_ENTER(IDC_RADIX, &CCalcDlg::OnCalculate)
    ON_EN_ENTER(IDC_A, &CCalcDlg::OnCalculate)
    ON_EN_ENTER(IDC_B, &CCalcDlg::OnCalculate)
    ON_EN_CHANGE(IDC_RADIX, &CCalcDlg::OnRadixChange)
    ON_EN_CHANGE(IDC_SUM, &CCalcDlg::OnResultChange)
    ON_EN_CHANGE(IDC_DIFFERENCE, &CCalcDlg::OnResultChange)
    ON_EN_CHANGE(IDC_PRODUCT, &CCalcDlg::OnResultChange)
    ON_EN_CHANGE(IDC_QUOTIENT, &CCalcDlg::OnResultChange)
END_MESSAGE_MAP()
// clang-format on

CCalcDlg::CCalcDlg(CWnd* pParent)
    : CDialog(kCalcDialogTemplate, pParent), computed_(std::make_unique<ComputedResults>()) {}

CCalcDlg::~CCalcDlg() = default;

void CCalcDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_A, m_strA);
    DDV_MaxChars(pDX, m_strA, kOperandTypingLimit, kLongestOperandText);
    DDX_Text(pDX, IDC_SUM, m_strSum);
    DDV_MaxChars(pDX, m_strSum, kOperandTypingLimit, kLongestResultText);
    DDX_Text(pDX, IDC_B, m_strB);
    DDV_MaxChars(pDX, m_strB, kOperandTypingLimit, kLongestOperandText);
    DDX_Check(pDX, IDC_SELECT_SUM, m_bSum);
    DDX_Check(pDX, IDC_SELECT_QUOTIENT, m_bQuotient);
    DDX_Check(pDX, IDC_SELECT_PRODUCT, m_bProduct);
    DDX_Check(pDX, IDC_SELECT_DIFFERENCE, m_bDifference);
    DDX_Text(pDX, IDC_DIGITS, m_nDigits);
    DDV_MinMaxUInt(pDX, m_nDigits, 1, kMaxDigitLimit);
    DDX_Text(pDX, IDC_QUOTIENT, m_strQuotient);
    DDV_MaxChars(pDX, m_strQuotient, kOperandTypingLimit, kLongestResultText);
    DDX_Text(pDX, IDC_PRODUCT, m_strProduct);
    DDV_MaxChars(pDX, m_strProduct, kOperandTypingLimit, kLongestResultText);
    DDX_Text(pDX, IDC_DIFFERENCE, m_strDifference);
    DDV_MaxChars(pDX, m_strDifference, kOperandTypingLimit, kLongestResultText);
    DDX_Text(pDX, IDC_RADIX, m_nRadix);
    DDV_MinMaxByte(pDX, m_nRadix, kSmallestRadixField, kLargestRadixField);
    DDX_Text(pDX, IDC_STATUS, m_strStatus);
    DDV_MaxChars(pDX, m_strStatus, kLongestStatusText);
}

std::string CCalcDlg::ShowControlText(const CString& text) const { return ToVisibleText(text); }

ControlTextReading CCalcDlg::ReadControlText(int nID, std::string_view shown) const {
    VisibleTextReading reading = BytesOfVisibleText(shown);
    if (reading.ok()) return {std::move(reading.bytes), {}};
    // A character outside the table stands for no code, so it is no digit at all: it is
    // reported the way a digit of the wrong radix is, never dropped.
    return {{},
            "The character " + EncodeUtf8(reading.badCharacter) + " at position " +
                std::to_string(*reading.badPosition + 1) + OperandName(nID) +
                " is not a digit of any radix."};
}

BOOL CCalcDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    OnRadixChange();
    OnResultChange();
    return TRUE;
}

void CCalcDlg::OnRadixChange() {
    const std::optional<UINT> typed = ReadUnsignedDecimal(GetDlgItemText(IDC_RADIX));
    std::optional<std::uint8_t> radix;
    if (typed && *typed >= kSmallestRadixField && *typed <= kLargestRadixField) {
        radix = static_cast<std::uint8_t>(*typed);
    }
    const std::string tip = OperandToolTip(radix);
    SetDlgItemToolTip(IDC_A, tip);
    SetDlgItemToolTip(IDC_B, tip);
}

void CCalcDlg::OnResultChange() {
    for (int id : kResultFields) {
        SetDlgItemToolTip(id, IsDlgItemTextCut(id)
                                  ? WholeTextToolTip(ShowControlText(GetDlgItemText(id)))
                                  : std::string());
    }
}

std::vector<ContextMenuCommand> CCalcDlg::ContextMenuCommands(int nID) const {
    if (std::find(std::begin(kResultFields), std::end(kResultFields), nID) ==
        std::end(kResultFields)) {
        return {};
    }
    // The copies come from the number, not from the field's text: from radix 252 on, a '+' or
    // a '.' in the text may be a digit.
    const auto found = computed_->byField.find(nID);
    if (found == computed_->byField.end()) return {{kCopyAsValues, {}}, {kCopyWithLetters, {}}};
    const ComputedResults::Result& result = found->second;
    std::vector<ContextMenuCommand> commands = {
        CopyCommand(kCopyAsValues, WriteNumber(result.number, Alphabet::kValues))};
    if (result.radix <= LargestRadixOf(Alphabet::kLetters)) {
        commands.push_back(
            CopyCommand(kCopyWithLetters, WriteNumber(result.number, Alphabet::kLetters)));
    }
    return commands;
}

// The exchange that starts a run. A refusal ends the run, except for the one the digit count
// is allowed: a number above the largest count becomes that count, in its field too, and the
// exchange goes on from there with what the user typed into the later fields.
BOOL CCalcDlg::ExchangeForRun() {
    if (UpdateData(TRUE)) return TRUE;
    if (GetRefusedControl() != IDC_DIGITS) return FALSE;
    const std::optional<UINT> typed = ReadUnsignedDecimal(GetDlgItemText(IDC_DIGITS));
    if (!typed || *typed <= static_cast<UINT>(kMaxDigitLimit)) return FALSE;
    m_nDigits = kMaxDigitLimit;
    SetDlgItemInt(IDC_DIGITS, m_nDigits);
    return UpdateData(TRUE);
}

void CCalcDlg::OnCalculate() {
    if (!ExchangeForRun()) return;

    // The run blocks the event loop, so the status is painted here or not at all.
    m_strStatus = kCalcStatusWorking;
    UpdateData(FALSE);
    RepaintDlgItem(IDC_STATUS);

    // Reads back what the refresh wrote; it refuses nothing the dialog wrote itself.
    const BOOL reread = UpdateData(TRUE);
    CalculationOutcome outcome;
    if (reread) {
        outcome = RunCalculation({
            .a = m_strA,
            .b = m_strB,
            .digitLimit = static_cast<std::int32_t>(m_nDigits),
            .radix = m_nRadix,
            .sum = m_bSum != FALSE,
            .difference = m_bDifference != FALSE,
            .product = m_bProduct != FALSE,
            .quotient = m_bQuotient != FALSE,
        });
    }
    const bool computed = reread && !outcome.invalidDigit;
    if (computed) {
        m_strA = outcome.a;
        m_strB = outcome.b;
        const struct {
            const std::optional<std::string>& text;
            const std::optional<WrittenNumber>& number;
            CString& field;
            int id;
        } results[] = {
            {outcome.sum, outcome.sumNumber, m_strSum, IDC_SUM},
            {outcome.difference, outcome.differenceNumber, m_strDifference, IDC_DIFFERENCE},
            {outcome.product, outcome.productNumber, m_strProduct, IDC_PRODUCT},
            {outcome.quotient, outcome.quotientNumber, m_strQuotient, IDC_QUOTIENT},
        };
        for (const auto& result : results) {
            if (!result.text) continue;  // an unticked operation leaves its field
            result.field = *result.text;
            computed_->Keep(result.id, result.number, m_nRadix);
        }
    }
    m_strStatus = kCalcStatusReady;
    UpdateData(FALSE);

    if (reread && outcome.invalidDigit) {
        AfxMessageBox(DescribeInvalidDigit(*outcome.invalidDigit, m_nRadix), MB_ICONEXCLAMATION);
        GotoDlgCtrl(outcome.invalidDigit->operand == 'A' ? IDC_A : IDC_B);
    }
}
