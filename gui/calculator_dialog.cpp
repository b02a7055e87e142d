// The calculator dialog: its controls, the checks of a press and one run of the calculation.
#include "gui/calculator_dialog.h"

#include <qdrawutil.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "calc/alphabet_hint.h"
#include "calc/calculation.h"
#include "calc/number_reading.h"
#include "calc/number_writing.h"
#include "calc/radix_range.h"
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

// The typing limit of A and B in the alphabet: digit values take up to three characters and a
// ':' a digit, exact mode the two parentheses around a repeating part.
int typingLimitOf(Alphabet alphabet, bool exact) {
    if (alphabet == Alphabet::kValues) return 4 * kTypingLimit + 2;
    return kTypingLimit + (exact ? 2 : 0);
}

QString shown(const std::string& bytes) { return QString::fromStdString(ToVisibleText(bytes)); }

// A text the dialog writes may be longer than the typing limit (completion adds ".0"); it
// stays whole, and from it the user can only shorten.
void writeField(QLineEdit* field, const QString& text, int typingLimit = kTypingLimit) {
    field->setMaxLength(std::max(typingLimit, static_cast<int>(text.size())));
    // The same text again is not laid out again: a long one costs more than the run.
    if (field->text() != text) field->setText(text);
    field->setCursorPosition(0);  // read from its start, the sign of a result
}

// The same for a byte text, shown through the visible digit table.
void writeField(QLineEdit* field, const std::string& bytes, int typingLimit = kTypingLimit) {
    writeField(field, shown(bytes), typingLimit);
}

// The alphabets in the order the combo box offers them.
constexpr Alphabet kAlphabets[] = {Alphabet::kTable, Alphabet::kLetters, Alphabet::kValues};
constexpr int kLettersItem = 1;
const char* const kAlphabetItems[] = {"digit table", "letters", "digit values"};

const char* const kAlphabetToolTip =
    "How A, B and the results write their digits: the digit table, one character a digit; "
    "letters, 0-9 then A-Z, up to radix 36; or digit values, each digit's decimal value, "
    "digits between ':' as in 1:23:45.30";
const char* const kAlphabetItemToolTips[] = {
    "One character a digit, the calculator's own digit table",
    "0-9 then A-Z for the digits 10 to 35, read in either case",
    "Each digit's decimal value, digits between ':' as in 1:23:45.30 (radix 60)",
};
const char* const kResultsRadixToolTip =
    "The radix the results are written in, 2 to 255: the integer part exact, the fraction cut "
    "to the digit count. Empty: the radix of A and B";
const char* const kExactToolTip =
    "Exact results: repeating digits in parentheses, or \"...\" where they go on past the digit "
    "count; A and B may be typed with a repeating part";
const char* const kWiderThanItsField =
    "The result is wider than its field; its tooltip shows it whole";
