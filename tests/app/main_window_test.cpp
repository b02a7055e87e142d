// The program's windows driven in one process, as a person uses them: the main window's menu
// bar, caption and keys, the calculator and the About box opened modally, Open and Save with
// their questions, and the settings read at the start and written at the end.
#include <sys/stat.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <memory>

#include "gui/application.h"
#include "gui/main_window.h"
#include "modal_script.h"

namespace {

// The program's run, as main starts it.
std::unique_ptr<ravune::Application> application;

// The result is valid only between initTestCase, which creates the application, and the end of
// settingsAreWrittenAtTheEnd, which destroys it. cleanup still runs after that last test, so it
// must not call this.
ravune::MainWindow* Frame() { return application->mainWindow(); }

// The match is on the whole text with its mnemonic mark, so "&File" is found and "File" is not.
// Several callers use the result without a check and rely on the item being there.
QAction* BarAction(const QString& text) {
    for (QAction* action : Frame()->menuBar()->actions())
        if (action->text() == text) return action;
    return nullptr;
}

// A left click on an item of the menu bar itself.
void ClickBarItem(const QString& text) {
    QAction* action = BarAction(text);
    QVERIFY2(action, qPrintable(text));
    // actionGeometry is in the bar's own coordinates, so the click goes to the bar. When the item
    // opens a modal dialog, the click returns after that dialog has closed, so a script for it
    // must be scheduled beforehand.
    QMenuBar* bar = Frame()->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
}

QString Caption() { return Frame()->windowTitle(); }

// A file that cannot be read gives a marker text instead of empty bytes. Otherwise a missing file
// would pass the checks that a saved document is empty.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// An existing file is truncated. The bytes are on disk when this returns, because the QFile closes
// at the end of the scope. A failed QVERIFY here marks the test as failed but returns from this
// helper alone, so the calling test goes on.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Chooses path in the program's file dialog and accepts it.
void Choose(QWidget* window, const QString& path) {
    // The cast gives null for any other kind of window, for example a message box that came up in
    // the dialog's place, and the check then reports it instead of crashing.
    auto* dialog = qobject_cast<QFileDialog*>(window);
    QVERIFY2(dialog, "the file dialog did not open");
    dialog->selectFile(path);
    // QFileDialog makes accept protected, while in QDialog it is public and virtual. The cast gets
    // past the access rule, and the call still runs QFileDialog's version with its question about
    // replacing a file.
    static_cast<QDialog*>(dialog)->accept();  // what the dialog's own Open or Save button does
}

// Presses a message box's button of that kind.
void Answer(QWidget* window, QMessageBox::StandardButton button) {
    auto* box = qobject_cast<QMessageBox*>(window);
    QVERIFY2(box, "no message box");
    // button() gives null when the box has no button of that kind, so a box with the wrong set of
    // buttons fails here.
    QAbstractButton* pressed = box->button(button);
    QVERIFY(pressed);
    QTest::mouseClick(pressed, Qt::LeftButton);
}

}  // namespace

// Drives one running application through a fixed sequence. Qt Test runs the slots in the order
// they are declared, with init and cleanup around each test and each data row, and the window, its
// document and the recent files carry over. The document goes from untitled to notes.rvn, back to
// untitled, then to saved.rvn and kept.rvn, and later tests check for exactly that. Moving, adding
// or running a slot alone can therefore break others, and the last one compares the settings file
// that the whole sequence leaves.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void settingsWereReadAtTheStart();
    void menuBarHoldsFileCalculateAndAbout();
    void filePopupHoldsClearHistoryASeparatorAndExit();
    void captionIconAndAnEmptyClientArea();
    void editAndPaneKeysDoNothing_data();
    void editAndPaneKeysDoNothing();
    void calculateOpensWithWhatTheCalculatorShowedLast();
    void f10OpensTheFileMenu();
    void mainWindowTakesNoInputWhileTheCalculatorIsOpen();
    void aboutBoxIsModalWithItsContents_data();
    void aboutBoxIsModalWithItsContents();
    void openShowsTheFileAndLeavesItUnchanged();
    void ctrlNStartsANewUntitledDocument();
    void aFileThatCannotBeOpenedIsNamedWithItsReason_data();
    void aFileThatCannotBeOpenedIsNamedWithItsReason();
    void saveAsksForANameAndWritesTheEmptyDocument();
    void saveOverAnExistingFileAsksFirst();
    void aSaveThatFailsSaysSoAndLosesNothing_data();
    void aSaveThatFailsSaysSoAndLosesNothing();
    void exitAsksNothingAndEndsTheProgram();
    void settingsAreWrittenAtTheEnd();

