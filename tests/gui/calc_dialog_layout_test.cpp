// The calculator's layout: dialog units, the controls at their places, the tab order and the
// names a screen reader speaks, the modal owner and moving the frameless window.
#include <QAccessible>
#include <QFontInfo>
#include <QGroupBox>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <iterator>

#include "calc_dialog_driver.h"
#include "dialog_test_case.h"
#include "gui/calculator_geometry.h"
#include "gui/dialog_units.h"

namespace {

// A click delivered the way the platform delivers one, to the window: unlike a click sent to
// the widget itself, it meets the modal blocking.
void clickThroughTheWindowSystem(QWidget* widget) {
    // The native window exists only once the widget's window has been created, so call this after
    // show(). The position is mapped because a click on a QWindow is given in that window's
    // coordinates, not the widget's.
    QWindow* window = widget->window()->windowHandle();
    const QPoint at = widget->mapTo(widget->window(), widget->rect().center());
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
}

// The rectangle is relative to the control's parent, so two of them compare directly only between
// siblings. The name must exist, since the pointer is used unchecked.
QRect Geometry(const QDialog& dlg, const QString& name) { return Control(dlg, name)->geometry(); }

}  // namespace

class CalcDialogLayoutTest : public DialogTestCase {
    Q_OBJECT

private slots:
    void dialogUnitsToPixels_data();
    void dialogUnitsToPixels();
    void controlsStandAtTheirPlaces();
    void everyControlHasAnAccessibleName();
    void newControlsAreLabelled_data();
    void newControlsAreLabelled();
    void calculatorLayoutHoldsTogether();
    void tabOrderFollowsTheTemplate();
    void mainWindowOwnsTheDialogAndTakesNoInput();
    void draggingTheBackgroundMovesTheDialog_data();
    void draggingTheBackgroundMovesTheDialog();
};

// Horizontal values are units * baseX / 4 and vertical ones units * baseY / 8, rounded to the
// nearest pixel. Position and size are converted separately.
void CalcDialogLayoutTest::dialogUnitsToPixels_data() {
    QTest::addColumn<QRect>("units");
    QTest::addColumn<int>("baseX");
    QTest::addColumn<int>("baseY");
    QTest::addColumn<QRect>("pixels");

    // 4 * 7 / 4 = 7 and 8 * 13 / 8 = 13, then 40 * 7 / 4 = 70 and 16 * 13 / 8 = 26: nothing to
    // round.
    QTest::newRow("whole quarters and eighths")
        << QRect(4, 8, 40, 16) << 7 << 13 << QRect(7, 13, 70, 26);
    // 302 * 7 / 4 = 528.5 becomes 529, and 233 * 13 / 8 = 378.625 becomes 379; cutting off the
    // fraction would lose a pixel each way.
    QTest::newRow("302 x 233 at 7 x 13, halves round up")
        << QRect(0, 0, 302, 233) << 7 << 13 << QRect(0, 0, 529, 379);
    // 1 * 6 / 4 = 1.5 and 1 * 13 / 8 = 1.625 both become 2.
    QTest::newRow("1 x 1 at 6 x 13") << QRect(1, 1, 1, 1) << 6 << 13 << QRect(2, 2, 2, 2);
    // 1 * 5 / 4 = 1.25 becomes 1, while 3 * 10 / 8 = 3.75 becomes 4. A size of zero stays zero.
    QTest::newRow("below a half rounds down") << QRect(1, 3, 0, 0) << 5 << 10 << QRect(1, 4, 0, 0);
}

void CalcDialogLayoutTest::dialogUnitsToPixels() {
    QFETCH(QRect, units);
    QFETCH(int, baseX);
    QFETCH(int, baseY);
    QFETCH(QRect, pixels);
    const QRect got = ravune::dialogUnitsToPixels(units, {baseX, baseY});
    QCOMPARE(got, pixels);
}

