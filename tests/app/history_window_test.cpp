// The history in the main window, driven as a person uses it: calculations in the calculator
// become entries, an entry reopens the calculator and is copied in three forms (the command
// line run through a shell), the history outlives the run, Clear History empties it after a
// question, and --no-history or the setting keeps no file.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "gui/application.h"
#include "gui/history_view.h"
#include "gui/main_window.h"
#include "modal_script.h"

namespace {

// The application under test, shared by all the tests. start() fills it and end() empties it, and
// the helpers below dereference it unchecked, so they may be called only between the two. Qt Test
// runs the slots in the order they are declared, and the tests build on each other's list: rows 0,
// 1 and 2 made by the first test are read by the later ones until Clear History removes them.
// Moving a test, or adding one that makes entries, can change what the next ones see.
std::unique_ptr<ravune::Application> application;

// Looked up afresh at each call, because a restart inside a test puts a new Application, with a
// new window and list, in place of the old one.
ravune::MainWindow* Frame() { return application->mainWindow(); }
QAbstractItemView* List() { return Frame()->historyView(); }
int Rows() { return List()->model()->rowCount(); }
QString Data(int row, int role) { return List()->model()->index(row, 0).data(role).toString(); }

// One run of the calculator: the fields typed in, the boxes ticked, Calculate pressed.
struct Run {
    // Runs are written as brace lists filled by position, so the order of the fields matters: in
    // {"64", "2", "12", "1", {"A+B="}, true} the true lands in refused. A new field belongs at the
    // end, with a default.
    QString digits;
    QString radix;
    QString a;
    QString b;
    QStringList ticked;                // "A+B=", ...
    bool refused = false;              // a digit is not of the radix: a message box to answer
    QString alphabet = "digit table";  // the item to choose
    QString resultsRadix = {};
    bool exact = false;
};

// Goes through key events, as typing does, instead of setting the text. The old content is deleted
// first because one dialog serves several runs; an empty text therefore leaves the field empty.
void Type(QWidget* dialog, const QString& field, const QString& text) {
    auto* edit = dialog->findChild<QLineEdit*>(field);
    QVERIFY2(edit, qPrintable(field));
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void Press(QWidget* dialog, const Run& run) {
    Type(dialog, "digits", run.digits);
    Type(dialog, "enumeration system", run.radix);
    Type(dialog, "A", run.a);
    Type(dialog, "B", run.b);
    // Each box is set both ways, so a tick from the run before does not linger. The label loses
    // its "Select " before the comparison: "Select A+B=" is looked up as "A+B=". The loop reaches
    // the "exact" box too, which is why that one is set afterwards.
    for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
        box->setChecked(run.ticked.contains(box->text().mid(QStringLiteral("Select ").size())));
    // The alphabet, results radix and exact fields are filled only where the dialog has them. An
    // item name that is not in the box gives index -1, which leaves nothing chosen.
    if (auto* alphabet = dialog->findChild<QComboBox*>("alphabet"))
        alphabet->setCurrentIndex(alphabet->findText(run.alphabet));
    if (dialog->findChild<QLineEdit*>("results radix"))
        Type(dialog, "results radix", run.resultsRadix);
    if (auto* exact = dialog->findChild<QCheckBox*>("exact")) exact->setChecked(run.exact);
    // The answer has to be waiting before the click that brings the message box up. Return presses
    // the default button of the box.
    if (run.refused) OnNextModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
    QTest::mouseClick(dialog->findChild<QAbstractButton*>("calculate"), Qt::LeftButton);
}

// Opens the calculator from the menu bar, presses Calculate once for each run, closes it.
void Calculate(const std::vector<Run>& runs) {
    bool seen = false;
    // The script is set up before the menu is clicked and runs while the click is being handled,
    // so it can capture locals by reference, and seen is already settled when it is checked below.
    OnNextModal([&](QWidget* dialog) {
        seen = true;
        // All runs share one dialog, and Press fills in every field again for each of them.
        for (const Run& run : runs) Press(dialog, run);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QMenuBar* bar = Frame()->menuBar();
    // The entry is found by its label less the mnemonic mark, so "&Calculate" and "Calculate" both
    // match, and it is clicked at the middle of its place in the bar.
    for (QAction* action : bar->actions())
        if (QString(action->text()).remove('&') == QStringLiteral("Calculate"))
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
    QVERIFY2(seen, "Calculate opened no dialog");
    // The window a closed dialog leaves behind is not made active again on this platform; the
    // list's keys act only in the active window.
    Frame()->activateWindow();
    // Activation is asynchronous, so the keys a test sends next must wait for it.
    QVERIFY(QTest::qWaitForWindowActive(Frame()));
}

QString ToolTipText(const QString& html) {
    QString text = html;
    // The tags go before the entities are decoded; the other way round, a decoded "<" in the text
    // could be taken for the start of a tag and removed with what follows.
    text.remove(QRegularExpression("<[^>]*>"));
    // "&amp;" is decoded last, so that "&amp;lt;" becomes "&lt;" and is not decoded a second time
    // into "<".
    text.replace("&quot;", "\"").replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&");
    return text;
}

// Answers the next message box with button and returns its text.
void AnswerNext(QMessageBox::StandardButton button, QString* text) {
    // Only the pointer is captured, so the string behind text must live until the box has been
    // answered.
    OnNextModal([button, text](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        QVERIFY2(box, "no message box");
        *text = box->text();
        // Checked whichever button is to be pressed: Enter alone must not confirm the question.
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
        QTest::mouseClick(box->button(button), Qt::LeftButton);
    });
}

const Run kSum = {"64", "10", "12", "3", {"A+B="}};
// One run with three outcomes in 5 digits: 999+999=1998 fits, 999-999 is 0, and 999*999 is refused
// because the 3+3=6 integer digits are not fewer than 5. The smallest count above 6 is 7, which
// the message recommends.
const Run kOverflow = {"5", "10", "999", "999", {"A+B=", "A-B=", "A*B="}};
const Run kQuotient = {"64", "10", "1", "3", {"A/B="}};
// Digits of radix 251 that a shell reads specially: $ ' " ` \ ! and a glob.
const Run kShellDigits = {"64", "251", "1$'\"`\\!*.0", "-2", {"A+B=", "A*B="}};

// The operands typed as 12 and 3 are listed completed, as 12.0 and 3.0.
const QString kSumLines = "64 digits, radix 10, digit table\nA=12.0\nB=3.0\nA+B=+15.0";
const QString kOverflowLines =
    "5 digits, radix 10, digit table\nA=999.0\nB=999.0\nA+B=+1998.0\nA-B=+0\n"
    "A*B=OVERFLOW (A*B does not fit 5 digits: the integer parts of A and B have 3 and 3 digits, "
    "6 together, and a product needs fewer than the digit count; a digit count of 7 or more)";

}  // namespace

// Lets Run travel through addColumn and QFETCH. The macro specializes a Qt template and so has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Run)

class HistoryWindowTest : public QObject {
    Q_OBJECT

private slots:
    // initTestCase and cleanupTestCase run once, init and cleanup around each test and each of its
    // data rows. A slot ending in _data supplies the rows for the test of the same name.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void runsThatComputedSomethingBecomeEntriesInOrder();
    void eachEntryReadsInWordsForAScreenReader();
    void aLongTextIsCutAndWholeInTheTooltip();
    void enterOrADoubleClickOpensTheCalculatorWithTheEntry_data();
    void enterOrADoubleClickOpensTheCalculatorWithTheEntry();
    void keysCopyTheEntryOneResultOrTheCommandLine_data();
    void keysCopyTheEntryOneResultOrTheCommandLine();
    void theCopiedCommandLinePrintsTheSameResults_data();
    void theCopiedCommandLinePrintsTheSameResults();
    void theSettingsLineNamesTheAlphabetResultsRadixAndExact();
    void theContextMenuHoldsEveryActionWithItsKey();
    void theListsKeysActOnlyOnKeysSentToIt();
    void ctrlHPutsTheFocusOnTheList();
    void theHistoryIsKeptAcrossRuns();
    void clearHistoryAsksFirst();
    void noHistoryReadsAndWritesNothing_data();
    void noHistoryReadsAndWritesNothing();

private:
    void start(const std::vector<std::string>& arguments = {"ravune"});
    void end();

    // Temporary directories stand in for the user's configuration and state directories and are
    // deleted with the test object.
    QTemporaryDir config_;
    QTemporaryDir state_;
    QString historyPath_;
};

void HistoryWindowTest::initTestCase() {
    QVERIFY(config_.isValid() && state_.isValid());
    // Both variables are set before the first Application is made, so that no run touches the real
    // history or settings of whoever runs the test.
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    qputenv("XDG_STATE_HOME", state_.path().toLocal8Bit());
    historyPath_ = state_.filePath("ravune/history");
    ravune::nameApplication();
    start();
}

// Ends the last run while the QApplication still exists; left to the static pointer, the
// destruction would come after main has returned.
void HistoryWindowTest::cleanupTestCase() { end(); }

// Returns only once the main window is active, since the tests send keys straight away.
void HistoryWindowTest::start(const std::vector<std::string>& arguments) {
    application = std::make_unique<ravune::Application>(arguments, arguments, true);
    QVERIFY(application->start());
    QVERIFY(Frame());
    Frame()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Frame()));
}

void HistoryWindowTest::end() {
    QVERIFY(application);
    // A run must finish with 0. Only then is the object dropped, which clears the way for the next
    // start().
    QCOMPARE(application->finish(), 0);
    application.reset();
}

void HistoryWindowTest::init() {
    Frame()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Frame()));
}