private:
    // Holds the settings and state folders the program is pointed to. Like files_, it is removed
    // with its contents when the test object is destroyed.
    QTemporaryDir config_;
    // Holds the documents the tests open and save. Files stay from one test to the next: kept.rvn,
    // made by the replace test, is the current document in the failing saves.
    QTemporaryDir files_;
    QString settingsPath_;
};

void MainWindowTest::initTestCase() {
    QVERIFY(config_.isValid() && files_.isValid());
    // The settings store lives under the configuration folder; the test's own keeps the
    // user's untouched.
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    qputenv("XDG_STATE_HOME", config_.filePath(QStringLiteral("state")).toLocal8Bit());
    settingsPath_ = config_.filePath(QStringLiteral("ravune/ravune.ini"));
    {
        // The inner block matters: QSettings writes its values to disk at the latest when it is
        // destroyed, and the application started below has to find them in the file.
        QSettings earlier(settingsPath_, QSettings::IniFormat);
        // Neither b.rvn nor a.rvn is ever created; they are just names in the list. They let the
        // last test see which old entries remain once three newer files have been put in front of
        // them.
        earlier.setValue(QStringLiteral("Recent File List/File1"), files_.filePath("b.rvn"));
        earlier.setValue(QStringLiteral("Recent File List/File2"), files_.filePath("a.rvn"));
        // A run without a settings file writes PreviewPages=0, so reading back 3 shows that the
        // value came from this file.
        earlier.setValue(QStringLiteral("Settings/PreviewPages"), 3);
    }
    ravune::nameApplication();
    application = std::make_unique<ravune::Application>(std::vector<std::string>{"ravune"},
                                                        std::vector<std::string>{"ravune"}, true);
    QVERIFY(application->start());
    QVERIFY(Frame());
    Frame()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Frame()));
}

// The visibility check is for the last test: by then Exit has hidden the main window, and waiting
// for a hidden window to become active would time out and fail.
void MainWindowTest::init() {
    // The window a closed dialog leaves behind is not made active again on this platform;
    // the main window's keys act only in the active window.
    if (Frame()->isVisible()) {
        Frame()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Frame()));
    }
}

void MainWindowTest::cleanup() {
    // A script still pending means that a window the test expected never opened. Cancelling it
    // here also keeps it from running on some window of the next test.
    QCOMPARE(CancelPendingModalScripts(), 0);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// The recent-file list read here shows in the file written at the end (settingsAreWritten...),
// which also shows that no test before it entered a file it should not have.
void MainWindowTest::settingsWereReadAtTheStart() {
    QCOMPARE(application->settings().previewPages, 3u);
}

void MainWindowTest::menuBarHoldsFileCalculateAndAbout() {
    QStringList texts;
    for (QAction* action : Frame()->menuBar()->actions()) texts << action->text();
    QCOMPARE(texts, (QStringList{"&File", "&Calculate", "&About ravune..."}));
    QVERIFY(BarAction("&File")->menu());
    // Calculate and About have no popup, so a click on them acts at once. The tests that click
    // them rely on this to get their dialog straight away.
    QCOMPARE(BarAction("&Calculate")->menu(), nullptr);
    QCOMPARE(BarAction("&About ravune...")->menu(), nullptr);
}

void MainWindowTest::filePopupHoldsClearHistoryASeparatorAndExit() {
    QMenu* file = BarAction("&File")->menu();
    const QList<QAction*> items = file->actions();
    // The count and order matter beyond this test, since the Exit test picks its item by index 2.
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0]->text(), QStringLiteral("Clear &History"));
    QVERIFY(items[1]->isSeparator());
    QCOMPARE(items[2]->text(), QStringLiteral("E&xit"));
}

