// The calculator's fixed layout in dialog units (x, y from the top left; width, height), drawn
// for an 8-point sans font: the digit count and the radix on the top row, the alphabet, the
// radix of the results and exact mode on the row under it, A and B below them,
// Calculate in a group box whose caption is the status line, and the four operations, each a
// tick box beside its result field. The dialog has no caption of its own.
#pragma once

#include <QRect>
#include <QSize>

namespace ravune::calculator_geometry {

inline constexpr QSize kDialog{302, 254};

inline constexpr QRect kClose{125, 229, 50, 14};
inline constexpr QRect kDigitsLabel{64, 22, 21, 8};
inline constexpr QRect kDigits{91, 19, 40, 14};
inline constexpr QRect kRadixLabel{144, 22, 67, 8};
inline constexpr QRect kRadix{215, 19, 21, 14};
inline constexpr QRect kAlphabetLabel{55, 43, 32, 8};
inline constexpr QRect kAlphabet{91, 40, 56, 14};
inline constexpr QRect kResultsRadixLabel{164, 43, 47, 8};
inline constexpr QRect kResultsRadix{215, 40, 21, 14};
inline constexpr QRect kExact{246, 42, 34, 10};
inline constexpr QRect kALabel{17, 67, 10, 8};
inline constexpr QRect kA{71, 64, 217, 14};
inline constexpr QRect kBLabel{17, 88, 10, 8};
inline constexpr QRect kB{71, 85, 217, 14};
inline constexpr QRect kStatusBox{107, 110, 87, 26};
inline constexpr QRect kCalculate{125, 118, 50, 14};
// The status line lies across the top edge of the group box and serves as its caption.
inline constexpr QRect kStatus{116, 107, 68, 8};

// A+B, A-B, A*B, A/B.
inline constexpr struct {
    QRect select;
    QRect field;
} kResultRows[] = {
    {{11, 148, 55, 10}, {71, 145, 217, 14}},
    {{11, 168, 53, 10}, {71, 165, 217, 14}},
    {{11, 188, 54, 10}, {71, 185, 217, 14}},
    {{11, 208, 55, 10}, {71, 205, 217, 14}},
};

}  // namespace ravune::calculator_geometry
