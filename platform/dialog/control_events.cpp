// The notifications and context menus of a dialog's controls.
#include "platform/dialog/control_events.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include "platform/dialog/wnd.h"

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

void ShowEditMenu(QLineEdit& edit, const std::vector<ContextMenuCommand>& commands, QPoint where) {
    // The line edit's own menu, so that its entries and their states stay the toolkit's; it
    // deletes itself once closed, as the edit's default menu does.
    QMenu* menu = edit.createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!commands.empty()) menu->addSeparator();
    for (const ContextMenuCommand& command : commands) {
        QAction* action = menu->addAction(QString::fromStdString(command.text));
        if (command.run) {
            QObject::connect(action, &QAction::triggered, menu, command.run);
        } else {
            action->setEnabled(false);
        }
    }
    menu->popup(edit.mapToGlobal(where));
}

}  // namespace

void CopyTextToClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void ConnectControlEvents(CWnd& window, const std::vector<DialogControl>& controls) {
    for (const DialogControl& control : controls) {
        const int id = control.id;
        if (auto* button = qobject_cast<QAbstractButton*>(control.widget)) {
            QObject::connect(button, &QAbstractButton::clicked, button,
                             [&window, id] { window.OnCmdMsg(id, BN_CLICKED); });
            continue;
        }
        auto* edit = qobject_cast<QLineEdit*>(control.widget);
        if (edit == nullptr) continue;
        QObject::connect(edit, &QLineEdit::textChanged, edit,
                         [&window, id] { window.OnCmdMsg(id, EN_CHANGE); });
        new EnterKeyNotifier(*edit, window, id);
        edit->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(edit, &QWidget::customContextMenuRequested, edit,
                         [&window, edit, id](QPoint where) {
                             ShowEditMenu(*edit, window.ContextMenuCommands(id), where);
                         });
    }
}
