// CDialog: a modal dialog made from a dialog template.
#include "platform/dialog/dialog.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <cassert>
#include <optional>

#include "platform/dialog/control_events.h"

namespace {

// The Qt side of a dialog: hands Esc and the window's close request to the dialog's message
// map as IDCANCEL. A dialog without a caption has no frame of the system's to draw or to drag
// it by: it draws its own modal frame, and dragging its background moves it.
class DialogWindow final : public QDialog {
public:
    DialogWindow(CCmdTarget& commands, QWidget* owner) : QDialog(owner), commands_(commands) {}

    void reject() override { commands_.OnCmdMsg(IDCANCEL, BN_CLICKED); }
    void accept() override { commands_.OnCmdMsg(IDOK, BN_CLICKED); }

protected:
    void paintEvent(QPaintEvent* event) override {
        QDialog::paintEvent(event);
        if (!isFrameless()) return;
        QPainter painter(this);
        qDrawWinPanel(&painter, rect(), palette(), false);
    }

    // A press that a control passes on (a label's, a group box's) arrives here too; only a
    // press on the dialog's own background starts a move.
    void mousePressEvent(QMouseEvent* event) override {
        if (!isFrameless() || event->button() != Qt::LeftButton ||
            childAt(event->position().toPoint()) != nullptr) {
            QDialog::mousePressEvent(event);
            return;
        }
        // The window system moves the window itself where it can (and only it can, on
        // Wayland); elsewhere the dialog follows the mouse.
        if (windowHandle() != nullptr && windowHandle()->startSystemMove()) return;
        dragOffset_ = event->globalPosition().toPoint() - pos();
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (!dragOffset_ || !(event->buttons() & Qt::LeftButton)) {
            QDialog::mouseMoveEvent(event);
            return;
        }
        move(event->globalPosition().toPoint() - *dragOffset_);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) dragOffset_.reset();
        QDialog::mouseReleaseEvent(event);
    }

private:
    bool isFrameless() const { return (windowFlags() & Qt::FramelessWindowHint) != 0; }

    CCmdTarget& commands_;
    std::optional<QPoint> dragOffset_;  // the mouse from the window's corner, while dragging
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
    ConnectControlEvents(*this, controls);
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
