// The calculator in each alphabet, with a results radix and in exact mode: what its fields
// show after a run, what it says of a text written in another alphabet, and, row by row where
// marked, the same texts as ravune-calc gives with the same options.
#include <QAccessible>
#include <QComboBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "calc_dialog_driver.h"
#include "dialog_test_case.h"

namespace {

// Drives the calculator dialog through its named controls and compares what its fields, prompts,
// status line and tooltips show with rows of expected texts. Qt Test calls a _data slot to fill
// the table, then runs the slot of the same name once for each row, where QFETCH takes the columns
// by name. The steps run in a callable handed to RunModal, so a failed check there leaves the
// callable, not the test function. Two of the tests then run ravune-calc with the same choices and
// compare its output. The result fields stand in the order of the expected results.
const char* const kResultFields[] = {kSum, kDifference, kProduct, kQuotient};
const char* const kTickBoxes[] = {kSelectSum, kSelectDifference, kSelectProduct, kSelectQuotient};

// The alphabet's item in the combo box, and its name on the command line.
QString OptionOf(const QString& item) {
    // The item texts are matched exactly; "digit table" and whatever else is passed fall through
    // to "table".
    if (item == QLatin1String("letters")) return QStringLiteral("letters");
    if (item == QLatin1String("digit values")) return QStringLiteral("values");
    return QStringLiteral("table");
}

// Standard output is kept as lines, since results are compared line by line; standard error stays
// one text, because its line breaks are part of what is compared.
struct CommandLineRun {
    QStringList out;
    QString err;
};

CommandLineRun RunCalcTool(const QStringList& arguments) {
    // The arguments go to the program as a list with no shell between, so "*" and ";" arrive as
    // they are.
    QProcess tool;
    tool.start(QStringLiteral(RAVUNE_CALC_PROGRAM), arguments);
    // A tool that does not start or runs past 30 seconds gives this marker as its one output line,
    // so the caller's comparison fails and shows why.
    if (!tool.waitForFinished(30000)) return {{QStringLiteral("<ravune-calc did not end>")}, {}};
    // Skipping empty parts drops the empty piece after the last line break, which would otherwise
    // count as one more line.
    return {QString::fromUtf8(tool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
            QString::fromUtf8(tool.readAllStandardError())};
}

}  // namespace

class CalcDialogAlphabetTest : public DialogTestCase {
    Q_OBJECT

private slots:
    void aRunInTheChosenAlphabet_data();
    void aRunInTheChosenAlphabet();
    void aTextInAnotherAlphabetIsNamed_data();
    void aTextInAnotherAlphabetIsNamed();
    void aLongNoteStaysInsideTheDialog();
    void choicesTheResultsCannotBeWrittenInAreRefused_data();
    void choicesTheResultsCannotBeWrittenInAreRefused();
    void operandTooltipsListTheDigitsInTheAlphabet_data();
    void operandTooltipsListTheDigitsInTheAlphabet();
};

// Every operation ticked. results holds A+B, A-B, A*B, A/B as shown; withCli compares them,
// text for text, with ravune-calc's lines for the same options.
void CalcDialogAlphabetTest::aRunInTheChosenAlphabet_data() {
    // The values streamed into a row must follow this order and have these types, which is why the
    // lists are spelled out as QStringList.
    QTest::addColumn<QString>("radix");
    QTest::addColumn<QString>("alphabet");
    QTest::addColumn<QString>("resultsRadix");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QStringList>("operands");  // A and B as shown after the run
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<bool>("withCli");

    // FF is 255 and 1A is 26: the sum 281 is 119, the difference 229 is E5 and the product 6630 is
    // 19E6. The lower-case "1a" comes back as "1A.0", so the row also checks that operands are
    // rewritten in capitals and completed with ".0".
    QTest::newRow("FF x 1A with letters in radix 16")
        << "16"
        << "letters"
        << "" << false << "FF"
        << "1a" << QStringList{"FF.0", "1A.0"}
        << QStringList{"+119.0", "+E5.0", "+19E6.0",
                       "+9." +
                           QString("CEC4EC4EC4EC4EC4EC4EC4EC4EC4EC4EC4EC4EC4EC4EC4EC4EC4EC4EC4EC")}
        << true;
    // The digits after the point are sixtieths, so .30 is one half and A is 5025.5. Doubled, .30
    // carries 1 into 45 x 2, which gives 31 and carries again: 2:47:31. Halved it is 2512.75, or
    // 41:52.45.
    QTest::newRow("1:23:45.30 x 2 with digit values in radix 60")
        << "60"
        << "digit values"
        << "" << false << "1:23:45.30"
        << "2" << QStringList{"1:23:45.30", "2.0"}
        << QStringList{"+1:23:47.30", "+1:23:43.30", "+2:47:31.0", "+41:52.45"} << true;
    // The operands stay in radix 10 while 7.5, 3.5, 11 and 2.75 are written in radix 2. The whole
    // number 11 is expected as "+1011", without the ".0" that results in the operands' own radix
    // carry.
    QTest::newRow("5.5 and 2 in radix 10, the results in radix 2")
        << "10"
        << "digit table"
        << "2" << false << "5.5"
        << "2" << QStringList{"5.5", "2.0"} << QStringList{"+111.1", "+11.1", "+1011", "+10.11"}
        << true;
    // The long division of 1 by 7 in radix 60 gives 8 remainder 4, 34 remainder 2, 17 remainder 1,
    // and then starts over, so these three digits repeat. In exact mode the operands are shown
    // without ".0".
    QTest::newRow("exact 1/7 in radix 60")
        << "60"
        << "digit values"
        << "" << true << "1"
        << "7" << QStringList{"1", "7"} << QStringList{"+8", "-6", "+7", "+.(8:34:17)"} << true;
    QTest::newRow("exact 1/3 in radix 10")
        << "10"
        << "digit table"
        << "" << true << "1"
        << "3" << QStringList{"1", "3"} << QStringList{"+4", "-2", "+3", "+.(3)"} << true;
    // A is one third, so the sum is 10/3, the difference -8/3 and the quotient 1/9.
    QTest::newRow("exact, a repeating operand: 0.(3) x 3 is 1")
        << "10"
        << "digit table"
        << "" << true << ".(3)"
        << "3" << QStringList{".(3)", "3"} << QStringList{"+3.(3)", "-2.(6)", "+1", "+.(1)"}
        << true;
    QTest::newRow("the default choices: today's texts")
        << "10"
        << "digit table"
        << "" << false << "1"
        << "3" << QStringList{"1.0", "3.0"}
        << QStringList{"+4.0", "-2.0", "+3.0", "+." + QString(60, '3')} << true;
}

void CalcDialogAlphabetTest::aRunInTheChosenAlphabet() {
    QFETCH(QString, radix);
    QFETCH(QString, alphabet);
    QFETCH(QString, resultsRadix);
    QFETCH(bool, exact);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QStringList, operands);
    QFETCH(QStringList, results);
    QFETCH(bool, withCli);
    ravune::CalculatorDialog dlg;
    QStringList shown;
    RunModal(dlg, [&] {
        SetChoices(dlg, radix, alphabet, resultsRadix, exact);
        // Confirms that the choice took hold; otherwise the results below would be compared under
        // another alphabet.
        QCOMPARE(dlg.findChild<QComboBox*>(kAlphabet)->currentText(), alphabet);
        TypeInto(dlg, kA, a);
        TypeInto(dlg, kB, b);
        for (const char* box : kTickBoxes) Click(dlg, box);
        Click(dlg, kCalculate);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((QStringList{FieldText(dlg, kA), FieldText(dlg, kB)}), operands);
        // Gathered in a list outside the callable, because the comparison with the command line
        // needs the texts after the dialog has run.
        for (const char* field : kResultFields) shown << FieldText(dlg, field);
        QCOMPARE(shown, results);
        QCOMPARE(FieldText(dlg, kStatus), QStringLiteral("Press To Calculate"));
    });
    if (!withCli) return;
    // The results radix and exact mode are passed only where the row sets them, and "--" ends the
    // options, so that what follows is taken as operands.
    QStringList arguments = {"--radix", radix, "--alphabet", OptionOf(alphabet)};
    if (!resultsRadix.isEmpty()) arguments << "--to-radix" << resultsRadix;
    if (exact) arguments << "--exact";
    const CommandLineRun cli = RunCalcTool(arguments << "--" << a << b);
    QStringList lines;
    // The field's name doubles as the start of the tool's line, as in "A*B=" followed by the
    // product, so the names and the tool's labels have to stay equal.
    for (int i = 0; i < shown.size(); ++i)
        lines << QStringLiteral("%1%2").arg(QString::fromLatin1(kResultFields[i]), shown[i]);
    QCOMPARE(cli.out, lines);
}

