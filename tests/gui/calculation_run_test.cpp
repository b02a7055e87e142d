// One press of Calculate: the exchange, the status line, the results in their fields, and what
// a refused or unreadable field does to the run. Driven through the dialog's widgets.
#include <QEvent>
#include <QStringList>
#include <QTest>
#include <QTextDocument>

#include "calc/calculation.h"
#include "calc/number_writing.h"
#include "calc_dialog_driver.h"
#include "dialog_test_case.h"

using namespace ravune;

namespace {

const QString kReady = QStringLiteral("Press To Calculate");

// Records the text of a label each time it is painted.
class PaintRecorder final : public QObject {
public:
    explicit PaintRecorder(QLabel* label) : label_(label) { label->installEventFilter(this); }
    ~PaintRecorder() override { label_->removeEventFilter(this); }
    QStringList painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == label_ && event->type() == QEvent::Paint) painted.append(label_->text());
        return QObject::eventFilter(watched, event);
    }

private:
    QLabel* label_;
};

// The texts of the editable fields, to show that a run did not replace what was typed.
struct TypedFields {
    QString digits, radix, a, b;
    static TypedFields Of(const QDialog& dlg) {
        return {FieldText(dlg, kDigits), FieldText(dlg, kRadix), FieldText(dlg, kA),
                FieldText(dlg, kB)};
    }
};

// The four result fields.
struct Results {
    QString sum, difference, product, quotient;
    static Results Of(const QDialog& dlg) {
        return {FieldText(dlg, kSum), FieldText(dlg, kDifference), FieldText(dlg, kProduct),
                FieldText(dlg, kQuotient)};
    }
};

// Types the digit count and the operands, ticks the product alone and presses Calculate.
void CalculateProduct(QDialog& dlg, const QString& digits, const QString& a, const QString& b) {
    TypeInto(dlg, kDigits, digits);
    TypeInto(dlg, kA, a);
    TypeInto(dlg, kB, b);
    Click(dlg, kSelectProduct);
    Click(dlg, kCalculate);
}

}  // namespace

class CalculationRunTest : public DialogTestCase {
    Q_OBJECT

private slots:
    void sumOnlyCompletesOperandsAndLeavesOtherResults();
    void statusIsPaintedWhileTheRunWorks();
    void aRunShowsTheTextsOfTheCalculation_data();
    void aRunShowsTheTextsOfTheCalculation();
    void refusedFieldEndsTheRun_data();
    void refusedFieldEndsTheRun();
    void digitCountAboveTheLimitBecomesTheLimit();
    void theDialogsOwnTextsAreNeverRefused_data();
    void theDialogsOwnTextsAreNeverRefused();
    void anUnreadableOperandIsReported_data();
    void anUnreadableOperandIsReported();
    void tableCharacterReadsAsItsCode_data();
    void tableCharacterReadsAsItsCode();
    void aCutOperandIsNamedInTheStatus_data();
    void aCutOperandIsNamedInTheStatus();
    void eachCutIsToldWithItsOwnSign_data();
    void eachCutIsToldWithItsOwnSign();
};

void CalculationRunTest::sumOnlyCompletesOperandsAndLeavesOtherResults() {
    ravune::CalculatorDialog dlg;
    RunModal(dlg, [&] {
        // A first run leaves a difference on screen.
        TypeInto(dlg, kA, QStringLiteral("5"));
        TypeInto(dlg, kB, QStringLiteral("2"));
        Click(dlg, kSelectDifference);
        Click(dlg, kCalculate);
        QCOMPARE(FieldText(dlg, kDifference), QStringLiteral("+3.0"));

        Click(dlg, kSelectDifference);
        Click(dlg, kSelectSum);
        TypeInto(dlg, kA, QStringLiteral("12"));
        TypeInto(dlg, kB, QStringLiteral("3"));
        Click(dlg, kCalculate);
        QCOMPARE(FieldText(dlg, kA), QStringLiteral("12.0"));
        QCOMPARE(FieldText(dlg, kB), QStringLiteral("3.0"));
        QCOMPARE(FieldText(dlg, kSum), QStringLiteral("+15.0"));
        QCOMPARE(FieldText(dlg, kDifference), QStringLiteral("+3.0"));
        QCOMPARE(FieldText(dlg, kProduct), QString());
        QCOMPARE(FieldText(dlg, kQuotient), QString());
        QCOMPARE(FieldText(dlg, kStatus), kReady);
    });
}

