// Turns a dialog template into widgets, placed by the dialog units of the template's font.
#pragma once

#include <QFont>
#include <QRect>
#include <vector>

#include "platform/dialog/dialog_template.h"

class QDialog;
class QWidget;

// One widget made from a template item.
struct DialogControl {
    int id;  // the item's id, IDC_STATIC for items that no code addresses
    QWidget* widget;
    bool tabStop;
};

// Makes one child of window per template item, in template order (which is also the tab
// order), and gives window the template's font, client size and frame. Returns the controls in
// template order. An item style the layer does not support fails an assertion.
std::vector<DialogControl> BuildDialogControls(QDialog& window,
                                               const DialogTemplate& dialogTemplate);

// The font's average width of the letters A-Z and a-z, rounded, and its height, in pixels.
struct DialogBaseUnits {
    int x;
    int y;
};

DialogBaseUnits MeasureDialogBaseUnits(const QFont& font);

// Horizontal values times x / 4, vertical values times y / 8, each rounded to the nearest pixel.
QRect DialogUnitsToPixels(const DialogUnitRect& units, DialogBaseUnits base);
