// Turns a dialog template into widgets, and dialog units into pixels.
#include "platform/dialog/dialog_builder.h"

#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

namespace {

// value * numerator / denominator to the nearest integer; denominator is 4 or 8, so the
// quotient is exact in a double.
int ScaleRounded(int value, int numerator, int denominator) {
    return static_cast<int>(std::lround(double(value) * numerator / denominator));
}

QString Utf8(const char* text) { return QString::fromUtf8(text ? text : ""); }

QLabel* MakeLabel(const DialogItem& item, QWidget* parent) {
    // Labels show their text as it stands; a mnemonic '&' in one would show as it is, so a
    // template must say so (kItemNoPrefix) before it puts one there.
    assert(((item.style & kItemNoPrefix) || !std::strchr(item.text ? item.text : "", '&')) &&
           "mnemonics in labels are not supported");
    auto* label = new QLabel(Utf8(item.text), parent);
    label->setTextFormat(Qt::PlainText);
    const Qt::Alignment horizontal =
        item.kind == DialogItemKind::CenteredText ? Qt::AlignHCenter : Qt::AlignLeft;
    label->setAlignment(horizontal | Qt::AlignTop);
    // A label usually stands over a frame line or another control's background: it paints
    // its own, which is how a status text can serve as a group box's caption.
    label->setAutoFillBackground(true);
    return label;
}

QLineEdit* MakeEdit(const DialogItem& item, QWidget* parent) {
    assert((item.style & kItemAutoHScroll) && "edits that stop at their width are not supported");
    auto* edit = new QLineEdit(Utf8(item.text), parent);
    edit->setFrame((item.style & kItemBorder) != 0);
    if (item.style & kItemReadOnly) {
        edit->setReadOnly(true);
        // Read-only edits show the dialog's own background, so they read as output.
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        edit->setPalette(palette);
    }
    return edit;
}

QWidget* MakeIcon(const DialogItem& item, QWidget* parent, QSize size) {
    auto* label = new QLabel(parent);
    label->setPixmap(QIcon(Utf8(item.text)).pixmap(size));
    return label;
}

QWidget* MakeWidget(const DialogItem& item, QWidget* parent, QSize size) {
    switch (item.kind) {
        case DialogItemKind::DefPushButton: {
            auto* button = new QPushButton(Utf8(item.text), parent);
            button->setDefault(true);
            return button;
        }
        case DialogItemKind::PushButton:
            return new QPushButton(Utf8(item.text), parent);
        case DialogItemKind::LeftText:
        case DialogItemKind::CenteredText:
            return MakeLabel(item, parent);
        case DialogItemKind::Edit:
            return MakeEdit(item, parent);
        case DialogItemKind::GroupBox:
            return new QGroupBox(Utf8(item.text), parent);
        case DialogItemKind::AutoCheckBox:
            return new QCheckBox(Utf8(item.text), parent);
        case DialogItemKind::Icon:
            return MakeIcon(item, parent, size);
    }
    assert(false && "unknown dialog item kind");
    return nullptr;
}

// Template sizes fit the font the template was drawn for. Another font of the same average
// width can still run a little wider on a given text (lower-case letters, mostly), so a label
// grows to its text rather than cutting it: a left-aligned one to the right, a centred one
// evenly to both sides. Nothing else moves.
QRect FitLabelToText(QRect box, const QLabel& label) {
    const int needed = label.sizeHint().width();
    if (needed <= box.width()) return box;
    const int growth = needed - box.width();
    if (label.alignment() & Qt::AlignHCenter) box.moveLeft(box.left() - growth / 2);
    box.setWidth(needed);
    return box;
}

Qt::WindowFlags FrameFlags(unsigned frame) {
    if (!(frame & kDialogCaption)) return Qt::Dialog | Qt::FramelessWindowHint;
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (frame & kDialogSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

}  // namespace

std::vector<DialogControl> BuildDialogControls(QDialog& window,
                                               const DialogTemplate& dialogTemplate) {
    assert(
        (!(dialogTemplate.frame & kDialogSystemMenu) || (dialogTemplate.frame & kDialogCaption)) &&
        "a system menu needs a caption");
    window.setWindowFlags(FrameFlags(dialogTemplate.frame));
    if (dialogTemplate.frame & kDialogCaption) window.setWindowTitle(Utf8(dialogTemplate.caption));

    QFont font(Utf8(dialogTemplate.fontName));
    font.setPointSize(dialogTemplate.fontPointSize);
    window.setFont(font);
    const DialogBaseUnits base = MeasureDialogBaseUnits(font);
    window.setFixedSize(
        DialogUnitsToPixels({0, 0, dialogTemplate.width, dialogTemplate.height}, base).size());

    std::vector<DialogControl> controls;
    controls.reserve(dialogTemplate.itemCount);
    QWidget* previousTabStop = nullptr;
    for (std::size_t i = 0; i < dialogTemplate.itemCount; ++i) {
        const DialogItem& item = dialogTemplate.items[i];
        QRect box = DialogUnitsToPixels(item.rect, base);
        QWidget* widget = MakeWidget(item, &window, box.size());
        if (auto* label = qobject_cast<QLabel*>(widget);
            label && item.kind != DialogItemKind::Icon) {
            box = FitLabelToText(box, *label);
        }
        widget->setGeometry(box);

        const bool tabStop = (item.style & kItemTabStop) != 0;
        if (tabStop) {
            widget->setFocusPolicy(Qt::StrongFocus);
            if (previousTabStop) QWidget::setTabOrder(previousTabStop, widget);
            previousTabStop = widget;
        } else if (widget->focusPolicy() != Qt::NoFocus) {
            widget->setFocusPolicy(Qt::ClickFocus);  // reachable by mouse, skipped by Tab
        }
        controls.push_back({item.id, widget, tabStop});
    }
    return controls;
}

DialogBaseUnits MeasureDialogBaseUnits(const QFont& font) {
    // The width is measured over all 52 letters rather than taken from the font's own average,
    // which for proportional fonts leans on a few glyphs and makes layouts drift.
    static const QString kLetters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const QFontMetrics metrics(font);
    const int letters = static_cast<int>(kLetters.size());
    return {(metrics.horizontalAdvance(kLetters) + letters / 2) / letters, metrics.height()};
}

QRect DialogUnitsToPixels(const DialogUnitRect& units, DialogBaseUnits base) {
    return QRect(ScaleRounded(units.x, base.x, 4), ScaleRounded(units.y, base.y, 8),
                 ScaleRounded(units.width, base.x, 4), ScaleRounded(units.height, base.y, 8));
}
