// The calculator dialog opening, closing and validating its fields, driven through its widgets.
#include <QCheckBox>
#include <QTest>

#include "calc_dialog_driver.h"
#include "dialog_test_case.h"

namespace {

const QString kPositiveInteger = QStringLiteral("Please enter a positive integer.");
const QString kDigitsRange = QStringLiteral("Please enter an integer between 1 and 1024.");
const QString kRadixRange = QStringLiteral("Please enter an integer between 1 and 255.");
const QString kByteRange = QStringLiteral("Please enter an integer between 0 and 255.");

const int kResultFields[] = {IDC_SUM, IDC_DIFFERENCE, IDC_PRODUCT, IDC_QUOTIENT};
const int kTickBoxes[] = {IDC_SELECT_SUM, IDC_SELECT_DIFFERENCE, IDC_SELECT_PRODUCT,
                          IDC_SELECT_QUOTIENT};

}  // namespace

class CalcDialogTest : public DialogTestCase {
    Q_OBJECT

private slots:
    void withoutOpeningValuesTheFieldsAreEmptyAndZero();
    void everyOpeningShowsTheDefaults();
    void enterRightAfterOpeningPressesClose();
    void enterInAnEditFieldCalculates_data();
    void enterInAnEditFieldCalculates();
    void enterOnAResultOrACheckBoxPressesClose_data();
    void enterOnAResultOrACheckBoxPressesClose();
    void enterOnFocusedCalculatePressesCalculate();
    void escapeEndsAtOnceWithoutAMessage();
    void digitsAndRadixEntry_data();
    void digitsAndRadixEntry();
    void refusalLeavesEarlierMembersReadAndLaterOnesAlone();
    void operandTypingStopsAt1024Characters();
};

// What construction gives every member is what the dialog shows when nobody sets the opening
// values: no text, no tick, and 0 for the digit count and the radix.
void CalcDialogTest::withoutOpeningValuesTheFieldsAreEmptyAndZero() {
    CCalcDlg dlg(nullptr);
    QVERIFY(dlg.GetSafeWidget() == nullptr);
    RunModal(dlg, [&] {
        for (int id :
             {IDC_A, IDC_B, IDC_STATUS, IDC_SUM, IDC_DIFFERENCE, IDC_PRODUCT, IDC_QUOTIENT})
            QCOMPARE(FieldText(dlg, id), QString());
        QCOMPARE(FieldText(dlg, IDC_DIGITS), QStringLiteral("0"));
        QCOMPARE(FieldText(dlg, IDC_RADIX), QStringLiteral("0"));
        for (int id : kTickBoxes)
            QVERIFY2(!ButtonOf(dlg, id)->isChecked(), qPrintable(QString::number(id)));
    });
}

void CalcDialogTest::everyOpeningShowsTheDefaults() {
    for (int opening = 1; opening <= 2; ++opening) {
        CCalcDlg dlg(nullptr);
        SetOpeningValues(dlg);
        RunModal(dlg, [&] {
            QCOMPARE(FieldText(dlg, IDC_A), QStringLiteral("0.0"));
            QCOMPARE(FieldText(dlg, IDC_B), QStringLiteral("0.0"));
            QCOMPARE(FieldText(dlg, IDC_DIGITS), QStringLiteral("64"));
            QCOMPARE(FieldText(dlg, IDC_RADIX), QStringLiteral("10"));
            QCOMPARE(FieldText(dlg, IDC_STATUS), QStringLiteral("Press To Calculate"));
            for (int id : kTickBoxes)
                QVERIFY2(!ButtonOf(dlg, id)->isChecked(), qPrintable(QString::number(id)));
            for (int id : kResultFields) QCOMPARE(FieldText(dlg, id), QString());
            QCOMPARE(FocusedControl(dlg), IDOK);
            // Leave something behind that the next opening must not show.
            TypeInto(dlg, IDC_A, QStringLiteral("12"));
            TypeInto(dlg, IDC_DIGITS, QStringLiteral("8"));
            TypeInto(dlg, IDC_RADIX, QStringLiteral("16"));
            for (int id : kTickBoxes) Click(dlg, id);
            Click(dlg, IDC_CALCULATE);
            QVERIFY(!FieldText(dlg, IDC_SUM).isEmpty());
            Click(dlg, IDOK);
        });
        QVERIFY2(dlg.GetSafeWidget() == nullptr, "the window outlived DoModal");
    }
}

void CalcDialogTest::enterRightAfterOpeningPressesClose() {
    CCalcDlg dlg(nullptr);
    SetOpeningValues(dlg);
    bool stillOpen = true;
    const INT_PTR result = RunModal(dlg, [&] {
        PressKey(Qt::Key_Return);
        stillOpen = dlg.GetSafeWidget()->isVisible();
    });
    QVERIFY(!stillOpen);
    QCOMPARE(result, INT_PTR{IDOK});
    QCOMPARE(dlg.m_nDigits, 64u);
    QCOMPARE(uint{dlg.m_nRadix}, 10u);
    QCOMPARE(dlg.m_strA, std::string("0.0"));
}

