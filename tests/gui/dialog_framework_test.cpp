// The dialog layer under the calculator: dialog units, template 130 as widgets, the tab order,
// the modal owner, the message map and moving the frameless window.
#include <QFontInfo>
#include <QGroupBox>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "calc_dialog_driver.h"
#include "dialog_test_case.h"
#include "platform/dialog/dialog_builder.h"

namespace {

// A dialog whose map binds Calculate's id and overrides the base map's OK handler.
class ProbeDialog final : public CDialog {
public:
    // Reuses the calculator's template because the base class needs one, while the test that uses
    // the probe calls OnCmdMsg directly and does not run the dialog.
    ProbeDialog() : CDialog(kCalcDialogTemplate) {}
    QStringList calls;

protected:
    // Records the call and leaves out CDialog::OnOK, so a routed IDOK shows up in calls and
    // nothing of the base handler runs.
    void OnOK() override { calls.append(QStringLiteral("OnOK")); }
    void OnProbe() { calls.append(QStringLiteral("OnProbe")); }

    DECLARE_MESSAGE_MAP()
};

// clang-format off
BEGIN_MESSAGE_MAP(ProbeDialog, CDialog)
    ON_BN_CLICKED(IDC_CALCULATE, &ProbeDialog::OnProbe)
END_MESSAGE_MAP()
// clang-format on

// A click delivered the way the platform delivers one, to the window: unlike a click sent to
// the widget itself, it meets the modal blocking.
void clickThroughTheWindowSystem(QWidget* widget) {
    // windowHandle() is null until the top-level widget has a native window, so the widget's
    // window must have been shown before this is called.
    QWindow* window = widget->window()->windowHandle();
    // Mouse positions sent to a QWindow are relative to that window, hence the mapping. An 80 x 30
    // button at (10, 20) has its rect's center at (39, 14), so the click lands at (49, 34).
    const QPoint at = widget->mapTo(widget->window(), widget->rect().center());
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
}

// The rectangle is in the parent's coordinates. The template's controls are direct children of the
// dialog's window, so results for two ids can be compared with each other and also used as points
// in that window. The id must exist in the dialog, since the lookup result is dereferenced.
QRect Geometry(const CWnd& dlg, int id) { return dlg.GetDlgItem(id)->geometry(); }

}  // namespace

// Qt Test finds the slots by name, the inherited ones included. The base's cleanup therefore runs
// after each test function and data row, and since no test here collects message boxes through
// checkOneBox, a box that appears in one of them makes it fail.
class DialogFrameworkTest : public DialogTestCase {
    Q_OBJECT

private slots:
    // The _data suffix ties this slot to the function of the same name, which then runs once per
    // row.
    void dialogUnitsToPixels_data();
    void dialogUnitsToPixels();
    void templateBecomesTheDialogsWidgets();
    void calculatorLayoutHoldsTogether();
    void tabOrderFollowsTheTemplate();
    void mainWindowOwnsTheDialogAndTakesNoInput();
    void messageMapFindsOwnThenBaseEntries();
    void draggingTheBackgroundMovesTheDialog_data();
    void draggingTheBackgroundMovesTheDialog();
};

void DialogFrameworkTest::dialogUnitsToPixels_data() {
    // Names and types here have to match the QFETCH lines of the test exactly, because the lookup
    // happens at run time.
    QTest::addColumn<QRect>("units");
    QTest::addColumn<int>("baseX");
    QTest::addColumn<int>("baseY");
    QTest::addColumn<QRect>("pixels");

    // Horizontal units are quarters of baseX and vertical ones eighths of baseY: 40 * 7 / 4 = 70
    // and 16 * 13 / 8 = 26, with nothing to round.
    QTest::newRow("whole quarters and eighths")
        << QRect(4, 8, 40, 16) << 7 << 13 << QRect(7, 13, 70, 26);
    // 302 * 7 / 4 = 528.5 becomes 529, and 233 * 13 / 8 = 378.625 becomes 379.
    QTest::newRow("302 x 233 at 7 x 13, halves round up")
        << QRect(0, 0, 302, 233) << 7 << 13 << QRect(0, 0, 529, 379);
    // Shows that width and height are converted by themselves, not as the distance between
    // converted edges. The left edge 1.5 rounds to 2 and the right edge would be 2 * 6 / 4 = 3,
    // which would leave a width of 1; the expected width is 1.5 rounded to 2.
    QTest::newRow("1 x 1 at 6 x 13") << QRect(1, 1, 1, 1) << 6 << 13 << QRect(2, 2, 2, 2);
    // x is 1 * 5 / 4 = 1.25 and goes down to 1, while y is 3 * 10 / 8 = 3.75 and goes up to 4. A
    // zero size stays zero.
    QTest::newRow("below a half rounds down") << QRect(1, 3, 0, 0) << 5 << 10 << QRect(1, 4, 0, 0);
}

