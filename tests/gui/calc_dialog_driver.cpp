// Drives the calculator dialog through its widgets.
#include "calc_dialog_driver.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "calc/digit_table.h"

using namespace ravune;

void SetOpeningValues(CCalcDlg& dlg) {
    dlg.m_strA = "0.0";
    dlg.m_strB = "0.0";
    dlg.m_nDigits = 64;
    dlg.m_nRadix = 10;
    dlg.m_strStatus = kCalcStatusReady;
}

INT_PTR RunModal(CCalcDlg& dlg, const std::function<void()>& script) {
    QTimer::singleShot(0, [&dlg, &script] {
        QWidget* window = dlg.GetSafeWidget();
        if (window == nullptr) return;
        if (QTest::qWaitForWindowActive(window)) script();
        if (dlg.GetSafeWidget() == window && window->isVisible()) {
            QTest::keyClick(window, Qt::Key_Escape);
        }
    });
    return dlg.DoModal();
}

QLineEdit* EditOf(const CWnd& dlg, int id) { return qobject_cast<QLineEdit*>(dlg.GetDlgItem(id)); }

QAbstractButton* ButtonOf(const CWnd& dlg, int id) {
    return qobject_cast<QAbstractButton*>(dlg.GetDlgItem(id));
}

QLabel* LabelOf(const CWnd& dlg, int id) { return qobject_cast<QLabel*>(dlg.GetDlgItem(id)); }

QString FieldText(const CWnd& dlg, int id) {
    if (QLineEdit* edit = EditOf(dlg, id)) return edit->text();
    if (QLabel* label = LabelOf(dlg, id)) return label->text();
    return QStringLiteral("<no field %1>").arg(id);
}

namespace {

QLineEdit* FocusAndSelectAll(CWnd& dlg, int id) {
    QLineEdit* edit = EditOf(dlg, id);
    Q_ASSERT(edit);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    return edit;
}

}  // namespace

void TypeInto(CWnd& dlg, int id, const QString& text) {
    QLineEdit* edit = FocusAndSelectAll(dlg, id);
    if (text.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Delete);
        return;
    }
    // QTest::keyClicks passes each character through Latin-1, so every character is sent as
    // its own key event carrying its text, which is what a keyboard layout or input method
    // delivers for a character that has no key.
    for (QChar c : text) {
        const Qt::Key key = c.unicode() < 0x80 && c.isLetterOrNumber()
                                ? static_cast<Qt::Key>(c.toUpper().unicode())
                                : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, edit, key, QString(c), Qt::NoModifier);
    }
}

void PasteInto(CWnd& dlg, int id, const QString& text) {
    QLineEdit* edit = FocusAndSelectAll(dlg, id);
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

void Click(CWnd& dlg, int id) {
    QAbstractButton* button = ButtonOf(dlg, id);
    Q_ASSERT(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

void PressKey(Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    Q_ASSERT(target);
    QTest::keyClick(target, key);
}

int FocusedControl(const CWnd& dlg) {
    QWidget* window = dlg.GetSafeWidget();
    if (window == nullptr || window->focusWidget() == nullptr) return 0;
    for (int id : {IDOK, IDC_DIGITS, IDC_RADIX, IDC_A, IDC_B, IDC_CALCULATE, IDC_SELECT_SUM,
                   IDC_SUM, IDC_SELECT_DIFFERENCE, IDC_DIFFERENCE, IDC_SELECT_PRODUCT, IDC_PRODUCT,
                   IDC_SELECT_QUOTIENT, IDC_QUOTIENT, IDC_STATUS_BOX, IDC_STATUS}) {
        if (dlg.GetDlgItem(id) == window->focusWidget()) return id;
    }
    return -1;
}

QString Shown(const std::string& bytes) { return QString::fromStdString(ravune::ToVisibleText(bytes)); }
