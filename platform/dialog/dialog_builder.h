// Turns a dialog template into widgets.
#pragma once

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
// order), placed by the dialog units of the template's font, and gives window that font, its
// client size and its frame. Returns the controls in template order. An item style the layer
// does not support fails an assertion.
std::vector<DialogControl> BuildDialogControls(QDialog& window,
                                               const DialogTemplate& dialogTemplate);
