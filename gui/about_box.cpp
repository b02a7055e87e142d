// The About box, laid out in dialog units.
#include "gui/about_box.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "gui/dialog_units.h"

namespace ravune {
namespace {

// The box's size and its controls' rectangles in dialog units.
constexpr QSize kBoxUnits(207, 132);
constexpr QRect kIconUnits(11, 17, 21, 20);
constexpr QRect kButtonUnits(85, 95, 36, 30);
const struct {
    const char* text;
    QRect units;
} kLabels[] = {
    {"Ravune Version 1.0", {40, 10, 119, 8}},
    {"Long numbers in any radix, 2 to 255", {49, 25, 145, 8}},
    {"File version " RAVUNE_VERSION, {41, 39, 108, 8}},
};

}  // namespace

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("About ravune"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    setFont(font);
    const QSize base = dialogBaseUnits(font);
    setFixedSize(dialogUnitsToPixels(QRect(QPoint(), kBoxUnits), base).size());

    auto* icon = new QLabel(this);
    const QRect iconBox = dialogUnitsToPixels(kIconUnits, base);
    icon->setPixmap(QIcon(QStringLiteral(":/icons/ravune-32.xpm")).pixmap(iconBox.size()));
    icon->setGeometry(iconBox);

    for (const auto& item : kLabels) {
        auto* label = new QLabel(QString::fromUtf8(item.text), this);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setAutoFillBackground(true);
        // Another font of the same average width can run a little wider on a given text: the
        // label grows to the right rather than cut it.
        QRect box = dialogUnitsToPixels(item.units, base);
        box.setWidth(std::max(box.width(), label->sizeHint().width()));
        label->setGeometry(box);
    }

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    ok->setGeometry(dialogUnitsToPixels(kButtonUnits, base));
    ok->setFocus(Qt::OtherFocusReason);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace ravune