const char* const kLettersFallBack = "Digit values: letters stop at radix 36";
// As much of a number as the status line quotes.
constexpr std::size_t kStatusQuotedCharacters = 12;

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
    // Every character the fields show is at least a pixel wide, so a text of more characters
    // than the room has pixels is cut without being measured.
    const int room = contents.width() - 2 * kEditTextMargin;
    return edit.text().size() > room || edit.fontMetrics().horizontalAdvance(edit.text()) > room;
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
QStringList cutNotes(const CalculationOutcome& outcome, const CalculationSettings& settings) {
    QStringList notes;
    for (const auto& [name, cut] : {std::pair{"A", &outcome.aCut}, std::pair{"B", &outcome.bCut}}) {
        if (!*cut) continue;
        notes << QString::fromStdString(
            CutSentence(name, **cut, settings.digitLimit, settings.alphabet, false));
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
    const auto typedEdit = [this, &edit](const QString& name, const QRect& units) {
        QLineEdit* field = edit(name, units);
        field->setMaxLength(kTypingLimit);
        // Past a longer text the dialog wrote, the limit follows the text down again.
        connect(field, &QLineEdit::textEdited, field, [this, field] {
            field->setMaxLength(std::max(typingLimit_, static_cast<int>(field->text().size())));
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
    QLabel* alphabetLabel = label("a&lphabet=", geometry::kAlphabetLabel, false);
    alphabet_ = place(new QComboBox(this), geometry::kAlphabet);
    alphabet_->setObjectName(QStringLiteral("alphabet"));
    alphabet_->setAccessibleName(QStringLiteral("alphabet"));
    alphabet_->setToolTip(QString::fromLatin1(kAlphabetToolTip));
    for ([[maybe_unused]] const Alphabet alphabet : kAlphabets) {
        const int item = alphabet_->count();
        alphabet_->addItem(QString::fromLatin1(kAlphabetItems[item]));
        alphabet_->setItemData(item, QString::fromLatin1(kAlphabetItemToolTips[item]),
                               Qt::ToolTipRole);
    }
    alphabetLabel->setBuddy(alphabet_);
    QLabel* resultsRadixLabel = label("&results radix=", geometry::kResultsRadixLabel, false);
    resultsRadix_ = edit(QStringLiteral("results radix"), geometry::kResultsRadix);
    resultsRadix_->setToolTip(QString::fromLatin1(kResultsRadixToolTip));
    resultsRadixLabel->setBuddy(resultsRadix_);
    exact_ = place(new QCheckBox(QStringLiteral("&exact"), this), geometry::kExact);
    exact_->setObjectName(QStringLiteral("exact"));
    exact_->setAccessibleName(QStringLiteral("exact"));
    exact_->setToolTip(QString::fromLatin1(kExactToolTip));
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
    // Its accessible name is its text, which a screen reader hears change.
    status_ = label(kStatusReady, geometry::kStatus, true);
    status_->setObjectName(QStringLiteral("status"));
    setAccessibleName(QStringLiteral("Calculator"));

    connect(close_, &QPushButton::clicked, this, &CalculatorDialog::accept);
    connect(calculate_, &QPushButton::clicked, this, &CalculatorDialog::calculate);
    connect(radix_, &QLineEdit::textChanged, this, &CalculatorDialog::followRadix);
    connect(alphabet_, &QComboBox::currentIndexChanged, this, &CalculatorDialog::showOperandDigits);
    connect(alphabet_, &QComboBox::currentIndexChanged, this, &CalculatorDialog::followTypingLimit);
    connect(exact_, &QCheckBox::toggled, this, &CalculatorDialog::followTypingLimit);

    setFields(CalculatorFields{});
    close_->setFocus(Qt::OtherFocusReason);
}

CalculatorDialog::~CalculatorDialog() = default;

void CalculatorDialog::setFields(const CalculatorFields& fields) {
    showStatus(QString::fromLatin1(kStatusReady));
    digits_->setText(fields.digits);
    chooseAlphabet(fields.alphabet);
    radix_->setText(fields.radix);
    followRadix();
    resultsRadix_->setText(fields.resultsRadix);
    exact_->setChecked(fields.exact);
    writeField(a_, fields.a, typingLimit_);
    writeField(b_, fields.b, typingLimit_);
    for (std::size_t i = 0; i < results_.size(); ++i) {
        ResultRow& row = results_[i];
        row.select->setChecked(fields.ticked[i]);
        row.field->clear();
        row.field->setToolTip(QString());
        row.field->setAccessibleDescription(QString());
        row.number.reset();
    }
}

CalculatorFields CalculatorDialog::fields() const {
    CalculatorFields shown;
    shown.digits = digits_->text();
    shown.radix = radix_->text();
    shown.alphabet = chosenAlphabet();
    shown.resultsRadix = resultsRadix_->text();
    shown.exact = exact_->isChecked();
    for (std::size_t i = 0; i < results_.size(); ++i)
        shown.ticked[i] = results_[i].select->isChecked();
    shown.a = a_->text();
    shown.b = b_->text();
    return shown;
}

Alphabet CalculatorDialog::chosenAlphabet() const {
    return kAlphabets[std::clamp(alphabet_->currentIndex(), 0, int(std::size(kAlphabets)) - 1)];
}

void CalculatorDialog::chooseAlphabet(Alphabet alphabet) {
    const auto* found = std::find(std::begin(kAlphabets), std::end(kAlphabets), alphabet);
    alphabet_->setCurrentIndex(static_cast<int>(found - std::begin(kAlphabets)));
}

void CalculatorDialog::calculate() {
    const std::optional<CheckedFields> fields = checkFields(true);
    if (!fields) return;

    // The run keeps the event loop from painting, so the status is painted here or not at all.
    showStatus(QString::fromLatin1(kStatusWorking));
    status_->repaint();
    // The window's settings: an empty field read as zero, results cut to the digit count (or
    // exact), in the results radix and the alphabet chosen.
    CalculationSettings settings{static_cast<std::int32_t>(fields->digits), fields->radix};
    settings.alphabet = fields->alphabet;
    settings.toRadix = fields->resultsRadix;
    settings.exact = fields->exact;
    settings.raw = fields->raw();
    settings.emptyIsZero = true;
    const OperationChoice ticked{results_[0].select->isChecked(), results_[1].select->isChecked(),
                                 results_[2].select->isChecked(), results_[3].select->isChecked()};
    Calculator calculator(settings);
    const CalculationOutcome& outcome = calculator.Calculate(fields->a, fields->b, ticked);
    QStringList notes = cutNotes(outcome, settings);
    QString status = cutStatus(outcome.aCut.has_value(), outcome.bCut.has_value(), fields->digits);
    // How the table read a digit-values text is the first thing to say: the numbers are not
    // the ones the user meant.
    // The status line quotes the number shorter, so that the sentence stays inside the dialog;
    // its tooltip has every note whole.
    for (const AlphabetNote& note : outcome.alphabetNotes) {
        if (&note == &outcome.alphabetNotes.front())
            status = QString::fromStdString(
                TableReadingSentence(note.operand, note.valuesText, kStatusQuotedCharacters));
        notes << QString::fromStdString(
            TableReadingSentence(note.operand, note.valuesText, note.valuesText.size()));
    }
    showStatus(status);
    status_->setToolTip(linesToolTip(notes));
    if (outcome.problem) {
        QLineEdit* operand = outcome.problem->operand == "A" ? a_ : b_;
        QString prompt = QString::fromStdString(OperandProblemSentence(*outcome.problem));
        if (outcome.problem->readsAs) {
            const Alphabet other = *outcome.problem->readsAs;
            prompt +=
                QStringLiteral("\n\n") + QString::fromStdString(OtherAlphabetSentence(
                                             operand->text().toStdString(), other,
                                             "choose " + std::string(kAlphabetItems[int(other)])));
        }
        refuse(operand, prompt);
        return;
    }

    // Exact mode reads the operands whole, as typed, and leaves them so.
    if (!fields->exact) {
        for (const auto& [field, number] : {std::pair{a_, &outcome.a}, std::pair{b_, &outcome.b}}) {
            if (fields->raw()) {
                writeField(field, TextFormOf(*number), typingLimit_);
            } else {
                writeField(field, QString::fromStdString(WriteNumber(*number, fields->alphabet)),
                           typingLimit_);
            }
        }
    }
    CalculatorRun run;
    for (std::size_t i = 0; i < results_.size(); ++i) {
        const CalculationResult* result = outcome.Result(kOperations[i].operation);
        if (result == nullptr) continue;  // an unticked operation leaves its field as it was
        ResultRow& row = results_[i];
        if (fields->raw()) {
            writeField(row.field, result->text);
        } else {
            writeField(row.field, QString::fromStdString(result->text));
        }
        run.results[i] = row.field->text();
        row.number = result->number;
        row.radix = fields->resultsRadix.value_or(fields->radix);
        // An OVERFLOW says why, to the eye and to a screen reader; a result too wide for its
        // field shows whole.
        QString why;
        if (result->overflow)
            why = QString::fromStdString(OverflowSentence(*result->overflow, kDigitCountWords));
        row.field->setAccessibleDescription(why);
        // An exact result whose repeating part the digit count cut says how long the part is
        // and which count writes it whole.
        QStringList period;
        if (result->cutRepeatingPart && result->cutRepeatingPart->length) {
            period << QString::fromStdString(RepeatingPartSentence(
                *result->cutRepeatingPart->length, result->Label(), kDigitCountWords));
        }
        if (result->Refused()) {
            row.field->setToolTip(why);
        } else if (isTextCut(*row.field)) {
            row.field->setToolTip(wholeTextToolTip(row.field->text()) + linesToolTip(period));
            row.field->setAccessibleDescription(
                period.isEmpty() ? QString::fromLatin1(kWiderThanItsField) : period.front());
        } else {
            row.field->setToolTip(linesToolTip(period));
            row.field->setAccessibleDescription(period.value(0));
        }
    }
    run.fields = this->fields();
    run.fields.digits = QString::number(fields->digits);
    run.status = status_->text();
    emit calculated(run);
}

void CalculatorDialog::showStatus(const QString& text) {
    // A label without a name of its own is named by its text, and tells each new text as a
    // change of its name; the same text again is no news.
    if (text == status_->text()) return;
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
    const NumberEntry resultsRadix = checkResultsRadix(resultsRadix_->text());
    if (!resultsRadix.prompt.isEmpty())
        return refuse(resultsRadix_, resultsRadix.prompt), std::nullopt;
    CheckedFields checked{std::move(a.bytes), std::move(b.bytes),
                          *digits.value,      static_cast<std::uint8_t>(*radix.value),
                          std::nullopt,       chosenAlphabet(),
                          exact_->isChecked()};
    if (resultsRadix.value) checked.resultsRadix = static_cast<std::uint8_t>(*resultsRadix.value);
    const int written = checked.resultsRadix.value_or(checked.radix);
    // Letters fall back by themselves above their radixes; a results radix above them is the
    // user's to change.
    if (checked.alphabet == Alphabet::kLetters && written > LargestRadixOf(Alphabet::kLetters)) {
        refuse(resultsRadix_,
               QStringLiteral("Letters write the digits up to radix %1 only, and the results "
                              "radix is %2: choose digit values, or a results radix up to %1.")
                   .arg(LargestRadixOf(Alphabet::kLetters))
                   .arg(written));
        return std::nullopt;
    }
    if (checked.exact && checked.alphabet == Alphabet::kTable) {
        for (const int used : {int(checked.radix), written}) {
            if (used <= kLargestTableRepeatingRadix) continue;
            refuseAlphabet(
                QStringLiteral("In radix %1 the digit table has ( and ) as digits, so exact "
                               "results cannot show their repeating digits: choose digit values.")
                    .arg(used));
            return std::nullopt;
        }
    }
    if (!checked.raw()) {
        checked.a = a_->text().toStdString();
        checked.b = b_->text().toStdString();
    }
    return checked;
}

void CalculatorDialog::refuseAlphabet(const QString& prompt) {
    QMessageBox::warning(this, QGuiApplication::applicationDisplayName(), prompt);
    alphabet_->setFocus(Qt::OtherFocusReason);
}

void CalculatorDialog::refuse(QLineEdit* field, const QString& prompt) {
    QMessageBox::warning(this, QGuiApplication::applicationDisplayName(), prompt);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

void CalculatorDialog::followTypingLimit() {
    typingLimit_ = typingLimitOf(chosenAlphabet(), exact_->isChecked());
    for (QLineEdit* operand : {a_, b_})
        operand->setMaxLength(std::max(typingLimit_, static_cast<int>(operand->text().size())));
}

void CalculatorDialog::followRadix() {
    const NumberEntry radix = checkRadix(radix_->text());
    const int largest = LargestRadixOf(Alphabet::kLetters);
    const bool lettersWrite = !radix.value || static_cast<int>(*radix.value) <= largest;
    auto* items = qobject_cast<QStandardItemModel*>(alphabet_->model());
    QStandardItem* letters = items->item(kLettersItem);
    letters->setEnabled(lettersWrite);
    letters->setToolTip(lettersWrite ? QString::fromLatin1(kAlphabetItemToolTips[kLettersItem])
                                     : QStringLiteral("Letters write the digits up to radix %1 "
                                                      "only; radix %2 has more digits")
                                           .arg(largest)
                                           .arg(*radix.value));
    if (!lettersWrite && chosenAlphabet() == Alphabet::kLetters) {
        chooseAlphabet(Alphabet::kValues);
        showStatus(QString::fromLatin1(kLettersFallBack));
    }
    showOperandDigits();
}

void CalculatorDialog::showOperandDigits() {
    const NumberEntry radix = checkRadix(radix_->text());
    std::optional<std::uint8_t> shown;
    if (radix.value) shown = static_cast<std::uint8_t>(*radix.value);
    const QString tip = operandToolTip(shown, chosenAlphabet());
    const QString description = operandDescription(shown, chosenAlphabet());
    for (QLineEdit* operand : {a_, b_}) {
        operand->setToolTip(tip);
        operand->setAccessibleDescription(description);
    }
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

// Enter runs Calculate wherever it reaches the dialog (a field, a check box, the alphabet), so
// that a stray Enter never closes it and throws the typed input away. A focused button takes
// Enter itself: Close closes, Calculate calculates.
void CalculatorDialog::keyPressEvent(QKeyEvent* event) {
    if (isEnterKey(*event)) {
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
