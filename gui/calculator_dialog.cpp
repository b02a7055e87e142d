// The calculator dialog: its controls, the checks of a press and one run of the calculation.
#include "gui/calculator_dialog.h"

#include <qdrawutil.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "calc/calculation.h"
#include "calc/number_reading.h"
#include "calc/number_writing.h"
#include "calc/sentences.h"
#include "calc/visible_text.h"
#include "gui/calculator_geometry.h"
#include "gui/dialog_units.h"
#include "gui/field_checks.h"
#include "gui/operand_tooltips.h"

namespace ravune {

namespace {

namespace geometry = calculator_geometry;

// As many characters as the largest digit count may be typed into A and B.
constexpr int kTypingLimit = kLargestDigitCount;

QString shown(const std::string& bytes) { return QString::fromStdString(ToVisibleText(bytes)); }

// A text the dialog writes may be longer than the typing limit (completion adds ".0"); it
// stays whole, and from it the user can only shorten.
void writeField(QLineEdit* field, const std::string& bytes) {
    const QString text = shown(bytes);
    field->setMaxLength(std::max(kTypingLimit, static_cast<int>(text.size())));
    field->setText(text);
    field->setCursorPosition(0);  // read from its start, the sign of a result
}

// Return or Enter with no modifier, or Enter on the keypad.
bool isEnterKey(const QKeyEvent& key) {
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
    return key.modifiers() == Qt::NoModifier ||
           (key.modifiers() == Qt::KeypadModifier && key.key() == Qt::Key_Enter);
}

// True when the edit's text is wider than the room the edit gives it: the style's contents
// rectangle less the text margins and the small margin a line edit keeps on each side.
bool isTextCut(const QLineEdit& edit) {
    constexpr int kEditTextMargin = 2;
    QStyleOptionFrame frame;
    frame.initFrom(&edit);
    frame.rect = edit.rect();
    frame.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &edit);
    const QRect contents = edit.style()
                               ->subElementRect(QStyle::SE_LineEditContents, &frame, &edit)
                               .marginsRemoved(edit.textMargins());
    return edit.fontMetrics().horizontalAdvance(edit.text()) >
           contents.width() - 2 * kEditTextMargin;
}

// Places a label in box, or, when its text runs wider in this font than in the one the layout
// was drawn for, in a box grown to the text (a centred label evenly to both sides) rather than
// cutting it.
void fitLabel(QLabel* label, QRect box) {
    if (const int growth = label->sizeHint().width() - box.width(); growth > 0) {
        if (label->alignment() & Qt::AlignHCenter) box.moveLeft(box.left() - growth / 2);
        box.setWidth(box.width() + growth);
    }
    label->setGeometry(box);
}

// After a run that cut an operand the status says so, until a run that cuts none.
QString cutStatus(bool aCut, bool bCut, std::uint32_t digits) {
    if (!aCut && !bCut) return QString::fromLatin1(kStatusReady);
    const QString cut = aCut && bCut ? QStringLiteral("A and B") : QString(aCut ? 'A' : 'B');
    return QStringLiteral("%1 cut to %2 digits").arg(cut).arg(digits);
}

// What the digit count cut, one sentence an operand: "B has 6 digits; the digit count is 4, so
// it is read as 1.234", the number as the fields show it.
QStringList cutNotes(const CalculationOutcome& outcome, std::uint32_t digits) {
    QStringList notes;
    for (const auto& [name, cut] : {std::pair{"A", &outcome.aCut}, std::pair{"B", &outcome.bCut}}) {
        if (!*cut) continue;
        notes << QString::fromStdString(
            CutSentence(name, **cut, static_cast<std::int32_t>(digits), Alphabet::kTable, false));
    }
    return notes;
}

}  // namespace

