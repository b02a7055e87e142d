// The calculator dialog opening, closing and validating its fields, driven through its widgets.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>

#include "calc_dialog_driver.h"
#include "dialog_test_case.h"

namespace {

// Expected when the digits field holds text that is no number at all, such as "12x". A number of
// the wrong size gets kDigitsRange instead.
const QString kPositiveInteger = QStringLiteral("Please enter a positive integer.");
const QString kDigitsRange = QStringLiteral("Please enter an integer between 1 and 1024.");
// The radix field has two refusals. 0 is a byte but lies outside 1 to 255, so it gets this prompt,
// while 256 and -1 are no bytes and get kByteRange.
const QString kRadixRange = QStringLiteral("Please enter an integer between 1 and 255.");
const QString kByteRange = QStringLiteral("Please enter an integer between 0 and 255.");

const char* const kResultFields[] = {kSum, kDifference, kProduct, kQuotient};
// Click toggles a box, so clicking through this list ticks all four only on a dialog where they
// are still clear. The exact box is not in the list.
const char* const kTickBoxes[] = {kSelectSum, kSelectDifference, kSelectProduct, kSelectQuotient};

}  // namespace

// Each test builds its own dialog and drives it inside the function handed to RunModal, then
// checks the returned result: Accepted for a close through the Close button, Rejected for Esc. A
// QCOMPARE or QVERIFY that fails inside that function returns from the lambda only, so the checks
// after RunModal still run. A slot ending in _data supplies the rows for the slot of the same
// name, which Qt Test runs once per row.
class CalcDialogTest : public DialogTestCase {
    Q_OBJECT

private slots:
    void everyOpeningShowsTheDefaults();
    void enterRightAfterOpeningPressesClose();
    void enterAnywhereButOnAButtonCalculates_data();
    void enterAnywhereButOnAButtonCalculates();
    void enterOnFocusedCalculatePressesCalculate();
    void theKeyboardAloneRunsACalculation();
    void escapeEndsAtOnceWithoutAMessage();
    void digitsAndRadixEntry_data();
    void digitsAndRadixEntry();
    void operandTypingStopsAt1024Characters();
};

void CalcDialogTest::everyOpeningShowsTheDefaults() {
    // One pass would prove only the initial values. The second checks that a new dialog does not
    // take over what the first pass typed, ticked and calculated.
    for (int opening = 1; opening <= 2; ++opening) {
        ravune::CalculatorDialog dlg;
        RunModal(dlg, [&] {
            QCOMPARE(FieldText(dlg, kA), QStringLiteral("0.0"));
            QCOMPARE(FieldText(dlg, kB), QStringLiteral("0.0"));
            QCOMPARE(FieldText(dlg, kDigits), QStringLiteral("64"));
            QCOMPARE(FieldText(dlg, kRadix), QStringLiteral("10"));
            QCOMPARE(dlg.findChild<QComboBox*>(kAlphabet)->currentText(),
                     QStringLiteral("digit table"));
            QCOMPARE(FieldText(dlg, kResultsRadix), QString());
            QVERIFY(!ButtonOf(dlg, kExact)->isChecked());
            QCOMPARE(FieldText(dlg, kStatus), QStringLiteral("Press To Calculate"));
            for (const char* id : kTickBoxes) QVERIFY2(!ButtonOf(dlg, id)->isChecked(), id);
            for (const char* id : kResultFields) QCOMPARE(FieldText(dlg, id), QString());
            QCOMPARE(FocusedControl(dlg), kClose);
            // Leave something behind that the next opening must not show.
            TypeInto(dlg, kA, QStringLiteral("12"));
            TypeInto(dlg, kDigits, QStringLiteral("8"));
            TypeInto(dlg, kRadix, QStringLiteral("16"));
            for (const char* id : kTickBoxes) Click(dlg, id);
            Click(dlg, kCalculate);
            // Proves that the run really left a result behind; otherwise the second pass would
            // find the field empty for the wrong reason.
            QVERIFY(!FieldText(dlg, kSum).isEmpty());
            // Close validates the fields, so the values left behind must be acceptable ones: 8
            // digits and radix 16 are both in range.
            Click(dlg, kClose);
        });
    }
}

