// The calculator's choices of alphabet, results radix and exact mode, and what a screen reader
// is told: the status line as it changes, and why a result is OVERFLOW.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QComboBox>
#include <QStandardItemModel>
#include <QTest>

#include "calc_dialog_driver.h"
#include "dialog_test_case.h"

namespace {

// The accessible name changes of the status line, as a screen reader is told them.
QStringList* announced = nullptr;

// The handler is a plain function pointer with no room for context, so it reaches the test's list
// through announced; while that is null, events are dropped. An event may carry no object, hence
// the check before its name is read.
void recordStatusChange(QAccessibleEvent* event) {
    if (announced && event->type() == QAccessible::NameChanged && event->object() &&
        event->object()->objectName() == QLatin1String(kStatus))
        *announced
            << QAccessible::queryAccessibleInterface(event->object())->text(QAccessible::Name);
}

QComboBox* AlphabetOf(const QDialog& dlg) { return dlg.findChild<QComboBox*>(kAlphabet); }

// Needs a combo box whose model is a QStandardItemModel. An item that is absent gives row -1 and
// counts as not offered, before the model is asked for it.
bool IsOffered(const QDialog& dlg, const QString& item) {
    auto* model = qobject_cast<QStandardItemModel*>(AlphabetOf(dlg)->model());
    const int row = AlphabetOf(dlg)->findText(item);
    return row >= 0 && model->item(row)->isEnabled();
}

}  // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class CalcDialogChoicesTest : public DialogTestCase {
    Q_OBJECT

private slots:
    void theStatusLineIsAnnouncedAsItChanges();
    void anOverflowKeepsItsReasonAsItsDescription();
    void aCutRepeatingPartSaysWhichCountWritesItWhole();
    void lettersStopAtRadix36_data();
    void lettersStopAtRadix36();
    void resultsRadixOutsideTheRangeIsRefused_data();
    void resultsRadixOutsideTheRangeIsRefused();
};

void CalcDialogChoicesTest::theStatusLineIsAnnouncedAsItChanges() {
    QStringList heard;
    announced = &heard;
    // As a screen reader's bridge does when one listens; without one, no event is sent.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    // Installed before the dialog exists, so an announcement made while it is built or typed into
    // would also land in the list and fail the final comparison.
    const QAccessible::UpdateHandler previous =
        QAccessible::installUpdateHandler(recordStatusChange);
    ravune::CalculatorDialog dlg;
    RunModal(dlg, [&] {
        TypeInto(dlg, kDigits, QStringLiteral("8"));
        TypeInto(dlg, kA, QStringLiteral("1.23456789"));
        Click(dlg, kCalculate);
        // 1.23456789 has nine digits, eight of them after the point, so a cut at a count of 8
        // shows that the digit before the point is counted too.
        QCOMPARE(
            QAccessible::queryAccessibleInterface(LabelOf(dlg, kStatus))->text(QAccessible::Name),
            QStringLiteral("A cut to 8 digits"));
        Click(dlg, kCalculate);  // the same words again: nothing new to tell
        TypeInto(dlg, kA, QStringLiteral("1"));
        Click(dlg, kCalculate);
    });
    // The undoing comes before the comparison because a failing QCOMPARE returns at once, which
    // would leave the handler installed and announced pointing at a dead local. A failure inside
    // the script only leaves the lambda, so these lines still run.
    QAccessible::installUpdateHandler(previous);
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    announced = nullptr;
    // Three runs give two entries each: the wait text, then the outcome. The second run ends in
    // the same words as the first and is still heard in full, since the wait text stood in
    // between. Typing adds no entry.
    QCOMPARE(heard, (QStringList{"Wait Please ...", "A cut to 8 digits", "Wait Please ...",
                                 "A cut to 8 digits", "Wait Please ...", "Press To Calculate"}));
}

