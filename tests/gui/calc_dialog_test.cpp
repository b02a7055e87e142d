// The calculator dialog opening, closing and validating its fields, driven through its widgets.
#include <QCheckBox>
#include <QTest>

#include "calc_dialog_driver.h"
#include "message_box_answerer.h"

namespace {

const QString kPositiveInteger = QStringLiteral("Please enter a positive integer.");
const QString kDigitsRange = QStringLiteral("Please enter an integer between 1 and 1024.");
const QString kRadixRange = QStringLiteral("Please enter an integer between 1 and 255.");
const QString kByteRange = QStringLiteral("Please enter an integer between 0 and 255.");

const int kResultFields[] = {IDC_SUM, IDC_DIFFERENCE, IDC_PRODUCT, IDC_QUOTIENT};
const int kTickBoxes[] = {IDC_SELECT_SUM, IDC_SELECT_DIFFERENCE, IDC_SELECT_PRODUCT,
                          IDC_SELECT_QUOTIENT};

}  // namespace

class CalcDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void constructionLeavesMembersEmpty();
    void everyOpeningShowsTheDefaults();
    void enterRightAfterOpeningPressesClose();
    void enterInAFieldPressesClose_data();
    void enterInAFieldPressesClose();
    void enterOnFocusedCalculatePressesCalculate();
    void escapeEndsAtOnceWithoutAMessage();
    void digitsEntry_data();
    void digitsEntry();
    void radixEntry_data();
    void radixEntry();
    void refusalLeavesEarlierMembersReadAndLaterOnesAlone();
    void operandTypingStopsAt1024Characters();

private:
    // Checks the one box shown since the last check: the framework's prompt, word for word.
    void checkOnePrompt(const QString& prompt);

    MessageBoxAnswerer answerer_;
};

void CalcDialogTest::initTestCase() {
    // The program's executable is "ravune", which Qt takes as the display name that heads the
    // message boxes; the test executable stands in for it.
    QCoreApplication::setApplicationName(QStringLiteral("ravune"));
}

void CalcDialogTest::cleanup() {
    const QList<ShownMessageBox> left = answerer_.Take();
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("unexpected message box: ") +
                                        (left.isEmpty() ? QString() : left.first().text)));
}

void CalcDialogTest::checkOnePrompt(const QString& prompt) {
    const QList<ShownMessageBox> shown = answerer_.Take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, prompt);
    QCOMPARE(shown.first().title, QStringLiteral("ravune"));
    QCOMPARE(shown.first().icon, QMessageBox::Warning);
    QCOMPARE(shown.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void CalcDialogTest::constructionLeavesMembersEmpty() {
    const CCalcDlg dlg(nullptr);
    QCOMPARE(dlg.m_strA, std::string());
    QCOMPARE(dlg.m_strSum, std::string());
    QCOMPARE(dlg.m_strB, std::string());
    QCOMPARE(dlg.m_bSum, FALSE);
    QCOMPARE(dlg.m_bQuotient, FALSE);
    QCOMPARE(dlg.m_bProduct, FALSE);
    QCOMPARE(dlg.m_bDifference, FALSE);
    QCOMPARE(dlg.m_nDigits, 0u);
    QCOMPARE(dlg.m_strQuotient, std::string());
    QCOMPARE(dlg.m_strProduct, std::string());
    QCOMPARE(dlg.m_strDifference, std::string());
    QCOMPARE(uint{dlg.m_nRadix}, 0u);
    QCOMPARE(dlg.m_strStatus, std::string());
    QVERIFY(dlg.GetSafeWidget() == nullptr);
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

void CalcDialogTest::enterInAFieldPressesClose_data() {
    QTest::addColumn<int>("field");
    QTest::newRow("edit A") << IDC_A;
    QTest::newRow("digits edit") << IDC_DIGITS;
    QTest::newRow("read-only result edit") << IDC_QUOTIENT;
    QTest::newRow("check box A+B") << IDC_SELECT_SUM;
}

void CalcDialogTest::enterInAFieldPressesClose() {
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
        // Once the focus leaves Calculate for an edit, Enter is Close's again.
        dlg.GetDlgItem(IDC_B)->setFocus(Qt::TabFocusReason);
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
        checkOnePrompt(kDigitsRange);
        QVERIFY(dlg.GetSafeWidget()->isVisible());
        PressKey(Qt::Key_Escape);
    });
    QCOMPARE(result, INT_PTR{IDCANCEL});
    QVERIFY(answerer_.Take().isEmpty());
}

