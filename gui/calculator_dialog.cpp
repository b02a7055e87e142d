// The calculator dialog.
#include "gui/calculator_dialog.h"

namespace ravune {

CalculatorDialog::CalculatorDialog(QWidget* parent) : QDialog(parent) {}

CalculatorDialog::~CalculatorDialog() = default;

}  // namespace ravune