// Every control stands at its place in dialog units of the dialog's font; a label may be wider
// than its box where this font runs wider than the one the layout was drawn for.
void CalcDialogLayoutTest::controlsStandAtTheirPlaces() {
    namespace geometry = ravune::calculator_geometry;
    ravune::CalculatorDialog dlg;
    RunModal(dlg, [&] {
        QCOMPARE(QFontInfo(dlg.font()).family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(dlg.font().pointSize(), 8);
        const QSize base = ravune::dialogBaseUnits(dlg.font());
        QCOMPARE(dlg.size(),
                 ravune::dialogUnitsToPixels(QRect(QPoint(), geometry::kDialog), base).size());
        QVERIFY(dlg.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(dlg.isModal());

        // A control by its name, a label by its text; labels are the rows marked true.
        const struct {
            const char* name;
            QRect units;
            bool label;
        } places[] = {
            {kClose, geometry::kClose, false},
            {"digits=", geometry::kDigitsLabel, true},
            {kDigits, geometry::kDigits, false},
            {"enumeration system=", geometry::kRadixLabel, true},
            {kRadix, geometry::kRadix, false},
            {"a&lphabet=", geometry::kAlphabetLabel, true},
            {kAlphabet, geometry::kAlphabet, false},
            {"&results radix=", geometry::kResultsRadixLabel, true},
            {kResultsRadix, geometry::kResultsRadix, false},
            {kExact, geometry::kExact, false},
            {"A=", geometry::kALabel, true},
            {kA, geometry::kA, false},
            {"B=", geometry::kBLabel, true},
            {kB, geometry::kB, false},
            {kStatusBox, geometry::kStatusBox, false},
            {kCalculate, geometry::kCalculate, false},
            {kSelectSum, geometry::kResultRows[0].select, false},
            {kSum, geometry::kResultRows[0].field, false},
            {kSelectDifference, geometry::kResultRows[1].select, false},
            {kDifference, geometry::kResultRows[1].field, false},
            {kSelectProduct, geometry::kResultRows[2].select, false},
            {kProduct, geometry::kResultRows[2].field, false},
            {kSelectQuotient, geometry::kResultRows[3].select, false},
            {kQuotient, geometry::kResultRows[3].field, false},
            {kStatus, geometry::kStatus, false},
        };
        QCOMPARE(dlg.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(),
                 int(std::size(places)));
        for (const auto& place : places) {
            QWidget* widget = nullptr;
            for (QLabel* label : dlg.findChildren<QLabel*>())
                if (place.label && label->text() == QString::fromUtf8(place.name)) widget = label;
            if (!place.label) widget = Control(dlg, place.name);
            QVERIFY2(widget, place.name);
            const QRect wanted = ravune::dialogUnitsToPixels(place.units, base);
            const QRect got = widget->geometry();
            if (qobject_cast<QLabel*>(widget) && widget->objectName() == kStatus) {
                QVERIFY2(qAbs(got.center().x() - wanted.center().x()) <= 1 &&
                             got.width() >= wanted.width(),
                         place.name);
            } else if (qobject_cast<QLabel*>(widget)) {
                QVERIFY2(got.topLeft() == wanted.topLeft() && got.height() == wanted.height() &&
                             got.width() >= wanted.width(),
                         place.name);
            } else {
                QVERIFY2(got == wanted, place.name);
            }
        }
    });
}

// What a screen reader says for each control that takes the focus: its label's words, and a
// description in plain text (a tooltip may be rich text; its markup is not to be read out).
void CalcDialogLayoutTest::everyControlHasAnAccessibleName() {
    ravune::CalculatorDialog dlg;
    RunModal(dlg, [&] {
        QCOMPARE(QAccessible::queryAccessibleInterface(&dlg)->text(QAccessible::Name),
                 QStringLiteral("Calculator"));
        // A combo box is named by its choice on this platform, as Qt does for every combo box;
        // its label reaches the reader through the label relation (newControlsAreLabelled).
        const QStringList wanted = {"Close",
                                    "digits",
                                    "enumeration system",
                                    "digit table",
                                    "results radix",
                                    "exact",
                                    "A",
                                    "B",
                                    "Calculate",
                                    "Select A+B=",
                                    "A+B=",
                                    "Select A-B=",
                                    "A-B=",
                                    "Select A*B=",
                                    "A*B=",
                                    "Select A/B=",
                                    "A/B="};
        QStringList spoken;
        for (QWidget* widget : dlg.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (widget->focusPolicy() == Qt::NoFocus) continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(accessible);
            spoken << accessible->text(QAccessible::Name);
            const QString description = accessible->text(QAccessible::Description);
            QVERIFY2(!Qt::mightBeRichText(description), qPrintable(description));
        }
        QCOMPARE(spoken, wanted);
        for (const char* operand : {kA, kB}) {
            QCOMPARE(QAccessible::queryAccessibleInterface(Control(dlg, operand))
                         ->text(QAccessible::Description),
                     QStringLiteral("The digits of radix 10: 0 1 2 3 4 5 6 7 8 9"));
        }
    });
}

// Each new control: a label whose words are its accessible name (for the combo box, the label
// the reader is given by the label relation), a mnemonic that takes the focus to it, and a
// tooltip.
void CalcDialogLayoutTest::newControlsAreLabelled_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("words");
    QTest::addColumn<int>("mnemonic");
    QTest::newRow("alphabet") << kAlphabet << "alphabet" << int(Qt::Key_L);
    QTest::newRow("results radix") << kResultsRadix << "results radix" << int(Qt::Key_R);
    QTest::newRow("exact") << kExact << "exact" << int(Qt::Key_E);
}

void CalcDialogLayoutTest::newControlsAreLabelled() {
    QFETCH(QString, control);
    QFETCH(QString, words);
    QFETCH(int, mnemonic);
    ravune::CalculatorDialog dlg;
    RunModal(dlg, [&] {
        QWidget* widget = Control(dlg, control);
        QVERIFY(widget);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QString label;  // the label's text as shown, its '&' aside
        if (auto* box = qobject_cast<QAbstractButton*>(widget)) {
            label = box->text();
            QCOMPARE(accessible->text(QAccessible::Name), words);
        } else {
            const auto labels = accessible->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            label = qobject_cast<QLabel*>(labels.first().first->object())->text();
            if (accessible->role() != QAccessible::ComboBox)
                QCOMPARE(accessible->text(QAccessible::Name), words);
        }
        QVERIFY2(label.contains('&'), qPrintable(label));
        QCOMPARE(label.remove('&').remove('='), words);
        QVERIFY(!widget->toolTip().isEmpty());
        QCOMPARE(accessible->text(QAccessible::Description), widget->toolTip());

        Control(dlg, kDigits)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Control(dlg, kDigits), Qt::Key(mnemonic), Qt::AltModifier);
        QCOMPARE(FocusedControl(dlg), control);
    });
}