void CalcDialogChoicesTest::anOverflowKeepsItsReasonAsItsDescription() {
    ravune::CalculatorDialog dlg;
    RunModal(dlg, [&] {
        TypeInto(dlg, kA, QStringLiteral("99"));
        TypeInto(dlg, kB, QStringLiteral("0"));
        Click(dlg, kSelectSum);
        Click(dlg, kSelectQuotient);
        Click(dlg, kCalculate);
        QCOMPARE(FieldText(dlg, kQuotient), QStringLiteral("OVERFLOW"));
        // Kept for the whole script: the last check asks this same interface again after the
        // second run, so it sees the reason go from the live field.
        QAccessibleInterface* quotient =
            QAccessible::queryAccessibleInterface(Control(dlg, kQuotient));
        QCOMPARE(quotient->text(QAccessible::Description), EditOf(dlg, kQuotient)->toolTip());
        QCOMPARE(quotient->text(QAccessible::Description), QStringLiteral("A/B: division by zero"));
        // 99+0 fits although 99/0 does not: one failing result neither blanks the others nor lends
        // them its reason.
        QCOMPARE(FieldText(dlg, kSum), QStringLiteral("+99.0"));
        QCOMPARE(QAccessible::queryAccessibleInterface(Control(dlg, kSum))
                     ->text(QAccessible::Description),
                 QString());
        // A run that fits takes the reason away.
        TypeInto(dlg, kB, QStringLiteral("9"));
        Click(dlg, kCalculate);
        QCOMPARE(quotient->text(QAccessible::Description), QString());
    });
}

// 1/97 in radix 10 repeats with a period of 96 digits, longer than the dialog's initial digit
// count, so the first run cuts it. The second run uses exactly 96, the smallest count the note
// promises to be enough.
void CalcDialogChoicesTest::aCutRepeatingPartSaysWhichCountWritesItWhole() {
    ravune::CalculatorDialog dlg;
    RunModal(dlg, [&] {
        Click(dlg, kExact);
        TypeInto(dlg, kA, QStringLiteral("1"));
        TypeInto(dlg, kB, QStringLiteral("97"));
        Click(dlg, kSelectQuotient);
        Click(dlg, kCalculate);
        QVERIFY(FieldText(dlg, kQuotient).endsWith(QStringLiteral("...")));
        const QString note = QStringLiteral(
            "the repeating part of A/B has 96 digits; a digit count of 96 or more writes it "
            "whole");
        QCOMPARE(QAccessible::queryAccessibleInterface(Control(dlg, kQuotient))
                     ->text(QAccessible::Description),
                 note);
        // The description must equal the note, while the tooltip need only contain it and may say
        // more.
        QVERIFY(EditOf(dlg, kQuotient)->toolTip().contains(note));
        // Written whole, the part needs no note.
        TypeInto(dlg, kDigits, QStringLiteral("96"));
        Click(dlg, kCalculate);
        // The closing bracket ends a repeating part written in full, where the cut one ended in
        // dots.
        QVERIFY(FieldText(dlg, kQuotient).endsWith(QStringLiteral(")")));
        QVERIFY(!EditOf(dlg, kQuotient)->toolTip().contains(QStringLiteral("repeating part")));
    });
}

// Letters write up to radix 36. Above, they are offered no more (the item says why), and a
// choice of letters falls back to digit values, which the status says.
void CalcDialogChoicesTest::lettersStopAtRadix36_data() {
    QTest::addColumn<QString>("radix");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QString>("alphabet");  // after letters were chosen
    QTest::addColumn<QString>("status");
    // Ten digits and 26 letters make 36, so Z is the last digit here and 37 in the next row is the
    // first radix refused.
    QTest::newRow("radix 36, letters Z") << "36" << true << "letters"
                                         << "Press To Calculate";
    QTest::newRow("radix 37") << "37" << false << "digit values"
                              << "Digit values: letters stop at radix 36";
    QTest::newRow("radix 255") << "255" << false << "digit values"
                               << "Digit values: letters stop at radix 36";
    QTest::newRow("no radix: nothing to stop at") << "" << true << "letters"
                                                  << "Press To Calculate";
}