// The prompt of a text that the chosen alphabet refuses and another reads, and the note of a
// digit-values text that the digit table reads; each as ravune-calc says it, but for how the
// other alphabet is chosen.
void CalcDialogAlphabetTest::aTextInAnotherAlphabetIsNamed_data() {
    // A row fills either prompt, or status and product; the test takes its branch by whether
    // prompt is empty.
    QTest::addColumn<QString>("radix");
    QTest::addColumn<QString>("alphabet");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("prompt");  // empty: computed, with the status
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("product");

    const QString hex = QStringLiteral("0 1 2 3 4 5 6 7 8 9 : ; < = > ?");
    // The text after the blank line is the hint; on the command line it becomes a message of its
    // own.
    QTest::newRow("FF in the table reads as letters")
        << "16"
        << "digit table"
        << "FF"
        << "The character F at position 1 of A is not a digit of radix 16. The digits of radix "
           "16 are " +
               hex + "\n\nFF reads as letters: choose letters"
        << ""
        << "";
    // The table reads seven digits, 1 10 2 3 10 4 5, not three. Doubled they are 2 20 4 6 20 8 10
    // with no carry in radix 60, and 20 is written D and 10 is written ':', which gives 2D46D8:.
    QTest::newRow("1:23:45 in radix 60: computed, and noted")
        << "60"
        << "digit table"
        << "1:23:45"
        << ""
        << "A is read in the digit table, where ':' is the digit 10; digit values read it as "
           "1:23:45"
        << "+2D46D8:.0";
    QTest::newRow("1:23:45 in letters, radix 30: 45 is no digit, the table reads it")
        << "30"
        << "letters"
        << "1:23:45"
        << "The character : at position 2 of A is not a digit of radix 30. The digits of radix "
           "30 are 0 1 2 3 4 5 6 7 8 9 A B C D E F G H I J K L M N O P Q R S T\n\n1:23:45 "
           "reads in the digit table: choose digit table"
        << ""
        << "";
    // In letters G would be the digit 16, one past the last of radix 16. With no other alphabet to
    // offer, the prompt ends without a hint.
    QTest::newRow("G in radix 16: no alphabet reads it")
        << "16"
        << "letters"
        << "G"
        << "The character G at position 1 of A is not a digit of radix 16. The digits of radix "
           "16 are 0 1 2 3 4 5 6 7 8 9 A B C D E F"
        << ""
        << "";
}