void MainWindowTest::captionIconAndAnEmptyClientArea() {
    QCOMPARE(Caption(), QStringLiteral("Untitled - ravune"));
    QCOMPARE(Frame()->documentTitle(), QStringLiteral("Untitled"));
    QVERIFY(!Frame()->windowIcon().isNull());
    QVERIFY(Frame()->windowIcon().availableSizes().contains(QSize(16, 16)));
    QVERIFY(Frame()->windowIcon().availableSizes().contains(QSize(32, 32)));
    QVERIFY(Frame()->findChildren<QToolBar*>().isEmpty());
    QCOMPARE(Frame()->findChild<QStatusBar*>(), nullptr);
    // The client area is the history, empty before the first calculation.
    auto* view = qobject_cast<QAbstractItemView*>(Frame()->centralWidget());
    QVERIFY(view);
    QCOMPARE(view->accessibleName(), QStringLiteral("History"));
    QCOMPARE(view->model()->rowCount(), 0);
    // The sample points are taken from the image's own size, so they fit at any display scale. An
    // image 200 pixels wide is sampled at x = 0, 100 and 199; the corners would also show a border
    // drawn in another colour.
    const QImage picture = view->grab().toImage();
    const QColor background = view->palette().color(QPalette::Base);
    for (const QPoint& point : {QPoint(0, 0), QPoint(picture.width() / 2, picture.height() / 2),
                                QPoint(picture.width() - 1, picture.height() - 1)})
        QCOMPARE(picture.pixelColor(point), background);
}

// Keys and modifiers travel as plain int, a type Qt Test columns take without registration, and
// the test converts them back to Qt's types.
void MainWindowTest::editAndPaneKeysDoNothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    const int ctrl = Qt::ControlModifier;
    const int shift = Qt::ShiftModifier;
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << ctrl;
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << ctrl;
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl;
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << ctrl;
    QTest::newRow("Alt+Backspace") << int(Qt::Key_Backspace) << int(Qt::AltModifier);
    QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << shift;
    QTest::newRow("Ctrl+Insert") << int(Qt::Key_Insert) << ctrl;
    QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << shift;
    QTest::newRow("F6") << int(Qt::Key_F6) << 0;
    QTest::newRow("Shift+F6") << int(Qt::Key_F6) << shift;
}

