// The calculator's fixed layout in dialog units (x, y from the top left; width, height), drawn
// for an 8-point sans font: the digit count and the radix on the top row, A and B below them,
// Calculate in a group box whose caption is the status line, and the four operations, each a
// tick box beside its result field. The dialog has no caption of its own.
#pragma once

#include <QRect>
#include <QSize>

namespace ravune::calculator_geometry {

inline constexpr QSize kDialog{302, 233};

inline constexpr QRect kClose{125, 208, 50, 14};
inline constexpr QRect kDigitsLabel{64, 22, 21, 8};
inline constexpr QRect kDigits{91, 19, 40, 14};
inline constexpr QRect kRadixLabel{144, 22, 67, 8};
inline constexpr QRect kRadix{215, 19, 21, 14};
inline constexpr QRect kALabel{17, 46, 10, 8};
inline constexpr QRect kA{71, 43, 217, 14};
inline constexpr QRect kBLabel{17, 67, 10, 8};
inline constexpr QRect kB{71, 64, 217, 14};
inline constexpr QRect kStatusBox{107, 89, 87, 26};
inline constexpr QRect kCalculate{125, 97, 50, 14};
// The status line lies across the top edge of the group box and serves as its caption.
inline constexpr QRect kStatus{116, 86, 68, 8};

// A+B, A-B, A*B, A/B.
inline constexpr struct {
    QRect select;
    QRect field;
} kResultRows[] = {
    {{11, 127, 55, 10}, {71, 124, 217, 14}},
    {{11, 147, 53, 10}, {71, 144, 217, 14}},
    {{11, 167, 54, 10}, {71, 164, 217, 14}},
    {{11, 187, 55, 10}, {71, 184, 217, 14}},
};

}  // namespace ravune::calculator_geometry