void DialogFrameworkTest::dialogUnitsToPixels() {
    QFETCH(QRect, units);
    QFETCH(int, baseX);
    QFETCH(int, baseY);
    QFETCH(QRect, pixels);
    const QRect got =
        DialogUnitsToPixels({units.x(), units.y(), units.width(), units.height()}, {baseX, baseY});
    QCOMPARE(got, pixels);
}

// Every item of the template is a widget at its place in dialog units of the dialog's font;
// a label may be wider than its box where this font runs wider than the template's.
void DialogFrameworkTest::templateBecomesTheDialogsWidgets() {
    CCalcDlg dlg(nullptr);
    SetOpeningValues(dlg);
    RunModal(dlg, [&] {
        QWidget* window = dlg.GetSafeWidget();
        // QFontInfo reports the font really in use, whereas QFont::family() would repeat the one
        // asked for, so a substituted font is caught here before any geometry is compared.
        QCOMPARE(QFontInfo(window->font()).family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(window->font().pointSize(), 8);
        // Expected pixels are derived from the font measured at run time, so the checks below hold
        // no fixed pixel values.
        const DialogBaseUnits base = MeasureDialogBaseUnits(window->font());
        QCOMPARE(window->size(), DialogUnitsToPixels({0, 0, 302, 233}, base).size());
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(window->isModal());

        const QObjectList children = window->children();
        QList<QWidget*> widgets;
        for (QObject* child : children) {
            // children() also lists objects that are not widgets, and those would shift the index
            // that pairs widgets with template items.
            if (auto* widget = qobject_cast<QWidget*>(child)) widgets.append(widget);
        }
        // A mismatch returns from the lambda at once, which keeps widgets[i] in range in the loop
        // below. The pairing relies on children() keeping creation order, which raising or
        // lowering a control would change.
        QCOMPARE(widgets.size(), int(kCalcDialogTemplate.itemCount));
        for (std::size_t i = 0; i < kCalcDialogTemplate.itemCount; ++i) {
            const DialogItem& item = kCalcDialogTemplate.items[i];
            const QRect wanted = DialogUnitsToPixels(item.rect, base);
            const QRect got = widgets[int(i)]->geometry();
            const QString row = QStringLiteral("item %1 (id %2)").arg(i + 1).arg(item.id);
            if (item.kind == DialogItemKind::LeftText) {
                QVERIFY2(got.topLeft() == wanted.topLeft() && got.height() == wanted.height() &&
                             got.width() >= wanted.width(),
                         qPrintable(row));
            } else if (item.kind == DialogItemKind::CenteredText) {
                QVERIFY2(
                    got.center().x() - wanted.center().x() <= 1 && got.width() >= wanted.width(),
                    qPrintable(row));
            } else {
                QVERIFY2(got == wanted, qPrintable(row));
            }
            // IDC_STATIC is shared by items that need no id of their own, so looking it up could
            // not identify one widget.
            if (item.id != IDC_STATIC)
                QVERIFY2(dlg.GetDlgItem(item.id) == widgets[int(i)], qPrintable(row));
        }
    });
}

void DialogFrameworkTest::calculatorLayoutHoldsTogether() {
    CCalcDlg dlg(nullptr);
    SetOpeningValues(dlg);
    RunModal(dlg, [&] {
        // The default mark belongs to QPushButton and not to the general button class, hence the
        // casts.
        auto* close = qobject_cast<QPushButton*>(ButtonOf(dlg, IDOK));
        auto* calculate = qobject_cast<QPushButton*>(ButtonOf(dlg, IDC_CALCULATE));
        QVERIFY(close->isDefault());
        QVERIFY(!calculate->isDefault());

        for (int id : {IDC_SUM, IDC_DIFFERENCE, IDC_PRODUCT, IDC_QUOTIENT}) {
            QVERIFY2(EditOf(dlg, id)->isReadOnly(), qPrintable(QString::number(id)));
        }
        for (int id : {IDC_DIGITS, IDC_RADIX, IDC_A, IDC_B}) {
            QVERIFY2(!EditOf(dlg, id)->isReadOnly(), qPrintable(QString::number(id)));
            QVERIFY(EditOf(dlg, id)->hasFrame());
        }

        const QRect box = Geometry(dlg, IDC_STATUS_BOX);
        const QRect status = Geometry(dlg, IDC_STATUS);
        QVERIFY(qobject_cast<QGroupBox*>(dlg.GetDlgItem(IDC_STATUS_BOX)));
        QVERIFY(box.contains(Geometry(dlg, IDC_CALCULATE)));
        // The label has to straddle the box's top edge, starting above it and ending below it.
        // With the edge at y = 100, a label covering 95 to 106 passes and one starting at 100 does
        // not.
        QVERIFY2(status.top() < box.top() && status.bottom() > box.top(),
                 "status off the box's edge");
        QVERIFY(status.left() > box.left() && status.right() < box.right());
        QVERIFY(LabelOf(dlg, IDC_STATUS)->alignment() & Qt::AlignHCenter);

        const int rows[][2] = {{IDC_SELECT_SUM, IDC_SUM},
                               {IDC_SELECT_DIFFERENCE, IDC_DIFFERENCE},
                               {IDC_SELECT_PRODUCT, IDC_PRODUCT},
                               {IDC_SELECT_QUOTIENT, IDC_QUOTIENT}};
        for (const auto& row : rows) {
            const QRect tick = Geometry(dlg, row[0]);
            const QRect field = Geometry(dlg, row[1]);
            // QRect::right() is the last column inside the rectangle, so the two may touch but not
            // overlap: a tick at x = 10, 20 wide, ends at 29 and a field starting at 30 passes.
            QVERIFY2(tick.right() < field.left(), qPrintable(QString::number(row[0])));
            // Centers are whole pixels taken from separately rounded positions and heights, so a
            // small difference still counts as one row.
            QVERIFY2(qAbs(tick.center().y() - field.center().y()) <= 2,
                     qPrintable(QString::number(row[0])));
            // The check box shows its whole text in this font.
            QVERIFY2(ButtonOf(dlg, row[0])->sizeHint().width() <= tick.width() + 1,
                     qPrintable(QString::number(row[0])));
        }
        // Covers the unnamed labels too, which cannot be reached by id. Unlike the check boxes,
        // labels get no pixel of tolerance.
        for (QLabel* label : dlg.GetSafeWidget()->findChildren<QLabel*>()) {
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        }
    });
}

void DialogFrameworkTest::tabOrderFollowsTheTemplate() {
    CCalcDlg dlg(nullptr);
    SetOpeningValues(dlg);
    QList<int> visited;
    RunModal(dlg, [&] {
        // The first entry is the focus the dialog opens with, taken before any key is pressed.
        visited.append(FocusedControl(dlg));
        // There are 14 stops, the read-only result fields among them. Fifteen presses give 16
        // entries, enough to see the focus wrap to IDOK and move on to IDC_DIGITS again.
        for (int step = 0; step < 15; ++step) {
            PressKey(Qt::Key_Tab);
            visited.append(FocusedControl(dlg));
        }
    });
    const QList<int> wanted = {IDOK,
                               IDC_DIGITS,
                               IDC_RADIX,
                               IDC_A,
                               IDC_B,
                               IDC_CALCULATE,
                               IDC_SELECT_SUM,
                               IDC_SUM,
                               IDC_SELECT_DIFFERENCE,
                               IDC_DIFFERENCE,
                               IDC_SELECT_PRODUCT,
                               IDC_PRODUCT,
                               IDC_SELECT_QUOTIENT,
                               IDC_QUOTIENT,
                               IDOK,
                               IDC_DIGITS};
    // Compared after the modal run, so a failure returns from the test itself and not just from
    // the lambda.
    QCOMPARE(visited, wanted);
}

void DialogFrameworkTest::mainWindowOwnsTheDialogAndTakesNoInput() {
    QMainWindow main;
    auto* button = new QPushButton(QStringLiteral("menu stand-in"), &main);
    main.setCentralWidget(button);
    main.show();
    // The main window is active before the dialog opens, as it is when a user opens one from it.
    QVERIFY(QTest::qWaitForWindowActive(&main));
    int clicks = 0;
    connect(button, &QPushButton::clicked, this, [&clicks] { ++clicks; });

    // No parent is passed, so the owner checked below has to be found by the dialog layer. Being
    // declared after main, the dialog is also destroyed before it.
    CCalcDlg dlg(nullptr);
    SetOpeningValues(dlg);
    RunModal(dlg, [&] {
        QWidget* window = dlg.GetSafeWidget();
        QCOMPARE(window->parentWidget(), &main);
        QCOMPARE(QApplication::activeModalWidget(), window);
        clickThroughTheWindowSystem(button);
        QCOMPARE(clicks, 0);
    });
    // The same click on the same button is the control for the check above: it shows that the zero
    // came from the modal blocking and not from a click that missed.
    clickThroughTheWindowSystem(button);
    QCOMPARE(clicks, 1);  // the click reaches the main window once the dialog is gone
}

void DialogFrameworkTest::messageMapFindsOwnThenBaseEntries() {
    ProbeDialog probe;
    QCOMPARE(probe.OnCmdMsg(IDC_CALCULATE, BN_CLICKED), TRUE);
    QCOMPARE(probe.OnCmdMsg(IDOK, BN_CLICKED), TRUE);  // the base map's entry, the override runs
    // Neither map has an entry for this id, so the search runs through both and reports FALSE.
    QCOMPARE(probe.OnCmdMsg(IDC_SELECT_SUM, BN_CLICKED), FALSE);
    // Checks order and count together: each handler ran once, and the unhandled id added nothing.
    QCOMPARE(probe.calls, (QStringList{QStringLiteral("OnProbe"), QStringLiteral("OnOK")}));
}

// Where a drag starts, in the window's coordinates: the dialog's own background, or a control
// that passes the press on to it (a label, a group box) or keeps it (an edit).
void DialogFrameworkTest::draggingTheBackgroundMovesTheDialog_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("moves");
    // This is the one row in which the window is expected to follow the mouse; in the three
    // control rows it must stay where it was.
    QTest::newRow("background") << "background" << true;
    QTest::newRow("label") << "label" << false;
    QTest::newRow("group box") << "group box" << false;
    QTest::newRow("edit") << "edit" << false;
}

