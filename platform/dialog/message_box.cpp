// The framework's message box.
#include "platform/dialog/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <cassert>

// Shows a text in a modal box and blocks until it closes. The active modal widget is preferred as
// owner, so the box belongs to an open dialog before any other active window.
int AfxMessageBox(const CString& text, UINT nType) {
    assert((nType & ~MB_ICONEXCLAMATION) == MB_OK && "unsupported message box type");
    const QMessageBox::Icon icon =
        (nType & MB_ICONEXCLAMATION) ? QMessageBox::Warning : QMessageBox::NoIcon;
    QWidget* owner = QApplication::activeModalWidget();
    if (owner == nullptr) owner = QApplication::activeWindow();
    QMessageBox box(icon, QGuiApplication::applicationDisplayName(), QString::fromStdString(text),
                    QMessageBox::Ok, owner);
    box.exec();
    return IDOK;
}
