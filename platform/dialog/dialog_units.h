// Dialog units to pixels, from the dialog font's average character width and height.
#pragma once

#include <QFont>
#include <QRect>

#include "platform/dialog/dialog_template.h"

// The font's average width of the letters A-Z and a-z, rounded, and its height, in pixels.
struct DialogBaseUnits {
    int x;
    int y;
};

DialogBaseUnits MeasureDialogBaseUnits(const QFont& font);

// The pixel rectangle of a rectangle in dialog units: horizontal values times x / 4,
// vertical values times y / 8, each rounded to the nearest pixel.
QRect DialogUnitsToPixels(const DialogUnitRect& units, DialogBaseUnits base);