CalculatorDialog::CalculatorDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    // The layout was drawn for an 8-point Windows bitmap sans font that Linux lacks; DejaVu Sans
    // at the same size is the close match every Debian desktop has (fonts-dejavu-core).
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(8);
    setFont(font);
    const QSize base = dialogBaseUnits(font);
    setFixedSize(dialogUnitsToPixels(QRect(QPoint(), geometry::kDialog), base).size());

    const auto place = [base](auto* widget, const QRect& units) {
        widget->setGeometry(dialogUnitsToPixels(units, base));
        return widget;
    };
    // A label paints its own background, so that the status line can be the group box's
    // caption.
    const auto label = [this, base](const char* text, const QRect& units, bool centred) {
        auto* shown = new QLabel(QString::fromLatin1(text), this);
        shown->setTextFormat(Qt::PlainText);
        shown->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        shown->setAutoFillBackground(true);
        fitLabel(shown, dialogUnitsToPixels(units, base));
        return shown;
    };
    const auto edit = [this, &place](const QString& name, const QRect& units) {
        auto* field = place(new QLineEdit(this), units);
        field->setObjectName(name);
        field->setAccessibleName(name);
        return field;
    };
    const auto typedEdit = [&edit](const QString& name, const QRect& units) {
        QLineEdit* field = edit(name, units);
        field->setMaxLength(kTypingLimit);
        // Past a longer text the dialog wrote, the limit follows the text down again.
        connect(field, &QLineEdit::textEdited, field, [field] {
            field->setMaxLength(std::max(kTypingLimit, static_cast<int>(field->text().size())));
        });
        return field;
    };

    // Made in tab order: the focus chain follows the order of creation.
    close_ = place(new QPushButton(QStringLiteral("Close"), this), geometry::kClose);
    close_->setObjectName(QStringLiteral("close"));
    close_->setDefault(true);
    label("digits=", geometry::kDigitsLabel, false);
    digits_ = edit(QStringLiteral("digits"), geometry::kDigits);
    label("enumeration system=", geometry::kRadixLabel, false);
    radix_ = edit(QStringLiteral("enumeration system"), geometry::kRadix);
    label("A=", geometry::kALabel, false);
    a_ = typedEdit(QStringLiteral("A"), geometry::kA);
    label("B=", geometry::kBLabel, false);
    b_ = typedEdit(QStringLiteral("B"), geometry::kB);
    place(new QGroupBox(this), geometry::kStatusBox)->setObjectName(QStringLiteral("status box"));
    calculate_ = place(new QPushButton(QStringLiteral("Calculate"), this), geometry::kCalculate);
    calculate_->setObjectName(QStringLiteral("calculate"));
    for (std::size_t i = 0; i < results_.size(); ++i) {
        ResultRow& row = results_[i];
        const QString operation =
            QString::fromUtf8(kOperations[i].label.data(), kOperations[i].label.size()) + '=';
        row.select = place(new QCheckBox(QStringLiteral("Select ") + operation, this),
                           geometry::kResultRows[i].select);
        row.select->setObjectName(QStringLiteral("select ") + operation);
        row.field = edit(operation, geometry::kResultRows[i].field);
        row.field->setReadOnly(true);
        // Read-only fields show the dialog's own background, so that they read as output.
        QPalette palette = row.field->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        row.field->setPalette(palette);
        row.field->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(row.field, &QWidget::customContextMenuRequested, this,
                [this, &row](QPoint where) { showResultMenu(row, where); });
    }
    statusBox_ = dialogUnitsToPixels(geometry::kStatus, base);
    status_ = label(kStatusReady, geometry::kStatus, true);
    status_->setObjectName(QStringLiteral("status"));
    status_->setAccessibleName(QStringLiteral("status"));

    connect(close_, &QPushButton::clicked, this, &CalculatorDialog::accept);
    connect(calculate_, &QPushButton::clicked, this, &CalculatorDialog::calculate);
    connect(radix_, &QLineEdit::textChanged, this, &CalculatorDialog::showOperandDigits);

    writeField(a_, "0.0");
    writeField(b_, "0.0");
    digits_->setText(QStringLiteral("64"));
    radix_->setText(QStringLiteral("10"));
    showOperandDigits();
    close_->setFocus(Qt::OtherFocusReason);
}

CalculatorDialog::~CalculatorDialog() = default;

void CalculatorDialog::calculate() {
    const std::optional<CheckedFields> fields = checkFields(true);
    if (!fields) return;

    // The run keeps the event loop from painting, so the status is painted here or not at all.
    showStatus(QString::fromLatin1(kStatusWorking));
    status_->repaint();
    // The window's settings: its fields' bytes, read as the table shows them, an empty field
    // read as zero, results cut to the digit count in the radix the operands are in.
    CalculationSettings settings{static_cast<std::int32_t>(fields->digits), fields->radix};
    settings.raw = true;
    settings.emptyIsZero = true;
    const OperationChoice ticked{results_[0].select->isChecked(), results_[1].select->isChecked(),
                                 results_[2].select->isChecked(), results_[3].select->isChecked()};
    Calculator calculator(settings);
    const CalculationOutcome& outcome = calculator.Calculate(fields->a, fields->b, ticked);
    showStatus(cutStatus(outcome.aCut.has_value(), outcome.bCut.has_value(), fields->digits));
    status_->setToolTip(linesToolTip(cutNotes(outcome, fields->digits)));
    if (outcome.problem) {
        refuse(outcome.problem->operand == "A" ? a_ : b_,
               QString::fromStdString(OperandProblemSentence(*outcome.problem)));
        return;
    }

    writeField(a_, TextFormOf(outcome.a));
    writeField(b_, TextFormOf(outcome.b));
    for (std::size_t i = 0; i < results_.size(); ++i) {
        const CalculationResult* result = outcome.Result(kOperations[i].operation);
        if (result == nullptr) continue;  // an unticked operation leaves its field as it was
        ResultRow& row = results_[i];
        writeField(row.field, result->text);
        row.number = result->number;
        row.radix = fields->radix;
        // An OVERFLOW says why; a result too wide for its field shows whole.
        if (result->overflow) {
            row.field->setToolTip(
                QString::fromStdString(OverflowSentence(*result->overflow, kDigitCountWords)));
        } else {
            row.field->setToolTip(isTextCut(*row.field) ? wholeTextToolTip(row.field->text())
                                                        : QString());
        }
    }
}