void CalcDialogChoicesTest::lettersStopAtRadix36() {
    QFETCH(QString, radix);
    QFETCH(bool, offered);
    QFETCH(QString, alphabet);
    QFETCH(QString, status);
    ravune::CalculatorDialog dlg;
    RunModal(dlg, [&] {
        // Letters are chosen at 16, where they are offered, so that the row's radix meets a choice
        // already made and has to keep it or replace it.
        TypeInto(dlg, kRadix, QStringLiteral("16"));
        ChooseAlphabet(dlg, QStringLiteral("letters"));
        TypeInto(dlg, kRadix, radix);
        QCOMPARE(IsOffered(dlg, QStringLiteral("letters")), offered);
        QCOMPARE(AlphabetOf(dlg)->currentText(), alphabet);
        QCOMPARE(FieldText(dlg, kStatus), status);
        // Row 1 of the list is the letters item; its tooltip must carry the reason exactly when
        // the item is disabled.
        const QString why = AlphabetOf(dlg)->itemData(1, Qt::ToolTipRole).toString();
        QCOMPARE(why.contains(QStringLiteral("up to radix 36 only")), !offered);
        // What is not offered cannot be chosen from the keyboard either.
        ChooseAlphabet(dlg, QStringLiteral("letters"));
        // For 37 and 255 the walk never meets letters, uses up its steps and has to end on digit
        // values.
        QCOMPARE(AlphabetOf(dlg)->currentText(), offered ? QStringLiteral("letters") : alphabet);
        // Back at a radix letters write, they are offered again; the choice stays.
        TypeInto(dlg, kRadix, QStringLiteral("20"));
        QVERIFY(IsOffered(dlg, QStringLiteral("letters")));
        // Offering letters again does not select them: after 37, going to 20 leaves digit values
        // chosen.
        QCOMPARE(AlphabetOf(dlg)->currentText(), alphabet);
    });
}

void CalcDialogChoicesTest::resultsRadixOutsideTheRangeIsRefused_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("prompt");  // empty: accepted
    const QString range = QStringLiteral("Please enter an integer between 2 and 255.");
    QTest::newRow("empty: the operands' radix") << "" << QString();
    QTest::newRow("2") << "2" << QString();
    // Spaces around the number and a plus sign are accepted, and 255 is the upper end; 256 below
    // is the first value past it.
    QTest::newRow("' +255 '") << " +255 " << QString();
    QTest::newRow("1") << "1" << range;
    QTest::newRow("0") << "0" << range;
    QTest::newRow("256") << "256" << range;
    QTest::newRow("x") << "x" << range;
}

// Both buttons must check the field, so each row runs twice, with a new dialog for each press.
void CalcDialogChoicesTest::resultsRadixOutsideTheRangeIsRefused() {
    QFETCH(QString, typed);
    QFETCH(QString, prompt);
    for (const char* press : {kCalculate, kClose}) {
        ravune::CalculatorDialog dlg;
        const int result = RunModal(dlg, [&] {
            Click(dlg, kSelectSum);
            TypeInto(dlg, kResultsRadix, typed);
            Click(dlg, press);
            // After an accepted Calculate the dialog is still open and RunModal ends it with Esc;
            // an accepted Close has already ended it.
            if (prompt.isEmpty()) return;
            checkOneBox(prompt);
            QVERIFY(dlg.isVisible());
            QCOMPARE(FocusedControl(dlg), QString(kResultsRadix));
            // The refused text stays in the field, wholly selected, so the next typing replaces
            // it.
            QCOMPARE(EditOf(dlg, kResultsRadix)->selectedText(), typed);
            QCOMPARE(FieldText(dlg, kSum), QString());  // the run stopped before computing
        });
        // Compares pointers, which works because press was copied from kClose itself. Only Close
        // has a telling result: Accepted when the radix passes, Rejected when the refusal keeps
        // the dialog open until RunModal's Esc.
        if (press == kClose)
            QCOMPARE(result, prompt.isEmpty() ? int{QDialog::Accepted} : int{QDialog::Rejected});
    }
}

QTEST_MAIN(CalcDialogChoicesTest)
#include "calc_dialog_choices_test.moc"