void CalcDialogTest::enterRightAfterOpeningPressesClose() {
    ravune::CalculatorDialog dlg;
    // Starts as true so that the test fails if the function given to RunModal never gets to the
    // key press.
    bool stillOpen = true;
    const int result = RunModal(dlg, [&] {
        PressKey(Qt::Key_Return);
        // Read straight after the key press, so a dialog that something else closes later does not
        // count as closed by Enter.
        stillOpen = dlg.isVisible();
    });
    QVERIFY(!stillOpen);
    QCOMPARE(result, int{QDialog::Accepted});
}

// Enter runs Calculate wherever it is pressed but on a button, on what the fields hold at that
// moment, the field just typed into included, and never closes the dialog: a stray Enter would
// throw the typed input away. The focus stays where it was, and a check box keeps its tick.
void CalcDialogTest::enterAnywhereButOnAButtonCalculates_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");  // into the control first, when it is a field
    QTest::addColumn<QString>("sum");    // of A 5 and B 7 in radix 10 at 64 digits, but for the row

    // 5 + 7 = 12 needs more than the one digit allowed, so OVERFLOW shows that the run used the 1
    // just typed and not the default 64.
    QTest::newRow("digits 1: 12 does not fit") << kDigits << "1"
                                               << "OVERFLOW";
    // Twelve is 1*8 + 4, hence 14 in radix 8. Both operands are valid octal digits, so changing
    // the radix leaves their values alone.
    QTest::newRow("radix 8: 5 + 7 is 14") << kRadix << "8"
                                          << "+14.0";
    QTest::newRow("A 9") << kA << "9"
                         << "+16.0";
    QTest::newRow("B 1") << kB << "1"
                         << "+6.0";
    // Twelve is 8 + 4, hence 1100. Only the result changes radix; A and B are still read in radix
    // 10.
    QTest::newRow("results radix 2") << kResultsRadix << "2"
                                     << "+1100";
    // From here on nothing is typed, so the sum stays 5 + 7 and the rows differ only in which
    // control has the focus when Enter is pressed.
    QTest::newRow("check box A+B") << kSelectSum << ""
                                   << "+12.0";
    QTest::newRow("check box A-B") << kSelectDifference << ""
                                   << "+12.0";
    QTest::newRow("check box A*B") << kSelectProduct << ""
                                   << "+12.0";
    QTest::newRow("check box A/B") << kSelectQuotient << ""
                                   << "+12.0";
    QTest::newRow("check box exact") << kExact << ""
                                     << "+12.0";
    QTest::newRow("the alphabet") << kAlphabet << ""
                                  << "+12.0";
    QTest::newRow("read-only result edit") << kQuotient << ""
                                           << "+12.0";
}

