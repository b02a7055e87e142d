// The context menus of a window's edits.
#include "platform/dialog/context_menu.h"

#include <QLineEdit>
#include <QMenu>

#include "platform/dialog/wnd.h"

namespace {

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

void ExtendEditContextMenus(CWnd& window, const std::vector<DialogControl>& controls) {
    for (const DialogControl& control : controls) {
        auto* edit = qobject_cast<QLineEdit*>(control.widget);
        if (edit == nullptr) continue;
        edit->setContextMenuPolicy(Qt::CustomContextMenu);
        const int id = control.id;
        QObject::connect(edit, &QWidget::customContextMenuRequested, edit,
                         [&window, edit, id](QPoint where) {
                             ShowEditMenu(*edit, window.ContextMenuCommands(id), where);
                         });
    }
}
