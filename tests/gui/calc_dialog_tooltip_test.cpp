// The calculator dialog's tooltips: A and B list the digits of the radix the radix field holds,
// and a result too long for its field shows its whole text.
#include <QHelpEvent>
#include <QTest>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QToolTip>

#include "calc_dialog_driver.h"
#include "dialog_test_case.h"

namespace {

// A digit the operand tooltip shows: the character over the value.
struct ShownDigit {
    int value;
    QString character;
};

QString CellText(const QTextTable& table, int row, int column) {
    const QTextTableCell cell = table.cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// The digits of an operand tooltip's table, in the order shown; nothing when it has no table.
QList<ShownDigit> DigitsOfToolTip(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    QList<ShownDigit> digits;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (table == nullptr) continue;
        // Rows come in pairs: the characters, then their values under them.
        for (int row = 0; row + 1 < table->rows(); row += 2) {
            for (int column = 0; column < table->columns(); ++column) {
                const QString value = CellText(*table, row + 1, column);
                if (value.isEmpty()) continue;
                digits.append({value.toInt(), CellText(*table, row, column)});
            }
        }
    }
    return digits;
}

QString PlainText(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

}  // namespace

class CalcDialogToolTipTest : public DialogTestCase {
    Q_OBJECT

private slots:
    void operandTooltipsListTheDigitsOfTheTypedRadix_data();
    void operandTooltipsListTheDigitsOfTheTypedRadix();
    void withoutARadixTheOperandTooltipIsAHint_data();
    void withoutARadixTheOperandTooltipIsAHint();
    void hoveringAnOperandShowsItsTooltip();
    void aLongResultsTooltipIsItsWholeTextWrapped_data();
    void aLongResultsTooltipIsItsWholeTextWrapped();
    void anOverflowsTooltipSaysWhy_data();
    void anOverflowsTooltipSaysWhy();
};

// The radix is typed, not calculated with: the tooltips follow the field as it stands. Each
// row names a few digits as "value=character".
void CalcDialogToolTipTest::operandTooltipsListTheDigitsOfTheTypedRadix_data() {
    QTest::addColumn<int>("radix");
    QTest::addColumn<QStringList>("spots");

    QTest::newRow("radix 2") << 2 << QStringList{"0=0", "1=1"};
    QTest::newRow("radix 16: hex F is ?") << 16 << QStringList{"9=9", "10=:", "13==", "15=?"};
    QTest::newRow("radix 36: Z is S") << 36 << QStringList{"10=:", "17=A", "35=S"};
    QTest::newRow("radix 200: DEL and the stand-ins past ~")
        << 200 << QStringList{"78=~", "79=␡", "80=€", "112=⍽", "199=÷"};
    QTest::newRow("radix 255: the blank digit, code 0 and '.'")
        << 255 << QStringList{"207=ÿ", "208=␀", "240=space", "254=."};
}

void CalcDialogToolTipTest::operandTooltipsListTheDigitsOfTheTypedRadix() {
    QFETCH(int, radix);
    QFETCH(QStringList, spots);
    ravune::CalculatorDialog dlg;
    RunModal(dlg, [&] {
        TypeInto(dlg, kRadix, QString::number(radix));
        const QString tip = EditOf(dlg, kA)->toolTip();
        QCOMPARE(EditOf(dlg, kB)->toolTip(), tip);
        QVERIFY2(PlainText(tip).contains(QStringLiteral("radix %1").arg(radix)), qPrintable(tip));

        const QList<ShownDigit> digits = DigitsOfToolTip(tip);
        QCOMPARE(digits.size(), radix);
        for (int i = 0; i < digits.size(); ++i) QCOMPARE(digits[i].value, i);
        for (const QString& spot : spots) {
            const int split = spot.indexOf(QLatin1Char('='));
            const int value = spot.left(split).toInt();
            QCOMPARE(digits[value].character, spot.mid(split + 1));
        }
    });
}

void CalcDialogToolTipTest::withoutARadixTheOperandTooltipIsAHint_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << QString();
    QTest::newRow("0, below the range") << QStringLiteral("0");
    QTest::newRow("256, above it") << QStringLiteral("256");
    QTest::newRow("1x, no number") << QStringLiteral("1x");
}

void CalcDialogToolTipTest::withoutARadixTheOperandTooltipIsAHint() {
    QFETCH(QString, typed);
    ravune::CalculatorDialog dlg;
    RunModal(dlg, [&] {
        TypeInto(dlg, kRadix, typed);
        const QString tip = EditOf(dlg, kA)->toolTip();
        QCOMPARE(EditOf(dlg, kB)->toolTip(), tip);
        QVERIFY(DigitsOfToolTip(tip).isEmpty());
        QVERIFY(PlainText(tip).contains(QStringLiteral("radix")));
        // A radix typed again brings the digits back.
        TypeInto(dlg, kRadix, QStringLiteral("3"));
        QCOMPARE(DigitsOfToolTip(EditOf(dlg, kA)->toolTip()).size(), 3);
    });
}

// The tooltip is the widget's own, so the toolkit shows it where the mouse rests.
void CalcDialogToolTipTest::hoveringAnOperandShowsItsTooltip() {
    ravune::CalculatorDialog dlg;
    RunModal(dlg, [&] {
        QLineEdit* a = EditOf(dlg, kA);
        const QPoint at = a->rect().center();
        QHelpEvent hover(QEvent::ToolTip, at, a->mapToGlobal(at));
        QApplication::sendEvent(a, &hover);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), a->toolTip());
        QCOMPARE(DigitsOfToolTip(QToolTip::text()).size(), 10);
        QToolTip::hideText();
    });
}

