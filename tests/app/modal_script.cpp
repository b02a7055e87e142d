// Polls the event loop for the next modal window and runs the script on it.
#include "modal_script.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <vector>

namespace {

// OnNextModal adds its timers here and CancelPendingModalScripts empties the list. The entries are
// guarded pointers because a timer that has found its window deletes itself, after which its entry
// reads as null.
std::vector<QPointer<QTimer>> pendingTimers;

}  // namespace

void OnNextModal(std::function<void(QWidget*)> script) {
    QPointer<QWidget> before = QApplication::activeModalWidget();
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    pendingTimers.emplace_back(timer);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, before, script] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == before || !modal->isVisible()) return;
        // Stopped before the script runs, since a script that opens a modal loop of its own would
        // let this timer fire again inside it.
        timer->stop();
        timer->deleteLater();
        QPointer<QWidget> window = modal;
        script(modal);
        if (window && window->isVisible()) {
            if (auto* dialog = qobject_cast<QDialog*>(window.data()))
                dialog->reject();
            else
                window->close();
        }
    });
    timer->start();
}

int CancelPendingModalScripts() {
    int pending = 0;
    for (QPointer<QTimer>& timer : pendingTimers) {
        // A timer whose script has begun is either stopped or already null, so neither kind is
        // counted as pending.
        if (timer && timer->isActive()) {
            ++pending;
            timer->stop();
            timer->deleteLater();
        }
    }
    pendingTimers.clear();
    return pending;
}

QString MessageBoxText(QWidget* window) {
    auto* box = qobject_cast<QMessageBox*>(window);
    return box ? box->text() : QString();
}
