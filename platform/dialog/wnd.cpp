// CWnd: a window with controls.
#include "platform/dialog/wnd.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cassert>

#include "platform/dialog/data_exchange.h"
#include "platform/dialog/typing_limit.h"

// Moves text and values between a window's members and its controls. A control is looked up by id
// in the list that AttachWidget stores, so the widget must be attached before an exchange. Text
// read from a control passes through ReadControlText and text written to it through
// ShowControlText; a derived window overrides the two to change the coding of both directions.
// UpdateData wraps DoDataExchange and keeps which control was refused after the exchange object is
// gone.
BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    assert(widget_ && "UpdateData needs an open window");
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    refusedControl_ = dx.RefusedControl();
    return dx.HasFailed() ? FALSE : TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

QWidget* CWnd::GetDlgItem(int nID) const {
    // Static controls share this id, so it singles out none of them.
    if (nID == IDC_STATIC) return nullptr;
    for (const DialogControl& control : controls_) {
        if (control.id == nID) return control.widget;
    }
    return nullptr;
}

QWidget& CWnd::DlgItem(int nID) const {
    QWidget* control = GetDlgItem(nID);
    assert(control && "no control with this id");
    return *control;
}

// Edits, labels and buttons hold their text in the property "text".
ControlTextReading CWnd::ReadDlgItemText(int nID) const {
    // Reading by property name spares a cast for each widget class; a widget without the property
    // gives an invalid QVariant.
    const QVariant shown = DlgItem(nID).property("text");
    assert(shown.isValid() && "this control holds no text");
    return ReadControlText(nID, shown.toString().toStdString());
}

CString CWnd::GetDlgItemText(int nID) const {
    ControlTextReading reading = ReadDlgItemText(nID);
    return reading.refusal.empty() ? reading.text : CString();
}

void CWnd::SetDlgItemText(int nID, const CString& text) {
    const QString shown = QString::fromStdString(ShowControlText(text));
    if (auto* edit = qobject_cast<QLineEdit*>(&DlgItem(nID))) {
        // A plain property write would let the typing limit's validator cut the text: 12
        // characters written to an edit that holds 3 under a limit of 8 would lose 4.
        WriteEditText(*edit, shown);
    } else {
        // The write stands outside the assert, so it still happens in builds where assert expands
        // to nothing.
        [[maybe_unused]] const bool written = DlgItem(nID).setProperty("text", shown);
        assert(written && "this control holds no text");
    }
}

void CWnd::SetDlgItemInt(int nID, UINT value) { SetDlgItemText(nID, std::to_string(value)); }

void CWnd::RepaintDlgItem(int nID) { DlgItem(nID).repaint(); }

void CWnd::GotoDlgCtrl(int nID) {
    DlgItem(nID).setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(&DlgItem(nID))) edit->selectAll();
}

void CWnd::SetDlgItemToolTip(int nID, const std::string& html) {
    DlgItem(nID).setToolTip(QString::fromStdString(html));
}

BOOL CWnd::IsDlgItemTextCut(int nID) const {
    auto* edit = qobject_cast<QLineEdit*>(&DlgItem(nID));
    assert(edit && "this control is no edit");
    // The room a line edit gives its text: the style's contents rectangle, less the text
    // margins and the small margin the edit keeps on each side of the text.
    constexpr int kEditTextMargin = 2;
    QStyleOptionFrame frame;
    frame.initFrom(edit);
    frame.rect = edit->rect();
    frame.lineWidth = edit->hasFrame()
                          ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit)
                          : 0;
    const QRect contents = edit->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &frame, edit)
                               .marginsRemoved(edit->textMargins());
    // With contents 100 pixels wide the room is 96: a text 96 wide still fits, one of 97 counts as
    // cut.
    const int room = contents.width() - 2 * kEditTextMargin;
    return edit->fontMetrics().horizontalAdvance(edit->text()) > room ? TRUE : FALSE;
}

std::string CWnd::ShowControlText(const CString& text) const { return text; }

ControlTextReading CWnd::ReadControlText(int, std::string_view shown) const {
    return {CString(shown), {}};
}

std::vector<ContextMenuCommand> CWnd::ContextMenuCommands(int) const { return {}; }

void CWnd::AttachWidget(QWidget* widget, std::vector<DialogControl> controls) {
    widget_ = widget;
    controls_ = std::move(controls);
}