void CalculatorDialog::showStatus(const QString& text) {
    status_->setText(text);
    fitLabel(status_, statusBox_);
}

void CalculatorDialog::accept() {
    if (checkFields(false)) QDialog::accept();
}

std::optional<CalculatorDialog::CheckedFields> CalculatorDialog::checkFields(bool forRun) {
    OperandEntry a = checkOperand(a_->text(), 'A');
    if (!a.prompt.isEmpty()) return refuse(a_, a.prompt), std::nullopt;
    OperandEntry b = checkOperand(b_->text(), 'B');
    if (!b.prompt.isEmpty()) return refuse(b_, b.prompt), std::nullopt;
    NumberEntry digits = checkDigitCount(digits_->text());
    if (!digits.value) {
        refuse(digits_, digits.prompt);
        // The one refusal a run goes on after: it takes the largest count, in its field too.
        if (!forRun || !digits.aboveRange) return std::nullopt;
        digits.value = kLargestDigitCount;
        digits_->setText(QString::number(kLargestDigitCount));
    }
    const NumberEntry radix = checkRadix(radix_->text());
    if (!radix.value) return refuse(radix_, radix.prompt), std::nullopt;
    return CheckedFields{std::move(a.bytes), std::move(b.bytes), *digits.value,
                         static_cast<std::uint8_t>(*radix.value)};
}

void CalculatorDialog::refuse(QLineEdit* field, const QString& prompt) {
    QMessageBox::warning(this, QGuiApplication::applicationDisplayName(), prompt);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

void CalculatorDialog::showOperandDigits() {
    const NumberEntry radix = checkRadix(radix_->text());
    std::optional<std::uint8_t> shown;
    if (radix.value) shown = static_cast<std::uint8_t>(*radix.value);
    const QString tip = operandToolTip(shown);
    a_->setToolTip(tip);
    b_->setToolTip(tip);
}

// The copies come from the number, not from the field's text: from radix 252 on, a '+' or a
// '.' in the text may be a digit. They are greyed out while the field shows no number of a run.
void CalculatorDialog::showResultMenu(ResultRow& row, QPoint where) {
    QMenu* menu = row.field->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    const auto addCopy = [menu, &row](const char* text, Alphabet alphabet) {
        QAction* copy = menu->addAction(QString::fromLatin1(text));
        copy->setEnabled(row.number.has_value());
        if (row.number)
            connect(copy, &QAction::triggered, menu,
                    [copied = QString::fromStdString(WriteNumber(*row.number, alphabet))] {
                        QGuiApplication::clipboard()->setText(copied);
                    });
    };
    addCopy("Copy as digit values", Alphabet::kValues);
    if (!row.number || row.radix <= LargestRadixOf(Alphabet::kLetters))
        addCopy("Copy with letters", Alphabet::kLetters);
    menu->popup(row.field->mapToGlobal(where));
}

// Enter in a field the user types into runs Calculate, so that a stray Enter never closes the
// dialog and throws the typed input away. Enter elsewhere still presses the default button.
void CalculatorDialog::keyPressEvent(QKeyEvent* event) {
    QWidget* focused = focusWidget();
    if (isEnterKey(*event) &&
        (focused == digits_ || focused == radix_ || focused == a_ || focused == b_)) {
        calculate();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Without a caption the dialog has no frame of the window system's to draw or to be dragged by:
// it draws its own, and dragging its background moves it.
void CalculatorDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), false);
}

// A press that a control passes on (a label's, the group box's) arrives here too; only one on
// the dialog's own background starts a move.
void CalculatorDialog::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || childAt(event->position().toPoint()) != nullptr) {
        QDialog::mousePressEvent(event);
        return;
    }
    // The window system moves the window itself where it can (and only it can, on Wayland);
    // elsewhere the dialog follows the mouse.
    if (windowHandle() != nullptr && windowHandle()->startSystemMove()) return;
    dragOffset_ = event->globalPosition().toPoint() - pos();
}

void CalculatorDialog::mouseMoveEvent(QMouseEvent* event) {
    if (!dragOffset_ || !(event->buttons() & Qt::LeftButton)) {
        QDialog::mouseMoveEvent(event);
        return;
    }
    move(event->globalPosition().toPoint() - *dragOffset_);
}

void CalculatorDialog::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) dragOffset_.reset();
    QDialog::mouseReleaseEvent(event);
}

}  // namespace ravune