// Nothing reaches the event loop while a run works, so a status that shows up in a paint of
// the label between the press and the end of the run was painted by the run itself.
void CalculationRunTest::statusIsPaintedWhileTheRunWorks() {
    ravune::CalculatorDialog dlg;
    RunModal(dlg, [&] {
        Click(dlg, kSelectProduct);
        QTest::qWait(0);
        PaintRecorder recorder(LabelOf(dlg, kStatus));
        Click(dlg, kCalculate);
        QCOMPARE(recorder.painted, QStringList{QStringLiteral("Wait Please ...")});
        QCOMPARE(FieldText(dlg, kStatus), kReady);
    });
}

void CalculationRunTest::aRunShowsTheTextsOfTheCalculation_data() {
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("ticks");      // the operations ticked, of "+-*/"
    QTest::addColumn<QStringList>("shown");  // A, B, A+B, A-B, A*B, A/B afterwards
    const QString third = QStringLiteral("+.") + QString(60, QLatin1Char('3'));
    const QString overflow = QStringLiteral("OVERFLOW");

    QTest::newRow("no ticked box still completes the operands")
        << "64"
        << "12"
        << "-"
        << "" << QStringList{"12.0", "-.0", "", "", "", ""};
    QTest::newRow("1 / 3 drops the quotient's last digit")
        << "64"
        << "1"
        << "3"
        << "/" << QStringList{"1.0", "3.0", "", "", "", third};
    QTest::newRow("every operation on 7.5 and -2.25 with 20 digits")
        << "20"
        << "7.5"
        << "-2.25"
        << "+-*/"
        << QStringList{"7.5", "-2.25", "+5.25", "+9.75", "-16.875", "-3.3333333333333333"};
    QTest::newRow("an operand too long for the digit count overflows every result")
        << "4"
        << "12345"
        << "1"
        << "+-*/" << QStringList{"12345.0", "1.0", overflow, overflow, overflow, overflow};
    QTest::newRow("a zero divisor overflows the quotient only")
        << "64"
        << "6"
        << "0"
        << "+/" << QStringList{"6.0", "0.0", "+6.0", "", "", overflow};
}

// The dialog shows exactly the texts of the calculation, which the command-line tool prints too;
// a result wider than its field shows from its sign on.
void CalculationRunTest::aRunShowsTheTextsOfTheCalculation() {
    QFETCH(QString, digits);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, ticks);
    QFETCH(QStringList, shown);
    CalculationSettings settings{digits.toInt(), 10};
    settings.raw = true;
    settings.emptyIsZero = true;
    OperationChoice ticked;
    for (const OperationEntry& entry : kOperations)
        ChosenFlag(ticked, entry.operation) = ticks.contains(QLatin1Char(entry.symbol));
    Calculator calculator(settings);
    const CalculationOutcome& outcome =
        calculator.Calculate(a.toStdString(), b.toStdString(), ticked);
    QStringList wanted = {Shown(TextFormOf(outcome.a)), Shown(TextFormOf(outcome.b))};
    for (const OperationEntry& entry : kOperations) {
        const CalculationResult* result = outcome.Result(entry.operation);
        wanted << (result ? Shown(result->text) : QString());
    }
    QCOMPARE(wanted, shown);

    ravune::CalculatorDialog dlg;
    RunModal(dlg, [&] {
        TypeInto(dlg, kDigits, digits);
        TypeInto(dlg, kA, a);
        TypeInto(dlg, kB, b);
        const char* const boxes[] = {kSelectSum, kSelectDifference, kSelectProduct,
                                     kSelectQuotient};
        for (int i = 0; i < 4; ++i)
            if (ticks.contains(QStringLiteral("+-*/")[i])) Click(dlg, boxes[i]);
        Click(dlg, kCalculate);
        const char* const fields[] = {kA, kB, kSum, kDifference, kProduct, kQuotient};
        QStringList texts;
        for (const char* id : fields) texts << FieldText(dlg, id);
        QCOMPARE(texts, shown);
        for (const char* id : fields) QCOMPARE(EditOf(dlg, id)->cursorPosition(), 0);
        QCOMPARE(FieldText(dlg, kStatus), kReady);
    });
}