// Close (OnOK) saves and validates without the digit count's own clamping that Calculate
// adds, so these rows see the framework's reading rules alone.
void CalcDialogTest::digitsEntry_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("prompt");  // empty: accepted
    QTest::addColumn<uint>("member");     // m_nDigits afterwards

    QTest::newRow("64") << "64" << QString() << 64u;
    QTest::newRow("1, the smallest") << "1" << QString() << 1u;
    QTest::newRow("1024, the largest") << "1024" << QString() << 1024u;
    QTest::newRow("' 12 ' with blanks") << " 12 " << QString() << 12u;
    QTest::newRow("'+12'") << "+12" << QString() << 12u;
    QTest::newRow("tabs around 7") << "\t7\t" << QString() << 7u;
    QTest::newRow("0 stored, then out of range") << "0" << kDigitsRange << 0u;
    QTest::newRow("1025 stored, then out of range") << "1025" << kDigitsRange << 1025u;
    QTest::newRow("99999999999 reads as 4294967295")
        << "99999999999" << kDigitsRange << 4294967295u;
    QTest::newRow("'abc' leaves the member") << "abc" << kPositiveInteger << 64u;
    QTest::newRow("empty field") << "" << kPositiveInteger << 64u;
    QTest::newRow("'-5'") << "-5" << kPositiveInteger << 64u;
    QTest::newRow("'12x', trailing letter") << "12x" << kPositiveInteger << 64u;
    QTest::newRow("'1 2', blank inside") << "1 2" << kPositiveInteger << 64u;
    QTest::newRow("'+' alone") << "+" << kPositiveInteger << 64u;
    QTest::newRow("'++1'") << "++1" << kPositiveInteger << 64u;
}

void CalcDialogTest::digitsEntry() {
    QFETCH(QString, typed);
    QFETCH(QString, prompt);
    QFETCH(uint, member);
    CCalcDlg dlg(nullptr);
    SetOpeningValues(dlg);
    const INT_PTR result = RunModal(dlg, [&] {
        TypeInto(dlg, IDC_DIGITS, typed);
        Click(dlg, IDOK);
        if (prompt.isEmpty()) return;
        checkOnePrompt(prompt);
        QVERIFY2(dlg.GetSafeWidget()->isVisible(), "a refusal closed the dialog");
        QCOMPARE(FocusedControl(dlg), IDC_DIGITS);
        QCOMPARE(EditOf(dlg, IDC_DIGITS)->selectedText(), typed);
        QCOMPARE(FieldText(dlg, IDC_DIGITS), typed);
    });
    QCOMPARE(result, INT_PTR{prompt.isEmpty() ? IDOK : IDCANCEL});
    QCOMPARE(dlg.m_nDigits, member);
}

void CalcDialogTest::radixEntry_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("prompt");  // empty: accepted
    QTest::addColumn<uint>("member");     // m_nRadix afterwards

    QTest::newRow("255, the largest") << "255" << QString() << 255u;
    QTest::newRow("2") << "2" << QString() << 2u;
    QTest::newRow("1, accepted by the range") << "1" << QString() << 1u;
    QTest::newRow("' +16 '") << " +16 " << QString() << 16u;
    QTest::newRow("radix 0 refused, stored") << "0" << kRadixRange << 0u;
    QTest::newRow("256 refused, not stored") << "256" << kByteRange << 10u;
    QTest::newRow("4294967296 reads as too large") << "4294967296" << kByteRange << 10u;
    QTest::newRow("empty field") << "" << kByteRange << 10u;
    QTest::newRow("'x'") << "x" << kByteRange << 10u;
    QTest::newRow("'-1'") << "-1" << kByteRange << 10u;
}

void CalcDialogTest::radixEntry() {
    QFETCH(QString, typed);
    QFETCH(QString, prompt);
    QFETCH(uint, member);
    CCalcDlg dlg(nullptr);
    SetOpeningValues(dlg);
    const INT_PTR result = RunModal(dlg, [&] {
        TypeInto(dlg, IDC_RADIX, typed);
        Click(dlg, IDOK);
        if (prompt.isEmpty()) return;
        checkOnePrompt(prompt);
        QVERIFY2(dlg.GetSafeWidget()->isVisible(), "a refusal closed the dialog");
        QCOMPARE(FocusedControl(dlg), IDC_RADIX);
        QCOMPARE(EditOf(dlg, IDC_RADIX)->selectedText(), typed);
    });
    QCOMPARE(result, INT_PTR{prompt.isEmpty() ? IDOK : IDCANCEL});
    QCOMPARE(uint{dlg.m_nRadix}, member);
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
        checkOnePrompt(kDigitsRange);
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