void CalcDialogAlphabetTest::aTextInAnotherAlphabetIsNamed() {
    QFETCH(QString, radix);
    QFETCH(QString, alphabet);
    QFETCH(QString, a);
    QFETCH(QString, prompt);
    QFETCH(QString, status);
    QFETCH(QString, product);
    ravune::CalculatorDialog dlg;
    RunModal(dlg, [&] {
        SetChoices(dlg, radix, alphabet);
        TypeInto(dlg, kA, a);
        // 2 is a digit in each row's radix and alphabet, so a refusal can come from A alone.
        TypeInto(dlg, kB, QStringLiteral("2"));
        Click(dlg, kSelectProduct);
        Click(dlg, kCalculate);
        // A refusal must show one box, put the focus on A and leave the product empty. The return
        // leaves only the callable, so the command line is still compared below.
        if (!prompt.isEmpty()) {
            checkOneBox(prompt);
            QCOMPARE(FocusedControl(dlg), QString(kA));
            QCOMPARE(FieldText(dlg, kProduct), QString());
            return;
        }
        QCOMPARE(FieldText(dlg, kStatus), status);
        // The accessible name must carry the note too, so that a screen reader gets the same words
        // as the eye.
        QCOMPARE(
            QAccessible::queryAccessibleInterface(LabelOf(dlg, kStatus))->text(QAccessible::Name),
            status);
        QCOMPARE(FieldText(dlg, kProduct), product);
    });
    const CommandLineRun cli = RunCalcTool(
        {"--radix", radix, "--alphabet", OptionOf(alphabet), "--ops", "*", "--", a, "2"});
    if (prompt.isEmpty()) {
        QCOMPARE(cli.out, QStringList{"A*B=" + product});
        QCOMPARE(cli.err, "ravune-calc: " + status + '\n');
    } else {
        // The window names the other alphabet by its item, the command line by its option.
        QString said = "ravune-calc: " + prompt + '\n';
        // The window's one prompt is two messages on the command line, so the blank line becomes a
        // line break and a second program prefix.
        said.replace(QStringLiteral("\n\n"), QStringLiteral("\nravune-calc: "));
        // The pattern needs the line break added at the end of the text above. "choose letters"
        // becomes "--alphabet letters", and "choose digit table" becomes "--alphabet digit table",
        // which the next replacement shortens to the option's name; that one therefore has to come
        // last.
        said.replace(QRegularExpression(QStringLiteral("choose (\\w+ ?\\w*)\n")),
                     "--alphabet \\1\n");
        said.replace(QStringLiteral("--alphabet digit table"), QStringLiteral("--alphabet table"));
        QCOMPARE(cli.err, said);
    }
}