void CalculationRunTest::refusedFieldEndsTheRun_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("prompt");

    QTest::newRow("radix 0 refused") << kRadix << "0"
                                     << "Please enter an integer between 1 and 255.";
    QTest::newRow("radix 256 refused") << kRadix << "256"
                                       << "Please enter an integer between 0 and 255.";
    QTest::newRow("digits 0 refused") << kDigits << "0"
                                      << "Please enter an integer between 1 and 1024.";
    // The digits come before the radix in the exchange: the radix typed after a refused digit
    // count must stay on screen, not be overwritten by the last saved radix.
    QTest::newRow("digits 'abc' refused") << kDigits << "abc"
                                          << "Please enter a positive integer.";
    QTest::newRow("digits '-5' refused") << kDigits << "-5"
                                         << "Please enter a positive integer.";
}

// A first run leaves results on screen; the second one, with a refused field, must show one
// message and change nothing: no result, no status, no text the user typed.
void CalculationRunTest::refusedFieldEndsTheRun() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, prompt);
    ravune::CalculatorDialog dlg;
    RunModal(dlg, [&] {
        Click(dlg, kSelectSum);
        Click(dlg, kCalculate);
        const Results before = Results::Of(dlg);
        QVERIFY(!before.sum.isEmpty());

        TypeInto(dlg, kA, QStringLiteral("12"));
        TypeInto(dlg, kB, QStringLiteral("3"));
        TypeInto(dlg, kRadix, QStringLiteral("9"));
        TypeInto(dlg, kDigits, QStringLiteral("32"));
        TypeInto(dlg, field, typed);
        const TypedFields entered = TypedFields::Of(dlg);
        PaintRecorder recorder(LabelOf(dlg, kStatus));
        Click(dlg, kCalculate);

        checkOneBox(prompt);
        const TypedFields after = TypedFields::Of(dlg);
        QCOMPARE(after.digits, entered.digits);
        QCOMPARE(after.radix, entered.radix);
        QCOMPARE(after.a, entered.a);
        QCOMPARE(after.b, entered.b);
        QCOMPARE(Results::Of(dlg).sum, before.sum);
        QCOMPARE(FieldText(dlg, kStatus), kReady);
        QVERIFY2(!recorder.painted.contains(QStringLiteral("Wait Please ...")), "the run started");
        QCOMPARE(FocusedControl(dlg), field);
        QCOMPARE(EditOf(dlg, field)->selectedText(), typed);
    });
}