// A result that fits its field has no tooltip; one that does not shows the whole text, broken
// into lines, with every digit character as it stands (those of the markup too). A later run
// that fits takes the tooltip away again.
void CalcDialogToolTipTest::aLongResultsTooltipIsItsWholeTextWrapped_data() {
    QTest::addColumn<QString>("radix");
    QTest::addColumn<QString>("a");
    QTest::addColumn<bool>("cut");

    QTest::newRow("+12.0 fits") << "10"
                                << "5" << false;
    QTest::newRow("80 sevens do not") << "10" << QString(80, QLatin1Char('7')) << true;
    QTest::newRow("radix 255, 90 of <&> do not")
        << "255" << QStringLiteral("<&>").repeated(30) << true;
    QTest::newRow("radix 255, 150 wide control pictures do not")
        << "255" << QStringLiteral("␀␗␜").repeated(50) << true;
}

void CalcDialogToolTipTest::aLongResultsTooltipIsItsWholeTextWrapped() {
    QFETCH(QString, radix);
    QFETCH(QString, a);
    QFETCH(bool, cut);
    ravune::CalculatorDialog dlg;
    RunModal(dlg, [&] {
        TypeInto(dlg, kDigits, QStringLiteral("200"));
        TypeInto(dlg, kRadix, radix);
        TypeInto(dlg, kA, a);
        TypeInto(dlg, kB, QStringLiteral("7"));
        Click(dlg, kSelectSum);
        Click(dlg, kCalculate);
        const QString tip = EditOf(dlg, kSum)->toolTip();
        if (!cut) {
            QVERIFY2(tip.isEmpty(), qPrintable(tip));
            return;
        }
        const QStringList lines = PlainText(tip).split(QLatin1Char('\n'));
        QVERIFY2(lines.size() > 1, qPrintable(tip));
        QCOMPARE(lines.join(QString()), FieldText(dlg, kSum));
        // Wrapped: no line runs wider than the dialog, even of the table's widest characters.
        const QFontMetrics tipFont(QToolTip::font());
        for (const QString& line : lines) {
            QVERIFY2(tipFont.horizontalAdvance(line) < dlg.width(), qPrintable(line));
        }

        TypeInto(dlg, kA, QStringLiteral("1"));
        Click(dlg, kCalculate);
        QCOMPARE(EditOf(dlg, kSum)->toolTip(), QString());
    });
}

// An OVERFLOW's tooltip names the rule that refused it, with the digit count that would do,
// in the words ravune-calc uses; the next run that gives a value takes it away.
void CalcDialogToolTipTest::anOverflowsTooltipSaysWhy_data() {
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("tick");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("why");

    QTest::newRow("a sum needs a carry position")
        << "4"
        << "123"
        << "1" << kSelectSum << kSum
        << "A+B does not fit 4 digits: it needs 5 (a carry position, 3 integer digits and 1 "
           "fraction digit); a digit count of 5 or more";
    QTest::newRow("an integer part longer than the count")
        << "4"
        << "1234567"
        << "1" << kSelectProduct << kProduct
        << "A*B does not fit 4 digits: A has 7 integer digits; a digit count of 9 or more";
    // Found in use: the tooltip said "it needs 9" and then "a digit count of 10 or more".
    QTest::newRow("a cut operand needs the count it names")
        << "8"
        << "1.23456789"
        << "0" << kSelectDifference << kDifference
        << "A-B does not fit 8 digits: it needs 10 (a carry position, 1 integer digit and 8 "
           "fraction digits); a digit count of 10 or more";
    // Found in use: it named 9, which works only by cutting A; 10 and 11 give OVERFLOW.
    QTest::newRow("a smaller count that works by cutting")
        << "8"
        << "2.3456789012"
        << "1" << kSelectSum << kSum
        << "A+B does not fit 8 digits: it needs 12 (a carry position, 1 integer digit and 10 "
           "fraction digits); a digit count of 12 or more (9 gives a result only by cutting A)";
    QTest::newRow("a zero divisor")
        << "64"
        << "5"
        << "0" << kSelectQuotient << kQuotient << "A/B: division by zero";
}

void CalcDialogToolTipTest::anOverflowsTooltipSaysWhy() {
    QFETCH(QString, digits);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, tick);
    QFETCH(QString, field);
    QFETCH(QString, why);
    ravune::CalculatorDialog dlg;
    RunModal(dlg, [&] {
        TypeInto(dlg, kDigits, digits);
        TypeInto(dlg, kA, a);
        TypeInto(dlg, kB, b);
        Click(dlg, tick);
        Click(dlg, kCalculate);
        QCOMPARE(FieldText(dlg, field), QStringLiteral("OVERFLOW"));
        QCOMPARE(EditOf(dlg, field)->toolTip(), why);

        TypeInto(dlg, kDigits, QStringLiteral("64"));
        TypeInto(dlg, kB, QStringLiteral("2"));
        Click(dlg, kCalculate);
        QVERIFY(FieldText(dlg, field) != QStringLiteral("OVERFLOW"));
        QCOMPARE(EditOf(dlg, field)->toolTip(), QString());
    });
}

QTEST_MAIN(CalcDialogToolTipTest)
#include "calc_dialog_tooltip_test.moc"
