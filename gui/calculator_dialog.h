// The calculator: operands A and B, the digit count, the radix, the four operations to tick and
// their result fields. Each press of Calculate is one run of the calculation; Close and Esc end
// it. Every dialog opens with the same values: A and B "0.0", 64 digits, radix 10.
#pragma once

#include <QDialog>

namespace ravune {

class CalculatorDialog : public QDialog {
    Q_OBJECT

public:
    explicit CalculatorDialog(QWidget* parent = nullptr);
    ~CalculatorDialog() override;
};

}  // namespace ravune