// The status line quotes a long number in part, and stays inside the dialog; its tooltip holds
// the note whole.
void CalcDialogAlphabetTest::aLongNoteStaysInsideTheDialog() {
    ravune::CalculatorDialog dlg;
    RunModal(dlg, [&] {
        SetChoices(dlg, QStringLiteral("60"), QStringLiteral("digit table"));
        // B stays empty and no operation is ticked: the note on A is expected all the same.
        TypeInto(dlg, kA, QStringLiteral("1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19"));
        Click(dlg, kCalculate);
        const QString status = FieldText(dlg, kStatus);
        QVERIFY2(status.startsWith(QStringLiteral("A is read in the digit table")),
                 qPrintable(status));
        QVERIFY2(status.endsWith(QStringLiteral("…")), qPrintable(status));
        // geometry() is in the coordinates of the label's parent, and the rectangle in the
        // dialog's own, so the two compare directly for a label placed straight in the dialog.
        QVERIFY(QRect(QPoint(), dlg.size()).contains(LabelOf(dlg, kStatus)->geometry()));
        QVERIFY(LabelOf(dlg, kStatus)
                    ->toolTip()
                    .contains(QStringLiteral("1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19")));
    });
}

// Where the results cannot be written in the chosen alphabet, the prompt says what to choose
// and the focus goes where the choice is made.
void CalcDialogAlphabetTest::choicesTheResultsCannotBeWrittenInAreRefused_data() {
    QTest::addColumn<QString>("radix");
    QTest::addColumn<QString>("alphabet");
    QTest::addColumn<QString>("resultsRadix");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<QString>("prompt");  // empty: computed
    QTest::addColumn<QString>("focus");

    // This row and the next stand on either side of the limit: 248 is accepted and 249 refused.
    // One third does repeat in radix 248, with the digits 82 and 165.
    QTest::newRow("exact in the table, radix 248: parentheses are no digits yet")
        << "248"
        << "digit table"
        << "" << true << ""
        << "";
    QTest::newRow("exact in the table, radix 249")
        << "249"
        << "digit table"
        << "" << true
        << "In radix 249 the digit table has ( and ) as digits, so exact results cannot show "
           "their repeating digits: choose digit values."
        << kAlphabet;
    // The operands' radix 10 would pass; it is the radix of the results that decides.
    QTest::newRow("exact in the table, results in radix 255")
        << "10"
        << "digit table"
        << "255" << true
        << "In radix 255 the digit table has ( and ) as digits, so exact results cannot show "
           "their repeating digits: choose digit values."
        << kAlphabet;
    // Digit values are written as decimal numbers, so parentheses stay free to mark the repeating
    // part even in radix 255.
    QTest::newRow("exact in digit values, radix 255") << "255"
                                                      << "digit values"
                                                      << "" << true << ""
                                                      << "";
    // Ten figures and 26 letters make 36 digits. The focus goes to the results radix here, not to
    // the alphabet.
    QTest::newRow("letters, results in radix 40")
        << "16"
        << "letters"
        << "40" << false
        << "Letters write the digits up to radix 36 only, and the results radix is 40: choose "
           "digit values, or a results radix up to 36."
        << kResultsRadix;
}

