// Drives the calculator dialog through its widgets, as a person at the keyboard and mouse does.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <functional>
#include <string>

#include "calc/calc_dlg.h"
#include "res/calc_dialog_template.h"

// What the application's Calculate command sets before it opens the dialog.
void SetOpeningValues(CCalcDlg& dlg);

// Runs dlg with DoModal and, inside its modal loop once the window is active, script. Closes
// the dialog with Esc when the script leaves it open, so a failing check cannot hang the test.
// Returns DoModal's result.
INT_PTR RunModal(CCalcDlg& dlg, const std::function<void()>& script);

// The controls of the open dialog (null when the id has no control of that kind).
QLineEdit* EditOf(const CWnd& dlg, int id);
QAbstractButton* ButtonOf(const CWnd& dlg, int id);
QLabel* LabelOf(const CWnd& dlg, int id);

// The text an edit or label shows.
QString FieldText(const CWnd& dlg, int id);

// Replaces a field's text by typing: a click into it, Ctrl+A, then the text key by key.
void TypeInto(CWnd& dlg, int id, const QString& text);
// Replaces a field's text by pasting text from the clipboard.
void PasteInto(CWnd& dlg, int id, const QString& text);
// A left mouse click on a button or check box.
void Click(CWnd& dlg, int id);
// A key pressed on whatever control has the focus.
void PressKey(Qt::Key key);

// The id of the control that has the focus inside the dialog, 0 when none has.
int FocusedControl(const CWnd& dlg);

// A byte text as a field shows it, through the visible digit table.
QString Shown(const std::string& bytes);

// Failed comparisons of byte texts print them as the fields show them.
namespace QTest {
template <>
inline char* toString(const std::string& bytes) {
    return toString(Shown(bytes));
}
}  // namespace QTest