// The one refusal a run survives: the count becomes 1024 in its field, and the run uses it and
// the radix typed after it. In radix 2 a hundred ones plus one is a one and a hundred zeros,
// which 64 digits could not hold.
void CalculationRunTest::digitCountAboveTheLimitBecomesTheLimit() {
    ravune::CalculatorDialog dlg;
    RunModal(dlg, [&] {
        TypeInto(dlg, kDigits, QStringLiteral("5000"));
        TypeInto(dlg, kRadix, QStringLiteral("2"));
        TypeInto(dlg, kA, QString(100, QLatin1Char('1')));
        TypeInto(dlg, kB, QStringLiteral("1"));
        Click(dlg, kSelectSum);
        Click(dlg, kCalculate);
        checkOneBox(QStringLiteral("Please enter an integer between 1 and 1024."));
        QCOMPARE(FieldText(dlg, kDigits), QStringLiteral("1024"));
        QCOMPARE(FieldText(dlg, kRadix), QStringLiteral("2"));
        QCOMPARE(FieldText(dlg, kSum),
                 QStringLiteral("+1") + QString(100, QLatin1Char('0')) + QStringLiteral(".0"));
        QCOMPARE(FieldText(dlg, kStatus), kReady);
        Click(dlg, kClose);
    });
}

void CalculationRunTest::theDialogsOwnTextsAreNeverRefused_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("tick");          // the operation to run
    QTest::addColumn<QString>("longestField");  // the field that holds the longest text afterwards
    QTest::addColumn<int>("longestLength");

    QTest::newRow("A of 1023 typed characters, completed to 1025")
        << QString(1023, QLatin1Char('1')) << "0" << kSelectSum << kA << 1025;
    QTest::newRow("A of 1024 typed characters, completed to 1026")
        << QString(1024, QLatin1Char('1')) << "0" << kSelectSum << kA << 1026;
    // 511 + 512 integer digits and the fraction cut at the limit: sign, 1024 digits, point.
    QTest::newRow("product of 1026 characters")
        << QString(511, QLatin1Char('1')) + QStringLiteral(".1")
        << QString(512, QLatin1Char('1')) + QStringLiteral(".1") << kSelectProduct << kProduct
        << 1026;
}

void CalculationRunTest::theDialogsOwnTextsAreNeverRefused() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, tick);
    QFETCH(QString, longestField);
    QFETCH(int, longestLength);
    ravune::CalculatorDialog dlg;
    const int result = RunModal(dlg, [&] {
        TypeInto(dlg, kDigits, QStringLiteral("1024"));
        PasteInto(dlg, kA, a);
        PasteInto(dlg, kB, b);
        Click(dlg, tick);
        Click(dlg, kCalculate);
        QCOMPARE(FieldText(dlg, longestField).size(), longestLength);
        const Results first = Results::Of(dlg);
        QVERIFY2((first.sum + first.product).startsWith(QLatin1Char('+')),
                 qPrintable((first.sum + first.product).left(20)));

        Click(dlg, kCalculate);
        const Results second = Results::Of(dlg);
        QCOMPARE(second.sum, first.sum);
        QCOMPARE(second.product, first.product);
        QCOMPARE(FieldText(dlg, kStatus), kReady);
        Click(dlg, kClose);
    });
    QCOMPARE(result, int{QDialog::Accepted});
}

void CalculationRunTest::anUnreadableOperandIsReported_data() {
    QTest::addColumn<QString>("radix");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    QTest::newRow("':' (ten) in B, radix 10")
        << "10" << kB << false << "3:"
        << "The character : at position 2 of B is not a digit of radix 10. The digits of radix 10 "
           "are 0 1 2 3 4 5 6 7 8 9";
    QTest::newRow("'2' in A, radix 2") << "2" << kA << false << "12"
                                       << "The character 2 at position 2 of A is not a digit of "
                                          "radix 2. The digits of radix 2 are "
                                          "0 1";
    QTest::newRow("the sign counts as a position") << "9" << kA << false << "-19"
                                                   << "The character 9 at position 3 of A is not a "
                                                      "digit of radix 9. The digits of radix 9 are "
                                                      "0 1 2 3 4 5 6 7 8";
    QTest::newRow("a second point is a digit")
        << "10" << kA << false << "1.2.3"
        << "The character . at position 4 of A is not a digit of radix 10. The digits of radix 10 "
           "are 0 1 2 3 4 5 6 7 8 9";
    QTest::newRow("'A' is seventeen, radix 16")
        << "16" << kB << false << "?A"
        << "The character A at position 2 of B is not a digit of radix 16. The digits of radix 16 "
           "are 0 1 2 3 4 5 6 7 8 9 : ; < = > ?";
    // A character outside the table stands for no code at all.
    QTest::newRow("snowman typed into A")
        << "10" << kA << false << QStringLiteral("1\u2603")
        << QStringLiteral("The character \u2603 at position 2 of A is not a digit of any radix.");
    QTest::newRow("CJK character pasted into B")
        << "10" << kB << true << QStringLiteral("12.\u4E005")
        << QStringLiteral("The character \u4E00 at position 4 of B is not a digit of any radix.");
}

