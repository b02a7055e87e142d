// CWnd: a window with controls.
#include "platform/dialog/wnd.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cassert>

#include "platform/dialog/data_exchange.h"
#include "platform/dialog/typing_limit.h"

namespace {

QString ToQString(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    assert(widget_ && "UpdateData needs an open window");
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    refusedControl_ = dx.RefusedControl();
    return dx.HasFailed() ? FALSE : TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

QWidget* CWnd::GetDlgItem(int nID) const {
    if (nID == IDC_STATIC) return nullptr;
    for (const DialogControl& control : controls_) {
        if (control.id == nID) return control.widget;
    }
    return nullptr;
}

ControlTextReading CWnd::ReadDlgItemText(int nID) const {
    QWidget* control = GetDlgItem(nID);
    assert(control && "no control with this id");
    QString shown;
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        shown = edit->text();
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        shown = label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        shown = button->text();
    } else {
        assert(false && "this control holds no text");
    }
    return ReadControlText(nID, shown.toStdString());
}

CString CWnd::GetDlgItemText(int nID) const {
    ControlTextReading reading = ReadDlgItemText(nID);
    return reading.refusal.empty() ? reading.text : CString();
}

void CWnd::SetDlgItemText(int nID, const CString& text) {
    QWidget* control = GetDlgItem(nID);
    assert(control && "no control with this id");
    const QString shown = ToQString(ShowControlText(text));
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        WriteEditText(*edit, shown);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(shown);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(shown);
    } else {
        assert(false && "this control holds no text");
    }
}

void CWnd::SetDlgItemInt(int nID, UINT value) { SetDlgItemText(nID, std::to_string(value)); }

void CWnd::RepaintDlgItem(int nID) {
    QWidget* control = GetDlgItem(nID);
    assert(control && "no control with this id");
    control->repaint();
}

void CWnd::GotoDlgCtrl(int nID) {
    QWidget* control = GetDlgItem(nID);
    assert(control && "no control with this id");
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->selectAll();
}

void CWnd::SetDlgItemToolTip(int nID, const std::string& html) {
    QWidget* control = GetDlgItem(nID);
    assert(control && "no control with this id");
    control->setToolTip(ToQString(html));
}

BOOL CWnd::IsDlgItemTextCut(int nID) const {
    auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(nID));
    assert(edit && "no edit with this id");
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