void CalcDialogAlphabetTest::choicesTheResultsCannotBeWrittenInAreRefused() {
    QFETCH(QString, radix);
    QFETCH(QString, alphabet);
    QFETCH(QString, resultsRadix);
    QFETCH(bool, exact);
    QFETCH(QString, prompt);
    QFETCH(QString, focus);
    ravune::CalculatorDialog dlg;
    RunModal(dlg, [&] {
        SetChoices(dlg, radix, alphabet, resultsRadix, exact);
        // The refusal follows from the choices, not from the value: in radix 249 one third is the
        // single digit 83 and repeats nothing, yet the row expects the prompt.
        TypeInto(dlg, kA, QStringLiteral("1"));
        TypeInto(dlg, kB, QStringLiteral("3"));
        Click(dlg, kSelectQuotient);
        Click(dlg, kCalculate);
        if (prompt.isEmpty()) {
            QVERIFY(!FieldText(dlg, kQuotient).isEmpty());
            return;
        }
        checkOneBox(prompt);
        QCOMPARE(FocusedControl(dlg), focus);
        // An empty field shows that the refusal came before a result was written.
        QCOMPARE(FieldText(dlg, kQuotient), QString());
    });
}

// The plain description of A and B lists the radix's digits in the alphabet chosen, as the
// invalid-digit prompt does.
void CalcDialogAlphabetTest::operandTooltipsListTheDigitsInTheAlphabet_data() {
    QTest::addColumn<QString>("radix");
    QTest::addColumn<QString>("alphabet");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("inTip");  // a cell or words of the rich tooltip
    QTest::newRow("radix 16, letters") << "16"
                                       << "letters"
                                       << "The digits of radix 16: 0 1 2 3 4 5 6 7 8 9 A B C D E F"
                                       << "<b>F</b>";
    QTest::newRow("radix 16, the table")
        << "16"
        << "digit table"
        << "The digits of radix 16: 0 1 2 3 4 5 6 7 8 9 : ; < = > ?"
        << "<b>?</b>";
    // Sixty digits are given as a range instead of one by one, so the tooltip is searched for
    // these words and not for a digit's cell.
    QTest::newRow("radix 60, digit values")
        << "60"
        << "digit values"
        << "The digits of radix 60: 0 to 59, each its decimal value, digits between ':'"
        << "0 to 59";
}

void CalcDialogAlphabetTest::operandTooltipsListTheDigitsInTheAlphabet() {
    QFETCH(QString, radix);
    QFETCH(QString, alphabet);
    QFETCH(QString, description);
    QFETCH(QString, inTip);
    ravune::CalculatorDialog dlg;
    RunModal(dlg, [&] {
        SetChoices(dlg, radix, alphabet);
        // Nothing is typed or calculated first: the choices alone must bring both operands'
        // descriptions and tooltips up to date. The description is compared whole, the rich
        // tooltip only searched for one piece.
        for (const char* operand : {kA, kB}) {
            QCOMPARE(QAccessible::queryAccessibleInterface(Control(dlg, operand))
                         ->text(QAccessible::Description),
                     description);
            QVERIFY2(EditOf(dlg, operand)->toolTip().contains(inTip),
                     qPrintable(EditOf(dlg, operand)->toolTip()));
        }
    });
}

// Supplies main() with the application object that widgets need. The class with Q_OBJECT is
// defined in a source file, so its generated moc code has to be included after it.
QTEST_MAIN(CalcDialogAlphabetTest)
#include "calc_dialog_alphabet_test.moc"