void HistoryWindowTest::cleanup() {
    // A script still pending would fire on some dialog of a later test, so one left over is a
    // failure here. The call also removes it.
    QCOMPARE(CancelPendingModalScripts(), 0);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// A run with no box ticked and one refused for a digit of another radix compute nothing.
void HistoryWindowTest::runsThatComputedSomethingBecomeEntriesInOrder() {
    QCOMPARE(Rows(), 0);
    // Three runs but two entries: the middle one has no box ticked.
    Calculate({kSum, {"64", "10", "5", "5", {}}, kOverflow});
    // The digit 2 of "12" does not exist in radix 2, so the first run ends in a message box and
    // only the quotient is added, which makes three entries in all.
    Calculate({{"64", "2", "12", "1", {"A+B="}, true}, kQuotient});
    QCOMPARE(Rows(), 3);
    QCOMPARE(Data(0, Qt::DisplayRole), kSumLines);
    QCOMPARE(Data(1, Qt::DisplayRole), kOverflowLines);
    // A shown value is cut after 60 characters: the sign, the point and 58 threes, then the
    // ellipsis.
    QCOMPARE(Data(2, Qt::DisplayRole),
             "64 digits, radix 10, digit table\nA=1.0\nB=3.0\nA/B=+." + QString(58, '3') + "…");
    // The newest entry becomes the current one.
    QCOMPARE(List()->currentIndex().row(), 2);
    QVERIFY2(!QFileInfo::exists(historyPath_) || Rows() == 3, "written when the calculator closed");
}

void HistoryWindowTest::eachEntryReadsInWordsForAScreenReader() {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(List());
    QVERIFY(list);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("History"));
    // One accessible child for each entry of the test before.
    QCOMPARE(list->childCount(), 3);
    QCOMPARE(list->child(0)->text(QAccessible::Name),
             QStringLiteral("64 digits in radix 10, digit table. A is 12.0, B is 3.0. A plus B is "
                            "+15.0."));
    // Signs are read as words and the reason follows a colon, where the visible text has it in
    // brackets.
    QCOMPARE(list->child(1)->text(QAccessible::Name),
             QStringLiteral("5 digits in radix 10, digit table. A is 999.0, B is 999.0. A plus B "
                            "is +1998.0. A minus B is +0. A times B is OVERFLOW: A*B does not "
                            "fit 5 digits: the integer parts of A and B have 3 and 3 digits, 6 "
                            "together, and a product needs fewer than the digit count; a digit "
                            "count of 7 or more."));
    QVERIFY(list->child(2)->text(QAccessible::Name).contains("A divided by B is +.333"));
}

