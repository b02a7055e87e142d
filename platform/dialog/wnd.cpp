// CWnd: a window with controls.
#include "platform/dialog/wnd.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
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

std::string CWnd::ShowControlText(const CString& text) const { return text; }

ControlTextReading CWnd::ReadControlText(int, std::string_view shown) const {
    return {CString(shown), {}};
}

void CWnd::AttachWidget(QWidget* widget, std::vector<DialogControl> controls) {
    widget_ = widget;
    controls_ = std::move(controls);
}
