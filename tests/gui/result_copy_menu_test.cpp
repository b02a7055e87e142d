// The result fields' context menus: the standard editing entries, then copies of the result as
// digit values and, up to radix 36, with letters, taken from the number the run computed.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <optional>

#include "calc_dialog_driver.h"
#include "dialog_test_case.h"

namespace {

// Drives a live calculator dialog, opens a field's context menu and checks which copy entries it
// offers and what they put on the clipboard. ContextMenuOf opens the menu, snapshots its entries
// and can trigger one; Find and HasStandardEntries query that snapshot, while CopyThrough pairs a
// trigger with a clipboard read. One test walks a table of runs with a new dialog for each row;
// the other makes two runs in one dialog to see which run a copy comes from. The clipboard is
// shared state, so CopyThrough overwrites it with a known text before each copy.
const QString kCopyAsValues = QStringLiteral("Copy as digit values");
const QString kCopyWithLetters = QStringLiteral("Copy with letters");
const QString kUntouched = QStringLiteral("clipboard before the copy");

QString TickBoxOf(const QString& resultField) { return QStringLiteral("select ") + resultField; }

// The entries of a field's context menu, opened as a right click opens it; the menu is closed
// again before this returns.
struct MenuEntry {
    QString text;
    bool enabled;
};

// Sends the event straight to the line edit and picks up the menu as the active popup, so it
// relies on the menu being open when sendEvent returns. With no popup the list is empty, which
// later shows as a missing entry. The entries are copied out, so they stay usable after the menu
// has closed.
QList<MenuEntry> ContextMenuOf(QDialog& dlg, const QString& id,
                               const QString& trigger = QString()) {
    QLineEdit* edit = EditOf(dlg, id);
    const QPoint at = edit->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
    QApplication::sendEvent(edit, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return {};
    QList<MenuEntry> entries;
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        entries.append({action->text(), action->isEnabled()});
        if (action->text() == trigger) chosen = action;
    }
    // Triggered while the menu is still open and its actions are known to exist; a text that
    // matched no entry triggers nothing.
    if (chosen != nullptr) chosen->trigger();
    menu->close();
    return entries;
}

std::optional<MenuEntry> Find(const QList<MenuEntry>& entries, const QString& text) {
    for (const MenuEntry& entry : entries) {
        if (entry.text == text) return entry;
    }
    return std::nullopt;
}

bool HasStandardEntries(const QList<MenuEntry>& entries) {
    bool copy = false, selectAll = false;
    for (const MenuEntry& entry : entries) {
        // Prefixes are compared because Qt may append the shortcut to the text. The ampersand
        // keeps "Copy as digit values" from passing for the standard Copy.
        copy = copy || entry.text.startsWith(QStringLiteral("&Copy"));
        selectAll = selectAll || entry.text.startsWith(QStringLiteral("Select All"));
    }
    return copy && selectAll;
}

// What the clipboard holds after the entry is chosen.
QString CopyThrough(QDialog& dlg, const QString& id, const QString& entry) {
    // If the entry is missing or copies nothing, this text comes back, so a stale result from an
    // earlier copy cannot satisfy the comparison.
    QGuiApplication::clipboard()->setText(kUntouched);
    ContextMenuOf(dlg, id, entry);
    return QGuiApplication::clipboard()->text();
}

}  // namespace

class ResultCopyMenuTest : public DialogTestCase {
    Q_OBJECT

private slots:
    void copiesGiveTheResultInTheOtherAlphabets_data();
    void copiesGiveTheResultInTheOtherAlphabets();
    void copiesComeFromTheRunThatWroteTheField();
};

// Qt Test runs this before the slot of the same name, then calls that slot once per row.
void ResultCopyMenuTest::copiesGiveTheResultInTheOtherAlphabets_data() {
    QTest::addColumn<QString>("radix");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("values");  // empty: the entry is greyed out
    QTest::addColumn<bool>("lettersOffered");
    QTest::addColumn<QString>("letters");  // empty: greyed out, when offered

    QTest::newRow("hex FF x FF is FE01") << "16"
                                         << "64"
                                         << "??"
                                         << "??" << kProduct << "+?>01.0"
                                         << "+15:14:0:1.0" << true << "+FE01.0";
    // 1/3 is 12/36, a single digit 12 after the point: '<' (code 60) in the field, 12 as a value,
    // C as a letter.
    QTest::newRow("radix 36, 1 / 3 is .C") << "36"
                                           << "64"
                                           << "1"
                                           << "3" << kQuotient << "+.<"
                                           << "+.12" << true << "+.C";
    QTest::newRow("a difference below zero keeps its sign") << "10"
                                                            << "64"
                                                            << "3"
                                                            << "5" << kDifference << "-2.0"
                                                            << "-2.0" << true << "-2.0";
    // 'G' is code 71, digit 23, and ']' is code 93, digit 45. Above radix 36 the letters entry is
    // absent, not greyed out.
    QTest::newRow("radix 60 has no letters") << "60"
                                             << "64"
                                             << "1G]"
                                             << "0" << kSum << "+1G].0"
                                             << "+1:23:45.0" << false << QString();
    // Read back from the text, the second '+' would be a sign or end the number.
    QTest::newRow("radix 252, the digit 251 is '+'") << "252"
                                                     << "64"
                                                     << "1+"
                                                     << "0" << kDifference << "+1+.0"
                                                     << "+1:251.0" << false << QString();
    // 254 + 48 = 302 wraps past 256 to 46, the code of '.'. In "..." the first dot is the point
    // and the other two are digits, which the shown text alone does not tell apart.
    QTest::newRow("radix 255, the digit 254 is '.'") << "255"
                                                     << "64"
                                                     << "..."
                                                     << "0" << kSum << "+..."
                                                     << "+.254:254" << false << QString();
    // 9 + 9 = 18 needs two digits where one is allowed. Radix 10 still offers the letters entry,
    // so both copies are present but disabled.
    QTest::newRow("OVERFLOW has nothing to copy")
        << "10"
        << "1"
        << "9"
        << "9" << kSum << "OVERFLOW" << QString() << true << QString();
}