void HistoryWindowTest::aLongTextIsCutAndWholeInTheTooltip() {
    // Multiplying by 1 gives the operand back, so the expected product is known without computing
    // it; 1024 digits leave room for all 1001 of them.
    const QString a = "1." + QString(1000, '7');
    Calculate({{"1024", "10", a, "1", {"A*B="}}});
    const int row = Rows() - 1;
    const QStringList lines = Data(row, Qt::DisplayRole).split('\n');
    QCOMPARE(lines.at(1), "A=1." + QString(58, '7') + "…");
    // One seven fewer than in the line for A, because the plus sign takes one of the 60
    // characters.
    QCOMPARE(lines.at(3), "A*B=+1." + QString(57, '7') + "…");
    // Line breaks are dropped so that wrapping in the tooltip cannot matter, which is why the
    // labels run together in the text looked for below.
    const QString whole = ToolTipText(Data(row, Qt::ToolTipRole)).remove('\n');
    QVERIFY(whole.contains("A=" + a + "B=1.0A*B=+" + a));
    // The list is no wider than its window: the item is cut there too, not the window widened.
    QVERIFY(Frame()->width() < 1000);
    QCOMPARE(Rows(), 4);
}

void HistoryWindowTest::enterOrADoubleClickOpensTheCalculatorWithTheEntry_data() {
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("Enter") << true;
    QTest::newRow("a double click") << false;
}