void CalcDialogTest::enterAnywhereButOnAButtonCalculates() {
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(QString, sum);
    ravune::CalculatorDialog dlg;
    const int result = RunModal(dlg, [&] {
        TypeInto(dlg, kA, QStringLiteral("5"));
        TypeInto(dlg, kB, QStringLiteral("7"));
        for (const char* box : kTickBoxes) Click(dlg, box);
        if (!typed.isEmpty()) TypeInto(dlg, control, typed);
        // Taken after the clicks and before Enter, so that a box toggled by the key press shows up
        // as a difference.
        QList<bool> ticks;
        for (QAbstractButton* box : dlg.findChildren<QCheckBox*>()) ticks << box->isChecked();
        // The typing above may have left the focus on another control, and rows without typed text
        // have not touched theirs yet.
        Control(dlg, control)->setFocus(Qt::TabFocusReason);
        QCOMPARE(FocusedControl(dlg), control);
        PressKey(Qt::Key_Return);
        QVERIFY2(dlg.isVisible(), "Enter closed the dialog");
        QCOMPARE(FieldText(dlg, kSum), sum);
        // A run rewrites the operands with a fraction part, so a typed 9 in A reads 9.0
        // afterwards. The digits, radix and results radix fields keep the text as typed.
        if (!typed.isEmpty())
            QCOMPARE(FieldText(dlg, control),
                     control == kA || control == kB ? typed + ".0" : typed);
        QCOMPARE(FocusedControl(dlg), control);
        QList<bool> after;
        for (QAbstractButton* box : dlg.findChildren<QCheckBox*>()) after << box->isChecked();
        QCOMPARE(after, ticks);
        // The keypad's Enter is the same key.
        TypeInto(dlg, kA, QStringLiteral("3"));
        Control(dlg, control)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Control(dlg, control), Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY2(dlg.isVisible(), "keypad Enter closed the dialog");
        QCOMPARE(FieldText(dlg, kA), QStringLiteral("3.0"));
    });
    QCOMPARE(result, int{QDialog::Rejected});  // closed by the driver's Esc, not by Enter
    QVERIFY(answerer_.Take().isEmpty());
}

void CalcDialogTest::enterOnFocusedCalculatePressesCalculate() {
    ravune::CalculatorDialog dlg;
    const int result = RunModal(dlg, [&] {
        TypeInto(dlg, kA, QStringLiteral("12"));
        Click(dlg, kSelectSum);
        Control(dlg, kCalculate)->setFocus(Qt::TabFocusReason);
        PressKey(Qt::Key_Return);
        QVERIFY2(dlg.isVisible(), "Enter on Calculate closed the dialog");
        // B still holds its default 0.0, so the sum is A itself.
        QCOMPARE(FieldText(dlg, kSum), QStringLiteral("+12.0"));
        QCOMPARE(FieldText(dlg, kA), QStringLiteral("12.0"));
        // Enter on the focused Close closes.
        Control(dlg, kClose)->setFocus(Qt::TabFocusReason);
        PressKey(Qt::Key_Return);
    });
    QCOMPARE(result, int{QDialog::Accepted});
}

// Tab and Shift+Tab reach every control, Space ticks a box, Enter calculates, Esc ends.
void CalcDialogTest::theKeyboardAloneRunsACalculation() {
    ravune::CalculatorDialog dlg;
    const int result = RunModal(dlg, [&] {
        // The focused widget is looked up again at each press, because Tab moves the focus between
        // presses.
        const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        };
        // past digits, radix, alphabet, results radix and exact to A
        for (int i = 0; i < 6; ++i) press(Qt::Key_Tab);
        QCOMPARE(FocusedControl(dlg), QString(kA));
        // Nothing clears the default 0.0 first. The expected sum of 12 holds only if the typed
        // digit replaces that text, as it does when Tab selects a field's content.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
        press(Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
        // Two steps from B: Calculate, then the A+B box. The Shift+Tab below goes back over the
        // second one.
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        QCOMPARE(FocusedControl(dlg), QString(kSelectSum));
        press(Qt::Key_Space);
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(FocusedControl(dlg), QString(kCalculate));
        press(Qt::Key_Return);
        QCOMPARE(FieldText(dlg, kSum), QStringLiteral("+12.0"));
        QVERIFY(dlg.isVisible());
        press(Qt::Key_Escape);
    });
    QCOMPARE(result, int{QDialog::Rejected});
}

void CalcDialogTest::escapeEndsAtOnceWithoutAMessage() {
    ravune::CalculatorDialog dlg;
    const int result = RunModal(dlg, [&] {
        // An invalid digit count makes the difference between the two ways out visible: Close
        // checks it and refuses, Esc must leave without checking.
        TypeInto(dlg, kDigits, QStringLiteral("0"));
        TypeInto(dlg, kA, QStringLiteral("99"));
        Click(dlg, kClose);  // refused: the dialog stays open
        // The refusal's message is dealt with here, so the check for an empty answerer at the end
        // speaks for Esc alone.
        checkOneBox(kDigitsRange);
        QVERIFY(dlg.isVisible());
        PressKey(Qt::Key_Escape);
    });
    QCOMPARE(result, int{QDialog::Rejected});
    QVERIFY(answerer_.Take().isEmpty());
}

