// Dialog units: the coordinates a fixed dialog layout is drawn in, a quarter of the font's
// average character width across and an eighth of its height down, so that the layout keeps
// its proportions in any font.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

namespace ravune {

// The font's average character width (measured over the 52 letters) and its line height.
QSize dialogBaseUnits(const QFont& font);

// A rectangle in dialog units as pixels for those base units, each coordinate rounded to the
// nearest pixel.
QRect dialogUnitsToPixels(const QRect& units, QSize base);

}  // namespace ravune
