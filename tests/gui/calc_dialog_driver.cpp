// Drives the calculator dialog through its widgets.
#include "calc_dialog_driver.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QTest>
#include <QTimer>

#include "calc/visible_text.h"

// Plays a test's script as user input inside the dialog's modal loop. The zero timer fires only
// once exec() processes events, so the script runs while exec() blocks and the references it
// captures stay valid; if the window never becomes active, the script is skipped. The input
// helpers find a widget by object name and send it Qt Test events, so they belong inside such a
// script.
int RunModal(QDialog& dialog, const std::function<void()>& script) {
    QTimer::singleShot(0, &dialog, [&dialog, &script] {
        if (QTest::qWaitForWindowActive(&dialog)) script();
        if (dialog.isVisible()) QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    return dialog.exec();
}

QWidget* Control(const QDialog& dialog, const QString& name) {
    return dialog.findChild<QWidget*>(name);
}

QLineEdit* EditOf(const QDialog& dialog, const QString& name) {
    return dialog.findChild<QLineEdit*>(name);
}

QAbstractButton* ButtonOf(const QDialog& dialog, const QString& name) {
    return dialog.findChild<QAbstractButton*>(name);
}

QLabel* LabelOf(const QDialog& dialog, const QString& name) {
    return dialog.findChild<QLabel*>(name);
}

// An unknown name gives a marker text, so it cannot pass for an empty field.
QString FieldText(const QDialog& dialog, const QString& name) {
    if (QLineEdit* edit = EditOf(dialog, name)) return edit->text();
    if (QLabel* label = LabelOf(dialog, name)) return label->text();
    return QStringLiteral("<no field %1>").arg(name);
}

namespace {

QLineEdit* FocusAndSelectAll(QDialog& dialog, const QString& name) {
    QLineEdit* edit = EditOf(dialog, name);
    Q_ASSERT(edit);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    return edit;
}

}  // namespace

void TypeInto(QDialog& dialog, const QString& name, const QString& text) {
    QLineEdit* edit = FocusAndSelectAll(dialog, name);
    if (text.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Delete);
        return;
    }
    // QTest::keyClicks passes each character through Latin-1, so every character is sent as
    // its own key event carrying its text, which is what a keyboard layout or input method
    // delivers for a character that has no key.
    for (QChar c : text) {
        // Qt's key codes for letters are the upper-case ones: 'a' (0x61) is sent as 0x41,
        // Qt::Key_A, with the text "a". A '.' goes as Key_unknown with its text.
        const Qt::Key key = c.unicode() < 0x80 && c.isLetterOrNumber()
                                ? static_cast<Qt::Key>(c.toUpper().unicode())
                                : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, edit, key, QString(c), Qt::NoModifier);
    }
}

void PasteInto(QDialog& dialog, const QString& name, const QString& text) {
    QLineEdit* edit = FocusAndSelectAll(dialog, name);
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

void ChooseAlphabet(QDialog& dialog, const QString& item) {
    auto* alphabet = dialog.findChild<QComboBox*>(QString::fromLatin1(kAlphabet));
    Q_ASSERT(alphabet);
    alphabet->setFocus(Qt::TabFocusReason);
    // Home, then Down until the item shows; Down passes over an item that is not offered.
    QTest::keyClick(alphabet, Qt::Key_Home);
    // The count bounds the walk; if the item is never reached, the box stays where the last press
    // left it and no error is raised, so callers check the choice.
    for (int step = 0; step < alphabet->count() && alphabet->currentText() != item; ++step)
        QTest::keyClick(alphabet, Qt::Key_Down);
}

// The radix goes first because it decides whether letters are offered. The click on exact toggles
// it, so true expects an unticked box, and false leaves the box as it is.
void SetChoices(QDialog& dialog, const QString& radix, const QString& alphabet,
                const QString& resultsRadix, bool exact) {
    TypeInto(dialog, kRadix, radix);
    ChooseAlphabet(dialog, alphabet);
    TypeInto(dialog, kResultsRadix, resultsRadix);
    if (exact) Click(dialog, kExact);
}

void Click(QDialog& dialog, const QString& name) {
    QAbstractButton* button = ButtonOf(dialog, name);
    Q_ASSERT(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

void PressKey(Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    Q_ASSERT(target);
    QTest::keyClick(target, key);
}

// Asks the dialog for its own focus widget, where PressKey uses the application's.
QString FocusedControl(const QDialog& dialog) {
    QWidget* focused = dialog.focusWidget();
    return focused != nullptr ? focused->objectName() : QString();
}

QString Shown(const std::string& bytes) {
    return QString::fromStdString(ravune::ToVisibleText(bytes));
}