// The caption and path are recorded before the key press instead of being written out, so the test
// holds for whatever document is current.
void MainWindowTest::editAndPaneKeysDoNothing() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    const QString caption = Caption();
    const QString file = Frame()->filePath();
    QTest::keyClick(Frame(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(Caption(), caption);
    QCOMPARE(Frame()->filePath(), file);
    QVERIFY(Frame()->isVisible());
}

// The first opening shows the defaults; the second, opened from the keyboard with Alt+C, what
// the first showed when Esc closed it, results aside. What the second leaves is written to the
// settings at the end (settingsAreWrittenAtTheEnd).
void MainWindowTest::calculateOpensWithWhatTheCalculatorShowedLast() {
    // The second row follows from what the script types in the first. It puts 12 in A, ticks the
    // sum and runs, then changes A to 120.0 and presses Esc. The next opening therefore expects A
    // as 120.0 and the tick set, but the result +12.0 gone.
    const struct {
        QStringList texts;  // digits, radix, results radix, A, B, then the four result fields
        bool sumTicked;
        bool byKeyboard;
    } openings[] = {
        {{"64", "10", "", "0.0", "0.0", "", "", "", ""}, false, false},
        {{"64", "10", "", "120.0", "0.0", "", "", "", ""}, true, true},
    };
    for (const auto& opening : openings) {
        // A failed check inside the script returns from the script alone, and a dialog that never
        // opens runs no check at all. This flag tells the second case apart. The script may hold
        // references to these locals because it runs inside the call that opens the dialog, before
        // they go out of scope.
        bool seen = false;
        OnNextModal([&](QWidget* window) {
            seen = true;
            auto* dialog = qobject_cast<QDialog*>(window);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
            QStringList texts;
            // Fields are addressed by their position among the dialog's children: 3 is A and 5 is
            // the first result. A field added to the dialog ahead of these would shift both, and
            // the comparison of all texts would then fail first.
            const QList<QLineEdit*> edits = dialog->findChildren<QLineEdit*>();
            for (QLineEdit* edit : edits) texts << edit->text();
            QCOMPARE(texts, opening.texts);
            auto* sum = dialog->findChild<QCheckBox*>(QStringLiteral("select A+B="));
            QVERIFY(sum);
            QCOMPARE(sum->isChecked(), opening.sumTicked);
            bool status = false;
            for (QLabel* label : dialog->findChildren<QLabel*>())
                status = status || label->text() == QStringLiteral("Press To Calculate");
            QVERIFY(status);
            // A run, and then more typed that no run took: the next opening shows it all.
            edits[3]->setText("12");
            sum->setChecked(true);
            // Return in the A field starts the calculation, which has finished when keyClick
            // returns, so the result is read without waiting: 12 + 0.0 gives +12.0.
            QTest::keyClick(edits[3], Qt::Key_Return);
            QCOMPARE(edits[5]->text(), QStringLiteral("+12.0"));
            edits[3]->setText("120.0");
            QTest::keyClick(dialog, Qt::Key_Escape);
            QVERIFY(!dialog->isVisible());
        });
        if (opening.byKeyboard) {
            Frame()->activateWindow();  // as init() does: the closed dialog left it inactive
            QVERIFY(QTest::qWaitForWindowActive(Frame()));
            // The mnemonic in "&Calculate" makes this Alt+C. Like the click, it returns once the
            // dialog is closed, so seen can be checked directly below.
            QTest::keyClick(Frame(), Qt::Key_C, Qt::AltModifier);
        } else {
            ClickBarItem("&Calculate");
        }
        QVERIFY2(seen, "Calculate opened no dialog");
        QCOMPARE(Caption(), QStringLiteral("Untitled - ravune"));
    }
}

// Without a mouse the menu bar is reached with F10, as with Alt and a mnemonic.
void MainWindowTest::f10OpensTheFileMenu() {
    QMenuBar* bar = Frame()->menuBar();
    QTest::keyClick(Frame(), Qt::Key_F10);
    // The menu opens through events, so these checks poll instead of looking once.
    QTRY_VERIFY(bar->activeAction() != nullptr);
    QCOMPARE(bar->activeAction()->text(), QStringLiteral("&File"));
    QTRY_VERIFY(bar->activeAction()->menu()->isVisible());
    QMenu* file = bar->activeAction()->menu();
    // The popup has to be closed and gone before the test ends, because cleanup looks for modal
    // widgets and would not notice an open menu.
    QTest::keyClick(file, Qt::Key_Escape);
    QTRY_VERIFY(!file->isVisible());
}

void MainWindowTest::mainWindowTakesNoInputWhileTheCalculatorIsOpen() {
    bool seen = false;
    OnNextModal([&](QWidget* window) {
        seen = true;
        QVERIFY(QApplication::activeModalWidget() == window);
        // Ctrl+N and a click on "&About ravune..." sent the way the window system sends them
        // (to the main window's QWindow), which is where modality blocks them.
        QTest::keyClick(Frame()->windowHandle(), Qt::Key_N, Qt::ControlModifier);
        QMenuBar* bar = Frame()->menuBar();
        // The click is sent to the window and not to the bar, so the position is converted from
        // the bar's coordinates to the main window's.
        const QPoint about =
            bar->mapTo(Frame(), bar->actionGeometry(BarAction("&About ravune...")).center());
        QTest::mouseClick(Frame()->windowHandle(), Qt::LeftButton, {}, about);
        QCOMPARE(QApplication::activeModalWidget(), window);
        QCOMPARE(Caption(), QStringLiteral("Untitled - ravune"));
        QTest::keyClick(window, Qt::Key_Escape);
    });
    // openCalculator blocks until the script's Esc closes the dialog. The document is checked
    // again afterwards, when input held back during the dialog could have arrived.
    Frame()->openCalculator();
    QVERIFY(seen);
    QCOMPARE(Frame()->documentTitle(), QStringLiteral("Untitled"));
}

void MainWindowTest::aboutBoxIsModalWithItsContents_data() {
    QTest::addColumn<int>("closingKey");
    QTest::newRow("Enter presses OK") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void MainWindowTest::aboutBoxIsModalWithItsContents() {
    QFETCH(int, closingKey);
    bool seen = false;
    OnNextModal([&](QWidget* window) {
        seen = true;
        auto* dialog = qobject_cast<QDialog*>(window);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("About ravune"));
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        QStringList texts;
        bool icon = false;
        // Labels are split by content: one with a pixmap counts as the icon, and the rest must
        // give exactly the three expected texts in order.
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            if (!label->pixmap().isNull())
                icon = true;
            else
                texts << label->text();
        }
        QVERIFY2(icon, "the About box shows no icon");
        QCOMPARE(texts, (QStringList{"Ravune Version 1.0", "Long numbers in any radix, 2 to 255",
                                     "File version 1.0.0.1"}));
        auto* ok = dialog->findChild<QPushButton*>();
        QVERIFY(ok);
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QVERIFY(ok->isDefault());
        // The key goes to the dialog, not to the button, so Return closes it only because OK is
        // the default button.
        QTest::keyClick(dialog, Qt::Key(closingKey));
        QVERIFY(!dialog->isVisible());
    });
    ClickBarItem("&About ravune...");
    QVERIFY2(seen, "About opened no dialog");
    QCOMPARE(Caption(), QStringLiteral("Untitled - ravune"));
}