void CalcDialogLayoutTest::calculatorLayoutHoldsTogether() {
    ravune::CalculatorDialog dlg;
    RunModal(dlg, [&] {
        auto* close = qobject_cast<QPushButton*>(ButtonOf(dlg, kClose));
        auto* calculate = qobject_cast<QPushButton*>(ButtonOf(dlg, kCalculate));
        QVERIFY(close->isDefault());
        QVERIFY(!calculate->isDefault());

        for (const char* id : {kSum, kDifference, kProduct, kQuotient}) {
            QVERIFY2(EditOf(dlg, id)->isReadOnly(), qPrintable(QString(id)));
        }
        for (const char* id : {kDigits, kRadix, kA, kB}) {
            QVERIFY2(!EditOf(dlg, id)->isReadOnly(), qPrintable(QString(id)));
            QVERIFY(EditOf(dlg, id)->hasFrame());
        }

        const QRect box = Geometry(dlg, kStatusBox);
        const QRect status = Geometry(dlg, kStatus);
        QVERIFY(qobject_cast<QGroupBox*>(Control(dlg, kStatusBox)));
        QVERIFY(box.contains(Geometry(dlg, kCalculate)));
        QVERIFY2(status.top() < box.top() && status.bottom() > box.top(),
                 "status off the box's edge");
        QVERIFY(status.left() > box.left() && status.right() < box.right());
        QVERIFY(LabelOf(dlg, kStatus)->alignment() & Qt::AlignHCenter);

        const char* const rows[][2] = {{kSelectSum, kSum},
                                       {kSelectDifference, kDifference},
                                       {kSelectProduct, kProduct},
                                       {kSelectQuotient, kQuotient}};
        for (const auto& row : rows) {
            const QRect tick = Geometry(dlg, row[0]);
            const QRect field = Geometry(dlg, row[1]);
            QVERIFY2(tick.right() < field.left(), qPrintable(QString(row[0])));
            QVERIFY2(qAbs(tick.center().y() - field.center().y()) <= 2,
                     qPrintable(QString(row[0])));
            // The check box shows its whole text in this font.
            QVERIFY2(ButtonOf(dlg, row[0])->sizeHint().width() <= tick.width() + 1,
                     qPrintable(QString(row[0])));
        }
        for (QLabel* label : dlg.findChildren<QLabel*>()) {
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        }
        // The alphabet shows its longest choice whole; the new row stands between the radix's
        // and A's, left to right as it is read.
        QWidget* alphabet = Control(dlg, kAlphabet);
        QVERIFY(alphabet->sizeHint().width() <= alphabet->width());
        QVERIFY(ButtonOf(dlg, kExact)->sizeHint().width() <= Geometry(dlg, kExact).width() + 1);
        for (const char* id : {kAlphabet, kResultsRadix, kExact}) {
            QVERIFY2(Geometry(dlg, id).top() > Geometry(dlg, kRadix).bottom(), id);
            QVERIFY2(Geometry(dlg, id).bottom() < Geometry(dlg, kA).top(), id);
        }
        QVERIFY(Geometry(dlg, kAlphabet).right() < Geometry(dlg, kResultsRadix).left());
        QVERIFY(Geometry(dlg, kResultsRadix).right() < Geometry(dlg, kExact).left());
    });
}