void ResultCopyMenuTest::copiesGiveTheResultInTheOtherAlphabets() {
    QFETCH(QString, radix);
    QFETCH(QString, digits);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, field);
    QFETCH(QString, shown);
    QFETCH(QString, values);
    QFETCH(bool, lettersOffered);
    QFETCH(QString, letters);
    ravune::CalculatorDialog dlg;
    RunModal(dlg, [&] {
        TypeInto(dlg, kRadix, radix);
        TypeInto(dlg, kDigits, digits);
        TypeInto(dlg, kA, a);
        TypeInto(dlg, kB, b);
        Click(dlg, TickBoxOf(field));
        Click(dlg, kCalculate);
        QCOMPARE(FieldText(dlg, field), shown);

        // This list only answers what is offered and enabled; each CopyThrough below opens the
        // menu again to trigger its entry.
        const QList<MenuEntry> entries = ContextMenuOf(dlg, field);
        QVERIFY(HasStandardEntries(entries));
        const std::optional<MenuEntry> asValues = Find(entries, kCopyAsValues);
        QVERIFY(asValues.has_value());
        QCOMPARE(asValues->enabled, !values.isEmpty());
        if (!values.isEmpty()) QCOMPARE(CopyThrough(dlg, field, kCopyAsValues), values);

        const std::optional<MenuEntry> withLetters = Find(entries, kCopyWithLetters);
        QCOMPARE(withLetters.has_value(), lettersOffered);
        // Leaves only the lambda. It also keeps the lines below from dereferencing an empty
        // optional.
        if (!lettersOffered) return;
        QCOMPARE(withLetters->enabled, !letters.isEmpty());
        if (!letters.isEmpty()) QCOMPARE(CopyThrough(dlg, field, kCopyWithLetters), letters);
    });
}

// A run that leaves an operation unticked leaves its field, and the field's copies keep the
// radix the field's result was computed in, whatever the radix field says now. A field that
// no run has filled yet, and an operand field, offer no copy.
void ResultCopyMenuTest::copiesComeFromTheRunThatWroteTheField() {
    ravune::CalculatorDialog dlg;
    RunModal(dlg, [&] {
        const std::optional<MenuEntry> unwritten = Find(ContextMenuOf(dlg, kSum), kCopyAsValues);
        QVERIFY(unwritten && !unwritten->enabled);

        TypeInto(dlg, kRadix, QStringLiteral("16"));
        TypeInto(dlg, kA, QStringLiteral("??"));
        TypeInto(dlg, kB, QStringLiteral("??"));
        Click(dlg, kSelectProduct);
        Click(dlg, kCalculate);

        TypeInto(dlg, kRadix, QStringLiteral("60"));
        // A second click clears the tick set for the first run, so this run computes the sum alone
        // and the product field keeps its radix 16 result.
        Click(dlg, kSelectProduct);
        Click(dlg, kSelectSum);
        Click(dlg, kCalculate);
        QCOMPARE(FieldText(dlg, kProduct), QStringLiteral("+?>01.0"));
        QCOMPARE(CopyThrough(dlg, kProduct, kCopyWithLetters), QStringLiteral("+FE01.0"));
        QCOMPARE(CopyThrough(dlg, kSum, kCopyAsValues), QStringLiteral("+30:30.0"));
        QVERIFY(!Find(ContextMenuOf(dlg, kSum), kCopyWithLetters));

        const QList<MenuEntry> operandMenu = ContextMenuOf(dlg, kA);
        QVERIFY(HasStandardEntries(operandMenu));
        // An operand field lacks the entry altogether, unlike the unwritten result field above,
        // where it is present but disabled.
        QVERIFY(!Find(operandMenu, kCopyAsValues));
    });
}

QTEST_MAIN(ResultCopyMenuTest)
#include "result_copy_menu_test.moc"
