// Sends the controls' notifications to a window's message map.
#include "platform/dialog/control_notifications.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/dialog/message_map.h"

namespace {

// The keys a dialog takes as a press of its default button: Return or Enter with no modifier,
// or Enter on the keypad.
bool IsDefaultButtonKey(const QKeyEvent& key) {
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
    return key.modifiers() == Qt::NoModifier ||
           (key.modifiers() == Qt::KeypadModifier && key.key() == Qt::Key_Enter);
}

// Hands an edit's Enter to the message map before the edit sees it; a bound Enter stops there,
// so it neither reaches the dialog nor presses its default button.
class EnterKeyNotifier final : public QObject {
public:
    EnterKeyNotifier(QLineEdit& edit, CCmdTarget& target, int id)
        : QObject(&edit), target_(target), id_(id) {
        edit.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress ||
            !IsDefaultButtonKey(*static_cast<QKeyEvent*>(event))) {
            return QObject::eventFilter(watched, event);
        }
        return target_.OnCmdMsg(id_, EN_ENTER) != FALSE;
    }

private:
    CCmdTarget& target_;
    int id_;
};

}  // namespace

void SendControlNotifications(CCmdTarget& target, const std::vector<DialogControl>& controls) {
    for (const DialogControl& control : controls) {
        const int id = control.id;
        if (auto* button = qobject_cast<QAbstractButton*>(control.widget)) {
            QObject::connect(button, &QAbstractButton::clicked, button,
                             [&target, id] { target.OnCmdMsg(id, BN_CLICKED); });
        } else if (auto* edit = qobject_cast<QLineEdit*>(control.widget)) {
            QObject::connect(edit, &QLineEdit::textChanged, edit,
                             [&target, id] { target.OnCmdMsg(id, EN_CHANGE); });
            new EnterKeyNotifier(*edit, target, id);
        }
    }
}