void HistoryWindowTest::enterOrADoubleClickOpensTheCalculatorWithTheEntry() {
    QFETCH(bool, byEnter);
    // Row 1 is the overflow entry, which has three boxes ticked.
    List()->setCurrentIndex(List()->model()->index(1, 0));
    QStringList texts;
    QStringList ticked;
    OnNextModal([&](QWidget* dialog) {
        for (const char* name : {"digits", "enumeration system", "A", "B"})
            texts << dialog->findChild<QLineEdit*>(name)->text();
        for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
            if (box->isChecked()) ticked << box->text();
        // The fields shown are a calculation's own: pressing Calculate gives the entry again.
        QTest::mouseClick(dialog->findChild<QAbstractButton*>("calculate"), Qt::LeftButton);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    // Counted before the dialog opens, because the script's own Calculate adds an entry. The old
    // count is then also the index of the new row.
    const int rows = Rows();
    if (byEnter) {
        List()->setFocus();
        QTest::keyClick(List(), Qt::Key_Return);
    } else {
        // As a window system sends it: a click, then the second press as a double click.
        const QPoint where = List()->visualRect(List()->currentIndex()).center();
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, where);
        QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, where);
    }
    // Zero means the script was used up, so a dialog did open.
    QCOMPARE(CancelPendingModalScripts(), 0);
    // The fields hold the completed operands, 999.0, not the 999 that was typed.
    QCOMPARE(texts, (QStringList{"5", "10", "999.0", "999.0"}));
    QCOMPARE(ticked, (QStringList{"Select A+B=", "Select A-B=", "Select A*B="}));
    QCOMPARE(Rows(), rows + 1);
    QCOMPARE(Data(rows, Qt::DisplayRole), kOverflowLines);
}

void HistoryWindowTest::keysCopyTheEntryOneResultOrTheCommandLine_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("copied");
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Ctrl+C: the entry") << 0 << int(Qt::Key_C) << ctrl << kSumLines;
    QTest::newRow("Ctrl+1: A+B") << 0 << int(Qt::Key_1) << ctrl << "+15.0";
    QTest::newRow("Ctrl+2: A-B") << 1 << int(Qt::Key_2) << ctrl << "+0";
    // The result is copied bare, without the reason shown in the list.
    QTest::newRow("Ctrl+3: an OVERFLOW") << 1 << int(Qt::Key_3) << ctrl << "OVERFLOW";
    QTest::newRow("Ctrl+1: a sum") << 1 << int(Qt::Key_1) << ctrl << "+1998.0";
    // All 60 threes are copied although the list shows 58: copying takes the stored result, not
    // the cut text.
    QTest::newRow("Ctrl+4: A/B") << 2 << int(Qt::Key_4) << ctrl << "+." + QString(60, '3');
    QTest::newRow("Ctrl+4 without a quotient copies nothing")
        << 0 << int(Qt::Key_4) << ctrl << "(unchanged)";
    QTest::newRow("Ctrl+Shift+C: the command line")
        << 1 << int(Qt::Key_C) << int(ctrl | Qt::ShiftModifier)
        << "ravune-calc --digits 5 --radix 10 --ops '+-*' -- 999.0 999.0";
}