// A first run leaves results on screen; the run with the unreadable operand shows one message,
// changes no result and no typed text, and puts the focus on the operand, its text selected.
void CalculationRunTest::anUnreadableOperandIsReported() {
    QFETCH(QString, radix);
    QFETCH(QString, field);
    QFETCH(bool, paste);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    ravune::CalculatorDialog dlg;
    RunModal(dlg, [&] {
        for (const char* id : {kSelectSum, kSelectDifference, kSelectProduct, kSelectQuotient}) {
            Click(dlg, id);
        }
        Click(dlg, kCalculate);
        const Results before = Results::Of(dlg);
        QVERIFY(!before.sum.isEmpty());

        TypeInto(dlg, kRadix, radix);
        if (paste) {
            PasteInto(dlg, field, typed);
        } else {
            TypeInto(dlg, field, typed);
        }
        const TypedFields entered = TypedFields::Of(dlg);
        QCOMPARE(FieldText(dlg, field), typed);
        Click(dlg, kCalculate);

        checkOneBox(message);
        const Results after = Results::Of(dlg);
        QCOMPARE(after.sum, before.sum);
        QCOMPARE(after.difference, before.difference);
        QCOMPARE(after.product, before.product);
        QCOMPARE(after.quotient, before.quotient);
        QCOMPARE(TypedFields::Of(dlg).a, entered.a);
        QCOMPARE(TypedFields::Of(dlg).b, entered.b);
        QCOMPARE(FieldText(dlg, kStatus), kReady);
        QCOMPARE(FocusedControl(dlg), field);
        QCOMPARE(EditOf(dlg, field)->selectedText(), typed);
    });
}

void CalculationRunTest::tableCharacterReadsAsItsCode_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("code");  // the byte A holds, by name
    QTest::addColumn<QString>("sum");

    // Code 0 has no glyph: the table shows it as the control picture for NUL.
    QTest::newRow("code 0 as \u2400, digit value 208")
        << QStringLiteral("\u2400") << QStringLiteral("0") << QStringLiteral("+\u2400.0");
    QTest::newRow("code 208 as \u00D0, digit value 160")
        << QStringLiteral("\u00D0") << QStringLiteral("208") << QStringLiteral("+\u00D0.0");
    QTest::newRow("code 32, a space, digit value 240")
        << QStringLiteral(" ") << QStringLiteral("32") << QStringLiteral("+ .0");
}

void CalculationRunTest::tableCharacterReadsAsItsCode() {
    QFETCH(QString, typed);
    QFETCH(QString, code);
    QFETCH(QString, sum);
    ravune::CalculatorDialog dlg;
    RunModal(dlg, [&] {
        TypeInto(dlg, kRadix, QStringLiteral("255"));
        TypeInto(dlg, kA, typed);
        TypeInto(dlg, kB, QStringLiteral("0"));
        Click(dlg, kSelectSum);
        Click(dlg, kCalculate);
        QCOMPARE(FieldText(dlg, kA), typed + QStringLiteral(".0"));
        QCOMPARE(FieldText(dlg, kSum), sum);
        QCOMPARE(FieldText(dlg, kA), Shown(std::string(1, static_cast<char>(code.toInt())) + ".0"));
    });
}