void CalcDialogLayoutTest::tabOrderFollowsTheTemplate() {
    ravune::CalculatorDialog dlg;
    QList<QString> visited;
    RunModal(dlg, [&] {
        visited.append(FocusedControl(dlg));
        for (int step = 0; step < 18; ++step) {
            PressKey(Qt::Key_Tab);
            visited.append(FocusedControl(dlg));
        }
    });
    const QList<QString> wanted = {kClose,        kDigits,        kRadix,   kAlphabet,
                                   kResultsRadix, kExact,         kA,       kB,
                                   kCalculate,    kSelectSum,     kSum,     kSelectDifference,
                                   kDifference,   kSelectProduct, kProduct, kSelectQuotient,
                                   kQuotient,     kClose,         kDigits};
    QCOMPARE(visited, wanted);
}

void CalcDialogLayoutTest::mainWindowOwnsTheDialogAndTakesNoInput() {
    QMainWindow main;
    auto* button = new QPushButton(QStringLiteral("menu stand-in"), &main);
    main.setCentralWidget(button);
    main.show();
    // The main window has to be up and active before the dialog opens, so that the click later has
    // a real window to be kept from.
    QVERIFY(QTest::qWaitForWindowActive(&main));
    int clicks = 0;
    connect(button, &QPushButton::clicked, this, [&clicks] { ++clicks; });

    // Declared after main on purpose: main is the dialog's parent, and a parent deletes the
    // children it still has. Destroyed first, the dialog leaves main's list; in the other order
    // main would delete an object on the stack.
    ravune::CalculatorDialog dlg(&main);
    RunModal(dlg, [&] {
        // A plain QWidget pointer gives QCOMPARE the same type on both sides, as
        // activeModalWidget() returns one.
        QWidget* window = &dlg;
        QCOMPARE(window->parentWidget(), &main);
        QCOMPARE(QApplication::activeModalWidget(), window);
        clickThroughTheWindowSystem(button);
        QCOMPARE(clicks, 0);
    });
    // The same click now gets through, which shows that the zero above came from the modal dialog
    // and not from a click that missed the button.
    clickThroughTheWindowSystem(button);
    QCOMPARE(clicks, 1);  // the click reaches the main window once the dialog is gone
}

// Where a drag starts, in the window's coordinates: the dialog's own background, or a control
// that passes the press on to it (a label, a group box) or keeps it (an edit).
void CalcDialogLayoutTest::draggingTheBackgroundMovesTheDialog_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("moves");
    QTest::newRow("background") << "background" << true;
    QTest::newRow("label") << "label" << false;
    QTest::newRow("group box") << "group box" << false;
    QTest::newRow("edit") << "edit" << false;
}

void CalcDialogLayoutTest::draggingTheBackgroundMovesTheDialog() {
    QFETCH(QString, start);
    QFETCH(bool, moves);
    ravune::CalculatorDialog dlg;
    RunModal(dlg, [&] {
        QWidget* window = &dlg;
        QPoint at(window->width() / 2, 8);  // above the digits row, below the frame
        if (start == QStringLiteral("label")) {
            at = Geometry(dlg, kStatus).center();
        } else if (start == QStringLiteral("group box")) {
            const QRect box = Geometry(dlg, kStatusBox);
            // A point near the lower left corner is used because the box also surrounds the
            // calculate button, which could lie under its centre.
            at = QPoint(box.left() + 4, box.bottom() - 4);
        } else if (start == QStringLiteral("edit")) {
            at = Geometry(dlg, kA).center();
        }
        // Guards the choice of points: childAt() is null only where no child lies. If the layout
        // changes and a control covers the background point, the test fails here and not in the
        // drag.
        QCOMPARE(window->childAt(at) == nullptr, start == QStringLiteral("background"));

        const QPoint before = window->pos();
        const QPoint by(40, 25);
        // The events go to the native window, so Qt itself picks the widget under the mouse, as it
        // does for real input.
        QWindow* handle = window->windowHandle();
        // Positions are the window's: once it has followed the mouse, the mouse is over the
        // press point again, and the release comes there.
        const QPoint released = moves ? at : at + by;
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, at);
        // The window follows by the distance from the press point: from position p it must end at
        // p + (40, 25).
        QTest::mouseMove(handle, at + by);
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, released);
        QCOMPARE(window->pos(), moves ? before + by : before);
        // Moving the mouse after the release drags nothing.
        QTest::mouseMove(handle, released + by);
        // A drag still active after the release would add another (40, 25) here.
        QCOMPARE(window->pos(), moves ? before + by : before);
    });
}

// Creates the application and runs the private slots as tests. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(CalcDialogLayoutTest)
#include "calc_dialog_layout_test.moc"