// Enter in a field the user types into runs Calculate on what the fields hold at that moment,
// the row's field just typed into included, and the dialog stays open with the focus there.
void CalcDialogTest::enterInAnEditFieldCalculates_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sum");  // of A 5 and B 7 in radix 10 at 64 digits, but for the row

    QTest::newRow("digits 1: 12 does not fit") << IDC_DIGITS << "1"
                                               << "OVERFLOW";
    QTest::newRow("radix 8: 5 + 7 is 14") << IDC_RADIX << "8"
                                          << "+14.0";
    QTest::newRow("A 9") << IDC_A << "9"
                         << "+16.0";
    QTest::newRow("B 1") << IDC_B << "1"
                         << "+6.0";
}

void CalcDialogTest::enterInAnEditFieldCalculates() {
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, sum);
    CCalcDlg dlg(nullptr);
    SetOpeningValues(dlg);
    const INT_PTR result = RunModal(dlg, [&] {
        TypeInto(dlg, IDC_A, QStringLiteral("5"));
        TypeInto(dlg, IDC_B, QStringLiteral("7"));
        Click(dlg, IDC_SELECT_SUM);
        TypeInto(dlg, field, typed);
        PressKey(Qt::Key_Return);
        QVERIFY2(dlg.GetSafeWidget()->isVisible(), "Enter in an edit field closed the dialog");
        QCOMPARE(FieldText(dlg, IDC_SUM), sum);
        QCOMPARE(FieldText(dlg, field), field == IDC_A || field == IDC_B ? typed + ".0" : typed);
        QCOMPARE(FocusedControl(dlg), field);
        // The keypad's Enter is the same key to the dialog.
        TypeInto(dlg, IDC_A, QStringLiteral("1"));
        dlg.GetDlgItem(field)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(dlg.GetDlgItem(field), Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY2(dlg.GetSafeWidget()->isVisible(), "keypad Enter closed the dialog");
        QCOMPARE(FieldText(dlg, IDC_A), QStringLiteral("1.0"));
    });
    QCOMPARE(result, INT_PTR{IDCANCEL});  // closed by the driver's Esc, not by Enter
    QVERIFY(answerer_.Take().isEmpty());
}

void CalcDialogTest::enterOnAResultOrACheckBoxPressesClose_data() {
    QTest::addColumn<int>("field");
    QTest::newRow("read-only result edit") << IDC_QUOTIENT;
    QTest::newRow("check box A+B") << IDC_SELECT_SUM;
}

void CalcDialogTest::enterOnAResultOrACheckBoxPressesClose() {
    QFETCH(int, field);
    CCalcDlg dlg(nullptr);
    SetOpeningValues(dlg);
    int focused = 0;
    const INT_PTR result = RunModal(dlg, [&] {
        dlg.GetDlgItem(field)->setFocus(Qt::TabFocusReason);
        focused = FocusedControl(dlg);
        PressKey(Qt::Key_Return);
    });
    QCOMPARE(focused, field);
    QCOMPARE(result, INT_PTR{IDOK});
    QCOMPARE(dlg.m_bSum, FALSE);  // Enter on the check box did not tick it
}

void CalcDialogTest::enterOnFocusedCalculatePressesCalculate() {
    CCalcDlg dlg(nullptr);
    SetOpeningValues(dlg);
    const INT_PTR result = RunModal(dlg, [&] {
        TypeInto(dlg, IDC_A, QStringLiteral("12"));
        Click(dlg, IDC_SELECT_SUM);
        dlg.GetDlgItem(IDC_CALCULATE)->setFocus(Qt::TabFocusReason);
        PressKey(Qt::Key_Return);
        QVERIFY2(dlg.GetSafeWidget()->isVisible(), "Enter on Calculate closed the dialog");
        QCOMPARE(FieldText(dlg, IDC_SUM), QStringLiteral("+12.0"));
        QCOMPARE(FieldText(dlg, IDC_A), QStringLiteral("12.0"));
        // Once the focus leaves Calculate for a result field, Enter is Close's again.
        dlg.GetDlgItem(IDC_SUM)->setFocus(Qt::TabFocusReason);
        PressKey(Qt::Key_Return);
    });
    QCOMPARE(result, INT_PTR{IDOK});
}

void CalcDialogTest::escapeEndsAtOnceWithoutAMessage() {
    CCalcDlg dlg(nullptr);
    SetOpeningValues(dlg);
    const INT_PTR result = RunModal(dlg, [&] {
        TypeInto(dlg, IDC_DIGITS, QStringLiteral("0"));
        TypeInto(dlg, IDC_A, QStringLiteral("99"));
        Click(dlg, IDOK);  // refused: the dialog stays open
        checkOneBox(kDigitsRange);
        QVERIFY(dlg.GetSafeWidget()->isVisible());
        PressKey(Qt::Key_Escape);
    });
    QCOMPARE(result, INT_PTR{IDCANCEL});
    QVERIFY(answerer_.Take().isEmpty());
}