// The digit count counts digits from an operand's first nonzero integer digit; a run that cut
// a digit that is not 0 off an operand says so in the status line until a run that cuts none.
void CalculationRunTest::aCutOperandIsNamedInTheStatus_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("product");

    QTest::newRow("A cut; its sign takes no digit") << "-1234.56789"
                                                    << "2"
                                                    << "A cut to 8 digits"
                                                    << "-2469.1356";
    QTest::newRow("B cut") << "2"
                           << "1234.56789"
                           << "B cut to 8 digits"
                           << "+2469.1356";
    QTest::newRow("A and B cut") << "1.000000009"
                                 << "1.000000009"
                                 << "A and B cut to 8 digits"
                                 << "+1.0";
    QTest::newRow("leading and trailing zeros cut nothing") << "0001234.5678000"
                                                            << "2" << kReady << "+2469.1356";
}

void CalculationRunTest::aCutOperandIsNamedInTheStatus() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, status);
    QFETCH(QString, product);
    ravune::CalculatorDialog dlg;
    RunModal(dlg, [&] {
        CalculateProduct(dlg, QStringLiteral("8"), a, b);
        QCOMPARE(FieldText(dlg, kProduct), product);
        QCOMPARE(FieldText(dlg, kStatus), status);
        QVERIFY2(LabelOf(dlg, kStatus)->width() >= LabelOf(dlg, kStatus)->sizeHint().width(),
                 "the status is cut");

        TypeInto(dlg, kA, QStringLiteral("3"));
        TypeInto(dlg, kB, QStringLiteral("2"));
        Click(dlg, kCalculate);
        QCOMPARE(FieldText(dlg, kStatus), kReady);
    });
}

// The status line's tooltip says as what each cut operand is read, with that operand's own sign:
// B's note was once built with A's sign, so that B = 1.23456 was "read as -1.234".
void CalculationRunTest::eachCutIsToldWithItsOwnSign_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("product");
    const QString aNote = QStringLiteral("A has 6 digits; the digit count is 4, so it is read as ");
    const QString bNote = QStringLiteral("B has 6 digits; the digit count is 4, so it is read as ");

    QTest::newRow("B cut, A negative and B positive") << "-1"
                                                      << "1.23456"
                                                      << "B cut to 4 digits" << bNote + "1.234"
                                                      << "-1.234";
    QTest::newRow("B cut, A positive and B negative") << "1"
                                                      << "-1.23456"
                                                      << "B cut to 4 digits" << bNote + "-1.234"
                                                      << "-1.234";
    QTest::newRow("A and B cut, A negative")
        << "-9.87654"
        << "1.23456"
        << "A and B cut to 4 digits" << aNote + "-9.876\n" + bNote + "1.234"
        << "-12.18";
    QTest::newRow("A and B cut, B negative")
        << "9.87654"
        << "-1.23456"
        << "A and B cut to 4 digits" << aNote + "9.876\n" + bNote + "-1.234"
        << "-12.18";
    QTest::newRow("nothing cut, no note") << "-1"
                                          << "1.234" << kReady << QString() << "-1.234";
}

void CalculationRunTest::eachCutIsToldWithItsOwnSign() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, status);
    QFETCH(QString, notes);
    QFETCH(QString, product);
    ravune::CalculatorDialog dlg;
    RunModal(dlg, [&] {
        CalculateProduct(dlg, QStringLiteral("4"), a, b);
        QCOMPARE(FieldText(dlg, kProduct), product);
        QCOMPARE(FieldText(dlg, kStatus), status);
        // The tooltip as its reader sees it: rich text shown as plain lines.
        QTextDocument shown;
        shown.setHtml(LabelOf(dlg, kStatus)->toolTip());
        QCOMPARE(shown.toPlainText(), notes);
    });
}

QTEST_MAIN(CalculationRunTest)
#include "calculation_run_test.moc"
