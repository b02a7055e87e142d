// The calculator: operands A and B, the digit count, the radix, the alphabet the numbers are
// written in, the radix of the results, exact mode, the four operations to tick and their
// result fields. Each press of Calculate, and each Enter anywhere but on a button, is one run
// of the calculation; Close checks the fields and ends it, Esc ends it at once. The status line
// says when the digit count cut an operand (its tooltip as what each is read) or how an operand
// in another alphabet was read, and an OVERFLOW's tooltip says why. A new dialog shows
// CalculatorFields' defaults until setFields() fills it.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <array>
#include <cstdint>
#include <optional>

#include "calc/digit_count.h"
#include "calc/written_number.h"
#include "gui/calculator_fields.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ravune {

inline constexpr const char* kStatusReady = "Press To Calculate";
inline constexpr const char* kStatusWorking = "Wait Please ...";

class CalculatorDialog : public QDialog {
    Q_OBJECT

public:
    explicit CalculatorDialog(QWidget* parent = nullptr);
    ~CalculatorDialog() override;

    // Fills every field as given and empties the results; the status shows it is ready. Letters
    // with a radix above the largest they write become digit values.
    void setFields(const CalculatorFields& fields);
    // What the fields show now, whether or not they would pass their checks.
    CalculatorFields fields() const;

signals:
    // After each run that computed (not after a refusal): what it read and what it showed.
    void calculated(const ravune::CalculatorRun& run);

public slots:
    // One run: checks the fields (a digit count above the largest becomes the largest), shows
    // kStatusWorking, completes A and B and writes every ticked operation's result or
    // "OVERFLOW" (with the reason as its tooltip); the status then names an operand it cut. A
    // refused field or an operand digit that is not of the radix is reported and ends the run
    // before anything changes.
    void calculate();
    // Ends the dialog when every field passes its check.
    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // One operation's tick box and result field, and the number the field shows as the run that
    // wrote it computed it (none before its first run and after an OVERFLOW).
    struct ResultRow {
        QCheckBox* select = nullptr;
        QLineEdit* field = nullptr;
        std::optional<WrittenNumber> number;
        std::uint8_t radix = 0;
    };

    struct CheckedFields {
        std::string a;
        std::string b;
        std::uint32_t digits;
        std::uint8_t radix;
        std::optional<std::uint8_t> resultsRadix;  // none: the radix of A and B
        Alphabet alphabet;
        bool exact;

        // Cut results in the digit table read and write the fields' bytes (a and b), as the
        // table shows them; every other choice the fields' text itself.
        bool raw() const { return alphabet == Alphabet::kTable && !exact; }
    };

    // The fields in the order they are checked; nothing when one was refused (and reported).
    std::optional<CheckedFields> checkFields(bool forRun);
    // Shows prompt, then puts the focus on field with its whole text selected.
    void refuse(QLineEdit* field, const QString& prompt);
    // Shows prompt, then puts the focus on the alphabet's choice.
    void refuseAlphabet(const QString& prompt);
    // Offers letters only up to the radix they write, falling back to digit values (and saying
    // so) when they are chosen for a larger one; then shows the radix's digits.
    void followRadix();
    void showOperandDigits();
    // The typing limit of A and B for the alphabet and exact mode chosen.
    void followTypingLimit();
    // The status line, which is also its accessible name, announced on each change.
    void showStatus(const QString& text);
    Alphabet chosenAlphabet() const;
    void chooseAlphabet(Alphabet alphabet);
    void showResultMenu(ResultRow& row, QPoint where);

    QPushButton* close_;
    QLineEdit* digits_;
    QLineEdit* radix_;
    QComboBox* alphabet_;
    QLineEdit* resultsRadix_;
    QCheckBox* exact_;
    int typingLimit_ = kLargestDigitCount;  // of A and B, for the alphabet and exact mode chosen
    QLineEdit* a_;
    QLineEdit* b_;
    QPushButton* calculate_;
    std::array<ResultRow, 4> results_;  // A+B, A-B, A*B, A/B
    QLabel* status_;
    QRect statusBox_;                   // where the status line stands in its shortest form
    std::optional<QPoint> dragOffset_;  // the mouse from the window's corner, while dragging
};

}  // namespace ravune