// Close (OnOK) saves and validates without the digit count's own clamping that Calculate
// adds, so these rows see the exchange alone: a number outside the range is stored and then
// refused, a text that is no number (or no byte) is refused and not stored. The reading of
// the number itself is the shared one (ReadUnsignedDecimal), checked row by row in its own test;
// here one accepted and one refused reading of each field stand for it.
void CalcDialogTest::digitsAndRadixEntry_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("prompt");  // empty: accepted
    QTest::addColumn<uint>("member");     // m_nDigits or m_nRadix afterwards

    QTest::newRow("digits 1024, the largest") << IDC_DIGITS << "1024" << QString() << 1024u;
    QTest::newRow("digits ' +12 ', blanks and a plus") << IDC_DIGITS << " +12 " << QString() << 12u;
    QTest::newRow("digits 0 stored, then out of range") << IDC_DIGITS << "0" << kDigitsRange << 0u;
    QTest::newRow("digits 1025 stored, then out of range")
        << IDC_DIGITS << "1025" << kDigitsRange << 1025u;
    QTest::newRow("digits 99999999999 stored as 4294967295")
        << IDC_DIGITS << "99999999999" << kDigitsRange << 4294967295u;
    QTest::newRow("digits '12x' leaves the member")
        << IDC_DIGITS << "12x" << kPositiveInteger << 64u;
    QTest::newRow("radix 255, the largest") << IDC_RADIX << "255" << QString() << 255u;
    QTest::newRow("radix 1, accepted by the range") << IDC_RADIX << "1" << QString() << 1u;
    QTest::newRow("radix 0 stored, then out of range") << IDC_RADIX << "0" << kRadixRange << 0u;
    QTest::newRow("radix 256 refused, not stored") << IDC_RADIX << "256" << kByteRange << 10u;
    QTest::newRow("radix '-1' refused, not stored") << IDC_RADIX << "-1" << kByteRange << 10u;
}

void CalcDialogTest::digitsAndRadixEntry() {
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, prompt);
    QFETCH(uint, member);
    CCalcDlg dlg(nullptr);
    SetOpeningValues(dlg);
    const INT_PTR result = RunModal(dlg, [&] {
        TypeInto(dlg, field, typed);
        Click(dlg, IDOK);
        if (prompt.isEmpty()) return;
        checkOneBox(prompt);
        QVERIFY2(dlg.GetSafeWidget()->isVisible(), "a refusal closed the dialog");
        QCOMPARE(FocusedControl(dlg), field);
        QCOMPARE(EditOf(dlg, field)->selectedText(), typed);
        QCOMPARE(FieldText(dlg, field), typed);
    });
    QCOMPARE(result, INT_PTR{prompt.isEmpty() ? IDOK : IDCANCEL});
    QCOMPARE(field == IDC_DIGITS ? dlg.m_nDigits : uint{dlg.m_nRadix}, member);
}

// The digits step is the eighth of thirteen: the members before it take what was typed, the
// refused count itself is stored, and the members after it keep the last save's values.
void CalcDialogTest::refusalLeavesEarlierMembersReadAndLaterOnesAlone() {
    CCalcDlg dlg(nullptr);
    SetOpeningValues(dlg);
    RunModal(dlg, [&] {
        TypeInto(dlg, IDC_A, QStringLiteral("5"));
        TypeInto(dlg, IDC_B, QStringLiteral("7"));
        Click(dlg, IDC_SELECT_SUM);
        Click(dlg, IDC_SELECT_PRODUCT);
        TypeInto(dlg, IDC_DIGITS, QStringLiteral("0"));
        TypeInto(dlg, IDC_RADIX, QStringLiteral("16"));
        Click(dlg, IDOK);
        checkOneBox(kDigitsRange);
    });
    QCOMPARE(dlg.m_strA, std::string("5"));
    QCOMPARE(dlg.m_strSum, std::string());
    QCOMPARE(dlg.m_strB, std::string("7"));
    QCOMPARE(dlg.m_bSum, TRUE);
    QCOMPARE(dlg.m_bQuotient, FALSE);
    QCOMPARE(dlg.m_bProduct, TRUE);
    QCOMPARE(dlg.m_bDifference, FALSE);
    QCOMPARE(dlg.m_nDigits, 0u);
    QCOMPARE(uint{dlg.m_nRadix}, 10u);
    QCOMPARE(dlg.m_strStatus, std::string("Press To Calculate"));
}

void CalcDialogTest::operandTypingStopsAt1024Characters() {
    CCalcDlg dlg(nullptr);
    SetOpeningValues(dlg);
    RunModal(dlg, [&] {
        PasteInto(dlg, IDC_A, QString(2000, QLatin1Char('7')));
        QCOMPARE(FieldText(dlg, IDC_A).size(), 1024);
        QTest::keyClicks(EditOf(dlg, IDC_A), QStringLiteral("12"));
        QCOMPARE(FieldText(dlg, IDC_A).size(), 1024);
        TypeInto(dlg, IDC_B, QString(1030, QLatin1Char('1')));
        QCOMPARE(FieldText(dlg, IDC_B), QString(1024, QLatin1Char('1')));
    });
}

QTEST_MAIN(CalcDialogTest)
#include "calc_dialog_test.moc"