void DialogFrameworkTest::draggingTheBackgroundMovesTheDialog() {
    QFETCH(QString, start);
    QFETCH(bool, moves);
    CCalcDlg dlg(nullptr);
    SetOpeningValues(dlg);
    RunModal(dlg, [&] {
        QWidget* window = dlg.GetSafeWidget();
        QPoint at(window->width() / 2, 8);  // above the digits row, below the frame
        if (start == QStringLiteral("label")) {
            at = Geometry(dlg, IDC_STATUS).center();
        } else if (start == QStringLiteral("group box")) {
            const QRect box = Geometry(dlg, IDC_STATUS_BOX);
            // A point near the lower left corner, because the Calculate button lies inside the box
            // and could be under its center.
            at = QPoint(box.left() + 4, box.bottom() - 4);
        } else if (start == QStringLiteral("edit")) {
            at = Geometry(dlg, IDC_A).center();
        }
        // Guards the chosen points against layout changes: the background point must hit no child,
        // and each of the others must hit one.
        QCOMPARE(window->childAt(at) == nullptr, start == QStringLiteral("background"));

        const QPoint before = window->pos();
        const QPoint by(40, 25);
        // Events go to the native window so that Qt picks the receiving widget and passes on a
        // press that widget ignores, as with a real mouse.
        QWindow* handle = window->windowHandle();
        // Positions are the window's: once it has followed the mouse, the mouse is over the
        // press point again, and the release comes there.
        const QPoint released = moves ? at : at + by;
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, at);
        // With the press at (200, 8) the mouse goes to (240, 33). If the window follows by (40,
        // 25), the same screen position is (200, 8) in the window again.
        QTest::mouseMove(handle, at + by);
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, released);
        QCOMPARE(window->pos(), moves ? before + by : before);
        // Moving the mouse after the release drags nothing.
        QTest::mouseMove(handle, released + by);
        // If the release had not ended the drag, this move would shift the window a second time,
        // to before + (80, 50).
        QCOMPARE(window->pos(), moves ? before + by : before);
    });
}

// The macro creates the application before the test object. That order matters, because the
// fixture's message box answerer installs its event filter on qApp in its constructor.
QTEST_MAIN(DialogFrameworkTest)
#include "dialog_framework_test.moc"
