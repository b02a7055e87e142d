// CDialog: a modal dialog made from a dialog template.
#include "platform/dialog/dialog.h"

#include <qdrawutil.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QPainter>
#include <cassert>

#include "platform/dialog/dialog_builder.h"

namespace {

// The Qt side of a dialog: hands Esc and the window's close request to the dialog's message
// map as IDCANCEL, and draws the modal frame of a dialog without a caption, whose window the
// system leaves bare.
class DialogWindow final : public QDialog {
public:
    DialogWindow(CCmdTarget& commands, QWidget* owner) : QDialog(owner), commands_(commands) {}

    void reject() override { commands_.OnCmdMsg(IDCANCEL, BN_CLICKED); }
    void accept() override { commands_.OnCmdMsg(IDOK, BN_CLICKED); }

protected:
    void paintEvent(QPaintEvent* event) override {
        QDialog::paintEvent(event);
        if (!(windowFlags() & Qt::FramelessWindowHint)) return;
        QPainter painter(this);
        qDrawWinPanel(&painter, rect(), palette(), false);
    }

private:
    CCmdTarget& commands_;
};

QWidget* ApplicationMainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(widget) && widget->isVisible()) return widget;
    }
    return nullptr;
}

}  // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()
// clang-format on

CDialog::CDialog(const DialogTemplate& dialogTemplate, CWnd* pParentWnd)
    : template_(dialogTemplate), parentWnd_(pParentWnd) {}

CDialog::~CDialog() = default;

INT_PTR CDialog::DoModal() {
    assert(!window_ && "the dialog is already open");
    QWidget* owner = parentWnd_ ? parentWnd_->GetSafeWidget() : ApplicationMainWindow();
    window_ = std::make_unique<DialogWindow>(*this, owner);
    std::vector<DialogControl> controls = BuildDialogControls(*window_, template_);
    for (const DialogControl& control : controls) {
        if (auto* button = qobject_cast<QAbstractButton*>(control.widget)) {
            const int id = control.id;
            QObject::connect(button, &QAbstractButton::clicked, window_.get(),
                             [this, id] { OnCmdMsg(id, BN_CLICKED); });
        }
    }
    AttachWidget(window_.get(), std::move(controls));

    if (OnInitDialog()) FocusFirstTabStop();
    const int result = window_->exec();

    AttachWidget(nullptr, {});
    window_.reset();
    return result;
}

void CDialog::EndDialog(int nResult) {
    assert(window_ && "EndDialog needs an open dialog");
    window_->done(nResult);
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::FocusFirstTabStop() {
    for (const DialogControl& control : Controls()) {
        if (control.tabStop && control.widget->isEnabled()) {
            control.widget->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}
