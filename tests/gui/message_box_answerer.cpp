// Answers message boxes from the test.
#include "message_box_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>

MessageBoxAnswerer::MessageBoxAnswerer() { qApp->installEventFilter(this); }

MessageBoxAnswerer::~MessageBoxAnswerer() { qApp->removeEventFilter(this); }

QList<ShownMessageBox> MessageBoxAnswerer::Take() {
    QList<ShownMessageBox> shown;
    shown.swap(shown_);
    return shown;
}

bool MessageBoxAnswerer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            shown_.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
            // The box shows before its own modal loop runs; answer from inside that loop. A
            // box without OK is closed by Esc, so a faulty box cannot hang the test. Then hand
            // the activation back to the window under the box, as a window manager does and
            // the offscreen platform does not.
            QTimer::singleShot(0, box, [box] {
                QPointer<QWidget> under =
                    box->parentWidget() ? box->parentWidget()->window() : nullptr;
                if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
                    QTest::mouseClick(ok, Qt::LeftButton);
                } else {
                    QTest::keyClick(box, Qt::Key_Escape);
                }
                if (under && under->isVisible()) under->activateWindow();
            });
        }
    }
    return QObject::eventFilter(watched, event);
}