// Close checks the fields without the digit count's clamping that Calculate adds, so these rows
// see the checks alone. The reading of the number itself is the shared one (ReadUnsignedDecimal),
// checked row by row in its own test; here one accepted and one refused reading of each field
// stand for it.
void CalcDialogTest::digitsAndRadixEntry_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("prompt");  // empty: accepted

    QTest::newRow("digits 1024, the largest") << kDigits << "1024" << QString();
    QTest::newRow("digits ' +12 ', blanks and a plus") << kDigits << " +12 " << QString();
    QTest::newRow("digits 0 out of range") << kDigits << "0" << kDigitsRange;
    QTest::newRow("digits 1025 out of range") << kDigits << "1025" << kDigitsRange;
    // Larger than 32 bits can hold, yet still a number, so the range prompt is expected and not
    // the one for unreadable text.
    QTest::newRow("digits 99999999999 out of range") << kDigits << "99999999999" << kDigitsRange;
    QTest::newRow("digits '12x' is no number") << kDigits << "12x" << kPositiveInteger;
    QTest::newRow("radix 255, the largest") << kRadix << "255" << QString();
    QTest::newRow("radix 1, accepted by the range") << kRadix << "1" << QString();
    QTest::newRow("radix 0 out of range") << kRadix << "0" << kRadixRange;
    QTest::newRow("radix 256 is no byte") << kRadix << "256" << kByteRange;
    QTest::newRow("radix '-1' is no byte") << kRadix << "-1" << kByteRange;
}

void CalcDialogTest::digitsAndRadixEntry() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, prompt);
    ravune::CalculatorDialog dlg;
    const int result = RunModal(dlg, [&] {
        TypeInto(dlg, field, typed);
        Click(dlg, kClose);
        // An accepted entry has closed the dialog already, so the checks of a refusal do not
        // apply. The result compared after RunModal covers this case.
        if (prompt.isEmpty()) return;
        checkOneBox(prompt);
        QVERIFY2(dlg.isVisible(), "a refusal closed the dialog");
        // A refusal leads back to the offending field with its whole text selected and unchanged,
        // so the next keystroke replaces it.
        QCOMPARE(FocusedControl(dlg), field);
        QCOMPARE(EditOf(dlg, field)->selectedText(), typed);
        QCOMPARE(FieldText(dlg, field), typed);
    });
    // A refused row leaves the dialog open, so it ends as Rejected and not through Close.
    QCOMPARE(result, prompt.isEmpty() ? int{QDialog::Accepted} : int{QDialog::Rejected});
}

void CalcDialogTest::operandTypingStopsAt1024Characters() {
    ravune::CalculatorDialog dlg;
    RunModal(dlg, [&] {
        // Pasting and typing are separate ways into a field, and the limit has to hold for both:
        // 2000 pasted characters are cut to 1024, and further keys add nothing.
        PasteInto(dlg, kA, QString(2000, QLatin1Char('7')));
        QCOMPARE(FieldText(dlg, kA).size(), 1024);
        QTest::keyClicks(EditOf(dlg, kA), QStringLiteral("12"));
        QCOMPARE(FieldText(dlg, kA).size(), 1024);
        TypeInto(dlg, kB, QString(1030, QLatin1Char('1')));
        QCOMPARE(FieldText(dlg, kB), QString(1024, QLatin1Char('1')));
    });
}

// Supplies a main that creates the QApplication the widgets need. The class with Q_OBJECT is
// defined in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(CalcDialogTest)
#include "calc_dialog_test.moc"
