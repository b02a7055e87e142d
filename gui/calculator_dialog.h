// The calculator: operands A and B, the digit count, the radix, the four operations to tick and
// their result fields. Each press of Calculate, and each Enter in a field the user types into,
// is one run of the calculation; Close checks the fields and ends it, Esc ends it at once. The
// status line says when the digit count cut an operand (its tooltip as what each is read), and
// an OVERFLOW's tooltip says why.
// Every dialog opens with the same values: A and B "0.0", 64 digits, radix 10.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <array>
#include <cstdint>
#include <optional>

#include "calc/written_number.h"

class QCheckBox;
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
    };

    // The fields in the order they are checked; nothing when one was refused (and reported).
    std::optional<CheckedFields> checkFields(bool forRun);
    // Shows prompt, then puts the focus on field with its whole text selected.
    void refuse(QLineEdit* field, const QString& prompt);
    void showOperandDigits();
    void showStatus(const QString& text);
    void showResultMenu(ResultRow& row, QPoint where);

    QPushButton* close_;
    QLineEdit* digits_;
    QLineEdit* radix_;
    QLineEdit* a_;
    QLineEdit* b_;
    QPushButton* calculate_;
    std::array<ResultRow, 4> results_;  // A+B, A-B, A*B, A/B
    QLabel* status_;
    QRect statusBox_;                   // where the status line stands in its shortest form
    std::optional<QPoint> dragOffset_;  // the mouse from the window's corner, while dragging
};

}  // namespace ravune
