// The About box: the program's icon, its name and version, a line about what it does, and OK.
// OK, Enter, Esc and the close box end it.
#pragma once

#include <QDialog>

namespace ravune {

class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);
};

}  // namespace ravune