void MainWindowTest::openShowsTheFileAndLeavesItUnchanged() {
    const QString path = files_.filePath("notes.rvn");
    WriteFile(path, "some bytes\n");
    // Taken before opening, so that a rewrite with identical bytes would still show as a changed
    // modification time.
    const QDateTime modified = QFileInfo(path).lastModified();
    OnNextModal([&](QWidget* window) { Choose(window, path); });
    QTest::keyClick(Frame(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(CancelPendingModalScripts(), 0);
    QCOMPARE(Caption(), QStringLiteral("notes.rvn - ravune"));
    QCOMPARE(Frame()->filePath(), path);
    QCOMPARE(Contents(path), QByteArray("some bytes\n"));
    QCOMPARE(QFileInfo(path).lastModified(), modified);
}

void MainWindowTest::ctrlNStartsANewUntitledDocument() {
    // Relies on the previous test having left notes.rvn open; without a named document, Ctrl+N
    // would have nothing visible to replace.
    QCOMPARE(Caption(), QStringLiteral("notes.rvn - ravune"));
    QTest::keyClick(Frame(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(Caption(), QStringLiteral("Untitled - ravune"));
    QCOMPARE(Frame()->filePath(), QString());
}

void MainWindowTest::aFileThatCannotBeOpenedIsNamedWithItsReason_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing.rvn"
                             << "No such file or directory";
    // An empty name stands for the documents folder itself, which the test passes as the path to
    // open.
    QTest::newRow("a folder") << ""
                              << "it is a folder";
}

void MainWindowTest::aFileThatCannotBeOpenedIsNamedWithItsReason() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    const QString path = name.isEmpty() ? files_.path() : files_.filePath(name);
    QString shown;
    OnNextModal([&](QWidget* window) {
        shown = MessageBoxText(window);
        Answer(window, QMessageBox::Ok);
    });
    QVERIFY(!Frame()->openFile(path));
    // Both values are filled in by one arg call, so a percent sign in the path is not taken for a
    // second place marker.
    QCOMPARE(shown, QStringLiteral("Cannot open \"%1\": %2.").arg(path, reason));
    QCOMPARE(Caption(), QStringLiteral("Untitled - ravune"));
    QCOMPARE(Frame()->filePath(), QString());
}

void MainWindowTest::saveAsksForANameAndWritesTheEmptyDocument() {
    const QString path = files_.filePath("saved.rvn");
    QString title;
    OnNextModal([&](QWidget* window) {
        title = window->windowTitle();
        Choose(window, path);
    });
    // The document has no name yet, so Ctrl+S has to bring up the file dialog. Its title is
    // recorded in the script, as the dialog is closed by the time the key press returns.
    QTest::keyClick(Frame(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(CancelPendingModalScripts(), 0);
    QCOMPARE(title, QStringLiteral("Save As"));
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(Contents(path), QByteArray());
    QCOMPARE(Caption(), QStringLiteral("saved.rvn - ravune"));
    // The pattern and the Hidden flag also catch a leftover with something added before or after
    // the name, such as a dot file. The one match allowed is saved.rvn itself.
    QVERIFY2(QDir(files_.path()).entryList({"*saved*"}, QDir::Files | QDir::Hidden).size() == 1,
             "no temporary file is left beside it");
}

void MainWindowTest::saveOverAnExistingFileAsksFirst() {
    const QString path = files_.filePath("kept.rvn");
    WriteFile(path, "precious");
    // "No" brings the file dialog back; cancelling it saves nothing.
    QString question;
    // The scripts are nested because each must be scheduled while the window before it is active,
    // just ahead of the action that opens the next. The order is file dialog, question, No, file
    // dialog again, cancel. Scheduling all three at the start would not tie them to that order.
    OnNextModal([&](QWidget* window) {
        OnNextModal([&](QWidget* box) {
            question = MessageBoxText(box);
            // With No as the default, pressing Enter without reading does not replace the file.
            QCOMPARE(qobject_cast<QMessageBox*>(box)->defaultButton(),
                     qobject_cast<QMessageBox*>(box)->button(QMessageBox::No));
            OnNextModal([](QWidget* again) {
                QVERIFY(qobject_cast<QFileDialog*>(again));
                qobject_cast<QFileDialog*>(again)->reject();
            });
            Answer(box, QMessageBox::No);
        });
        Choose(window, path);
    });
    // The document already has the name saved.rvn, yet save still asks for one, and the script
    // depends on that.
    Frame()->save();
    QCOMPARE(CancelPendingModalScripts(), 0);
    QCOMPARE(question,
             QStringLiteral("\"%1\" already exists.\nDo you want to replace it?").arg(path));
    QCOMPARE(Contents(path), QByteArray("precious"));
    // Cancelling must leave the document's name alone as well as the file, so the caption still
    // shows saved.rvn.
    QCOMPARE(Caption(), QStringLiteral("saved.rvn - ravune"));

    // "Yes" replaces it with the empty document.
    OnNextModal([&](QWidget* window) {
        OnNextModal([](QWidget* box) { Answer(box, QMessageBox::Yes); });
        Choose(window, path);
    });
    Frame()->save();
    QCOMPARE(CancelPendingModalScripts(), 0);
    QCOMPARE(Contents(path), QByteArray());
    QCOMPARE(Caption(), QStringLiteral("kept.rvn - ravune"));
}

void MainWindowTest::aSaveThatFailsSaysSoAndLosesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("a folder in the file's place") << "folder.rvn";
    QTest::newRow("a file in the folder's place") << "kept.rvn/inner.rvn";
    // The rename put a regular file in the FIFO's place.
    QTest::newRow("a FIFO in the file's place") << "fifo.rvn";
}

void MainWindowTest::aSaveThatFailsSaysSoAndLosesNothing() {
    QFETCH(QString, name);
    // The file dialog's part is the same as for a save that works; this is the writing step.
    QDir(files_.path()).mkpath("folder.rvn");
    // This setup runs again for each row, so it has to tolerate its own results: mkpath accepts an
    // existing folder, WriteFile rewrites, and mkfifo fails without harm when the FIFO is already
    // there.
    WriteFile(files_.filePath("folder.rvn/inside"), "kept");
    WriteFile(files_.filePath("kept.rvn"), "");
    mkfifo(QFile::encodeName(files_.filePath("fifo.rvn")).constData(), 0600);
    const QString path = files_.filePath(name);
    QString shown;
    OnNextModal([&](QWidget* box) {
        shown = MessageBoxText(box);
        Answer(box, QMessageBox::Ok);
    });
    QVERIFY(!Frame()->saveFile(path));
    // Just the start and end of the message are compared, since the reason between them differs
    // from row to row.
    QVERIFY2(shown.startsWith(QStringLiteral("Cannot save \"%1\": ").arg(path)), qPrintable(shown));
    QVERIFY2(shown.endsWith(QStringLiteral(". Nothing was changed.")), qPrintable(shown));
    // All three obstacles are checked in every row, not just the one saved to, so damage to a
    // neighbouring file shows too.
    QVERIFY(QFileInfo(files_.filePath("folder.rvn")).isDir());
    QCOMPARE(Contents(files_.filePath("folder.rvn/inside")), QByteArray("kept"));
    QVERIFY(QFileInfo(files_.filePath("kept.rvn")).isFile());
    struct stat fifo {};
    // lstat looks at the entry itself without opening it. Reading a FIFO through Contents would
    // block until something opened it for writing.
    QVERIFY(lstat(QFile::encodeName(files_.filePath("fifo.rvn")).constData(), &fifo) == 0 &&
            S_ISFIFO(fifo.st_mode));
    QCOMPARE(Caption(), QStringLiteral("kept.rvn - ravune"));
    QCOMPARE(Frame()->filePath(), files_.filePath("kept.rvn"));
}

void MainWindowTest::exitAsksNothingAndEndsTheProgram() {
    QMenu* file = BarAction("&File")->menu();
    QAction* exitItem = file->actions().at(2);
    // Counts how often Exit was triggered, which shows that the loop ended through the menu item
    // and not through some other way out with status 0.
    QSignalSpy exits(exitItem, &QAction::triggered);
    // Exit is chosen from inside the program's event loop, which it is to end; a loop still
    // running a while later ends with status 1.
    QTimer::singleShot(0, file, [file] {
        ClickBarItem("&File");
        // The click position comes from the popup's layout, so the menu has to be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(file));
        QTest::mouseClick(file, Qt::LeftButton, {},
                          file->actionGeometry(file->actions().at(2)).center());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    });
    QTimer::singleShot(10'000, file, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(exits.count(), 1);
    QVERIFY(!Frame()->isVisible());
}

// Newest first: the files saved and opened, then the first of the two read at the start; a
// fifth entry is not kept.
void MainWindowTest::settingsAreWrittenAtTheEnd() {
    // finish writes the settings, so the file is read after it and not before.
    QCOMPARE(application->finish(), 0);
    // arg also sees %20 as a place marker, but the four arguments go to the four lowest numbers,
    // %1 to %4, so the section name stays as written. A=120.0 is what the second opening of the
    // calculator left, and the sum was the one box the tests ticked.
    const QString written = QStringLiteral(
                                "[Recent%20File%20List]\n"
                                "File1=%1\nFile2=%2\nFile3=%3\nFile4=%4\n\n"
                                "[Settings]\n"
                                "PreviewPages=3\n\n"
                                "[Calculator]\n"
                                "Digits=64\nRadix=10\nAlphabet=table\nResultsRadix=\n"
                                "Exact=false\nTicked=1000\nA=\"120.0\"\nB=\"0.0\"\n")
                                .arg(files_.filePath("kept.rvn"), files_.filePath("saved.rvn"),
                                     files_.filePath("notes.rvn"), files_.filePath("b.rvn"));
    // The file is compared as a whole, so an extra entry, a changed order or a stray blank line
    // fails as well.
    QCOMPARE(QString::fromUtf8(Contents(settingsPath_)), written);
    // The application is a global and would otherwise be destroyed after main returns, when the
    // QApplication that its windows need is already gone.
    application.reset();
}

// Creates the QApplication before any slot runs, so initTestCase can build windows. The moc file
// is included below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