void HistoryWindowTest::keysCopyTheEntryOneResultOrTheCommandLine() {
    QFETCH(int, row);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, copied);
    // A known text goes in first, so that a key that copies nothing can be told from one that
    // copies an empty string.
    QGuiApplication::clipboard()->setText("(unchanged)");
    List()->setFocus();
    List()->setCurrentIndex(List()->model()->index(row, 0));
    QTest::keyClick(List(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void HistoryWindowTest::theCopiedCommandLinePrintsTheSameResults_data() {
    QTest::addColumn<Run>("run");
    QTest::newRow("a sum") << kSum;
    QTest::newRow("OVERFLOW and a difference") << kOverflow;
    QTest::newRow("a cut quotient") << kQuotient;
    QTest::newRow("digits a shell reads specially") << kShellDigits;
    QTest::newRow("letters") << Run{"8", "16", "FF", "1A", {"A+B=", "A*B="}, false, "letters"};
    QTest::newRow("digit values") << Run{"8",      "60",  "1:23:45.30",  "2",
                                         {"A*B="}, false, "digit values"};
    QTest::newRow("a results radix")
        << Run{"16", "10", "1", "3", {"A/B="}, false, "digit table", "2"};
    // The empty results radix has to be written out, since exact comes after it in Run.
    QTest::newRow("exact") << Run{"64", "10", "1", "3", {"A/B="}, false, "digit table", "", true};
    QTest::newRow("a negative operand cut to the digit count")
        << Run{"3", "16", "-12345", ".5", {"A-B=", "A/B="}};
}

void HistoryWindowTest::theCopiedCommandLinePrintsTheSameResults() {
    QFETCH(Run, run);
    Calculate({run});
    List()->setFocus();
    List()->setCurrentIndex(List()->model()->index(Rows() - 1, 0));
    QTest::keyClick(List(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // Read before the second copy below replaces it on the clipboard.
    const QString line = QGuiApplication::clipboard()->text();
    QTest::keyClick(List(), Qt::Key_C, Qt::ControlModifier);
    const QStringList entry = QGuiApplication::clipboard()->text().split('\n');

    QProcess shell;
    QProcessEnvironment environment;
    // The directory of the built ravune-calc comes first, so the bare command name in the copied
    // line finds that program. PATH is the only variable the shell is given.
    environment.insert("PATH", QFileInfo(RAVUNE_CALC).absolutePath() + ":/usr/bin:/bin");
    shell.setProcessEnvironment(environment);
    // The line is handed to sh as one string, so the shell itself undoes the quoting; splitting it
    // here would leave the quoting untested.
    shell.start("sh", {"-c", line});
    QVERIFY(shell.waitForFinished(10'000));
    QStringList printed = QString::fromUtf8(shell.readAllStandardOutput()).split('\n');
    // The output ends with a newline, so the split leaves an empty last item: "a\nb\n" gives "a",
    // "b" and "".
    printed.removeLast();
    // Skips the settings line and the lines for A and B, leaving one line for each result.
    QStringList results = entry.mid(3);
    for (QString& result : results) result = result.section(" (", 0, 0);  // less the reason
    QCOMPARE(printed, results);
}

void HistoryWindowTest::theSettingsLineNamesTheAlphabetResultsRadixAndExact() {
    // Every choice differs from its default, so each one has to appear in the settings line.
    Calculate({{"8", "16", "FF", "1A", {"A*B="}, false, "letters", "2", true}});
    QCOMPARE(Data(Rows() - 1, Qt::DisplayRole).section('\n', 0, 0),
             QStringLiteral("8 digits, radix 16, letters, results in radix 2, exact"));
    List()->setFocus();
    List()->setCurrentIndex(List()->model()->index(Rows() - 1, 0));
    QTest::keyClick(List(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // Exact mode reads the operands whole, as typed: they are not completed.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("ravune-calc --digits 8 --radix 16 --alphabet letters --to-radix 2 "
                            "--exact --ops '*' -- FF 1A"));
    // Reused, the calculator shows the same choices.
    QString alphabet;
    QString resultsRadix;
    bool exact = false;
    OnNextModal([&](QWidget* dialog) {
        alphabet = dialog->findChild<QComboBox*>("alphabet")->currentText();
        resultsRadix = dialog->findChild<QLineEdit*>("results radix")->text();
        exact = dialog->findChild<QCheckBox*>("exact")->isChecked();
        // Closed without pressing Calculate, so this look at the dialog adds no entry.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::keyClick(List(), Qt::Key_Return);
    QCOMPARE(CancelPendingModalScripts(), 0);
    QCOMPARE(alphabet, QStringLiteral("letters"));
    QCOMPARE(resultsRadix, QStringLiteral("2"));
    QVERIFY(exact);
}

void HistoryWindowTest::theContextMenuHoldsEveryActionWithItsKey() {
    List()->setFocus();
    // Row 0 holds only a sum, so Copy A+B is enabled and the other three results are off.
    List()->setCurrentIndex(List()->model()->index(0, 0));
    QTest::keyClick(List(), Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = List()->findChild<QMenu*>();
    QVERIFY(menu);
    QStringList items;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            items << action->text() + '\t' + action->shortcut().toString() +
                         (action->isEnabled() ? "" : " (off)");
    // Closed before the comparison, so that a mismatch does not leave the menu open for the next
    // test.
    menu->close();
    QCOMPARE(items,
             (QStringList{"&Open in Calculator\tReturn", "&Copy Entry\tCtrl+C", "Copy A+B\tCtrl+1",
                          "Copy A-B\tCtrl+2 (off)", "Copy A*B\tCtrl+3 (off)",
                          "Copy A/B\tCtrl+4 (off)", "Copy Command &Line\tCtrl+Shift+C"}));
}

// Found by the sanitizer build: as shortcuts, the list's keys followed the application's focus
// widget, and an Enter typed into a calculator opened from the list before that window was
// active opened a second calculator inside the first.
void HistoryWindowTest::theListsKeysActOnlyOnKeysSentToIt() {
    List()->setFocus();
    List()->setCurrentIndex(List()->model()->index(0, 0));
    QGuiApplication::clipboard()->setText("(unchanged)");
    bool opened = false;
    // This script is meant not to run; it only records whether a dialog appeared.
    OnNextModal([&opened](QWidget*) { opened = true; });
    // The list has the focus, yet the keys go to the main window: they must do nothing there.
    QWidget* other = Frame();
    QTest::keyClick(other, Qt::Key_Return);
    QTest::keyClick(other, Qt::Key_C, Qt::ControlModifier);
    // Gives a dialog opened late, through the event loop, time to show up.
    QTest::qWait(50);
    // One script still pending means no dialog took it. Taking it back here also keeps cleanup()
    // from failing.
    QCOMPARE(CancelPendingModalScripts(), 1);
    QVERIFY(!opened);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("(unchanged)"));
}

void HistoryWindowTest::ctrlHPutsTheFocusOnTheList() {
    // Moves the focus away first, since the list may have it already and the key would then prove
    // nothing.
    Frame()->menuBar()->setFocus();
    QVERIFY(!List()->hasFocus());
    QTest::keyClick(Frame(), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(List()->hasFocus());
}

void HistoryWindowTest::theHistoryIsKeptAcrossRuns() {
    // Collected before end(), because the list goes away with the application.
    QStringList shown;
    for (int row = 0; row < Rows(); ++row) shown << Data(row, Qt::DisplayRole);
    end();
    QFile file(historyPath_);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readLine(), QByteArray("# ravune history 1\n"));
    // Only the owner may read and write the file. Qt reports the rights of the current user beside
    // those of the owner, and here the two are the same person, so both pairs of flags are
    // expected.
    QCOMPARE(int(QFileInfo(historyPath_).permissions()),
             int(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser));

    start();
    QStringList read;
    for (int row = 0; row < Rows(); ++row) read << Data(row, Qt::DisplayRole);
    QCOMPARE(read, shown);
    QCOMPARE(List()->currentIndex().row(), Rows() - 1);
}

void HistoryWindowTest::clearHistoryAsksFirst() {
    const int rows = Rows();
    // Needs entries from the earlier tests; with an empty list the rest would show nothing.
    QVERIFY(rows > 0);
    // The bytes on disk before the question, for comparison after it is answered No. A file that
    // cannot be opened counts as empty.
    const QByteArray before = [this] {
        QFile file(historyPath_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // The menu and its item are found by position: Clear History has to stay first in the first
    // menu.
    QMenu* file = Frame()->menuBar()->actions().at(0)->menu();
    QString question;
    AnswerNext(QMessageBox::No, &question);
    file->actions().at(0)->trigger();
    QCOMPARE(question, QStringLiteral("Clear the history of calculations?\nEvery entry is removed "
                                      "from the list and from the history file."));
    QCOMPARE(Rows(), rows);
    QFile kept(historyPath_);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), before);

    AnswerNext(QMessageBox::Yes, &question);
    Frame()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Frame()));
    // The second round answers Yes and uses the shortcut instead of the menu, so both ways in are
    // covered.
    QTest::keyClick(Frame(), Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(CancelPendingModalScripts(), 0);
    QCOMPARE(Rows(), 0);
    QFile cleared(historyPath_);
    QVERIFY(cleared.open(QIODevice::ReadOnly));
    // The file is kept, with its header line alone.
    QCOMPARE(cleared.readAll(), QByteArray("# ravune history 1\n"));
    // A restart shows that the entries do not come back from the file or when the run ends.
    end();
    start();
    QCOMPARE(Rows(), 0);
}

void HistoryWindowTest::noHistoryReadsAndWritesNothing_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QByteArray>("settings");
    // Empty settings mean that no settings file is written, so the argument works alone; the other
    // row has the setting and no argument.
    QTest::newRow("--no-history") << "--no-history" << QByteArray();
    QTest::newRow("the setting") << "" << QByteArray("[Settings]\nKeepHistory=false\n");
}

void HistoryWindowTest::noHistoryReadsAndWritesNothing() {
    QFETCH(QString, argument);
    QFETCH(QByteArray, settings);
    // The run in progress must finish first, or it could write over the files prepared below.
    end();
    const QString settingsPath = config_.filePath("ravune/ravune.ini");
    QDir().mkpath(QFileInfo(settingsPath).absolutePath());
    // Takes away what an earlier run or data row left, so that each row starts from its own
    // settings alone.
    QFile::remove(settingsPath);
    if (!settings.isEmpty()) {
        QFile file(settingsPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(settings);
    }
    // The whole state directory goes, so that the listing near the end shows only what this run
    // leaves behind.
    QDir(state_.path()).removeRecursively();
    QDir().mkpath(QFileInfo(historyPath_).absolutePath());
    // An earlier history with one entry: reading it would show a row, and writing would change its
    // bytes.
    const QByteArray earlier =
        "# ravune history 1\n"
        "digits=64\tradix=10\talphabet=table\tA=1.0\tB=1.0\tA+B=+2.0\n";
    {
        // The block closes the file, and so flushes it, before the application starts.
        QFile file(historyPath_);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    std::vector<std::string> arguments = {"ravune"};
    if (!argument.isEmpty()) arguments.push_back(argument.toStdString());
    start(arguments);
    QCOMPARE(Rows(), 0);
    Calculate({kSum});
    // Listed for this run alone.
    QCOMPARE(Rows(), 1);
    // The file is compared only after the run has ended, so a write on the way out would be
    // noticed too.
    end();
    QFile file(historyPath_);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), earlier);
    // The listing takes in hidden files, so a stray temporary or lock file would also fail the
    // test.
    QCOMPARE(QDir(QFileInfo(historyPath_).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"history"});
    // The setting stays as the test put it.
    QFile written(settingsPath);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // With --no-history no settings file was prepared, so the one opened here was written by the
    // application, and it must not have turned the argument into a lasting setting.
    QCOMPARE(written.readAll().contains("KeepHistory=false"), !settings.isEmpty());
    // Removed so that the next run keeps a history again.
    QFile::remove(settingsPath);
    // An application must be running when the test returns: init() asks for its window before the
    // next row, and cleanupTestCase() ends it.
    start();
}

// Supplies main(), whose one QApplication outlives each Application that the tests start and end.
QTEST_MAIN(HistoryWindowTest)
#include "history_window_test.moc"
