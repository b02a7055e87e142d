// Renders the calculator dialog into PNG files, for the documentation:
//     calc_dialog_screenshot <folder>
// writes <folder>/calculator-dialog.png, the dialog after a run with every operation ticked,
// <folder>/calculator-tooltip.png, the dialog in radix 16 with the tooltip of A showing,
// <folder>/calculator-letters.png, radix 16 written with letters, and
// <folder>/calculator-values-exact.png, radix 60 in digit values with exact results.
// It renders off-screen (unless QT_QPA_PLATFORM names another platform), so the pictures are
// the same on every machine and no window opens. Not a test; run it by hand after a change to
// the dialog's look.
#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>
#include <cstdio>

#include "calc_dialog_driver.h"
#include "message_box_answerer.h"

namespace {

constexpr const char* kResultTicks[] = {kSelectSum, kSelectDifference, kSelectProduct,
                                        kSelectQuotient};

// No focus frame or caret in the picture.
void FocusClose(QDialog& dlg) {
    dlg.setFocus();
    Control(dlg, kClose)->setFocus();
}

// The visible tooltip window, which is a top-level window of its own.
QWidget* ShownToolTip() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible()) return widget;
    }
    return nullptr;
}

// The dialog with the tooltip drawn over it where the toolkit placed it; the picture grows to
// hold a tooltip that reaches past the dialog's edge.
QImage DialogWithToolTip(QWidget* dialog, QWidget* tip) {
    const QRect dialogArea(QPoint(0, 0), dialog->size());
    const QRect tipArea(tip->pos() - dialog->pos(), tip->size());
    const QRect area = dialogArea.united(tipArea);
    QImage image(area.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawPixmap(dialogArea.topLeft() - area.topLeft(), dialog->grab());
    painter.drawPixmap(tipArea.topLeft() - area.topLeft(), tip->grab());
    return image;
}

bool Report(bool saved, const QString& path) {
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

bool SaveDialogAfterARun(const QString& path) {
    bool saved = false;
    ravune::CalculatorDialog dlg;
    RunModal(dlg, [&] {
        TypeInto(dlg, kA, QStringLiteral("355"));
        TypeInto(dlg, kB, QStringLiteral("113"));
        for (const char* id : kResultTicks) Click(dlg, id);
        Click(dlg, kCalculate);
        FocusClose(dlg);
        saved = dlg.grab().save(path, "PNG");
    });
    return Report(saved, path);
}

// 0xFF + 0x1A and 0xFF * 0x1A, typed as the table writes them, with the mouse resting on A.
bool SaveOperandToolTip(const QString& path) {
    bool saved = false;
    ravune::CalculatorDialog dlg;
    RunModal(dlg, [&] {
        TypeInto(dlg, kRadix, QStringLiteral("16"));
        TypeInto(dlg, kA, QStringLiteral("??"));
        TypeInto(dlg, kB, QStringLiteral("1:"));
        Click(dlg, kSelectSum);
        Click(dlg, kSelectProduct);
        Click(dlg, kCalculate);
        FocusClose(dlg);

        QLineEdit* a = EditOf(dlg, kA);
        const QPoint at(a->width() / 4, a->height() / 2);
        QHelpEvent hover(QEvent::ToolTip, at, a->mapToGlobal(at));
        QApplication::sendEvent(a, &hover);
        QWidget* tip = ShownToolTip();
        if (tip == nullptr) return;
        saved = DialogWithToolTip(&dlg, tip).save(path, "PNG");
        QToolTip::hideText();
    });
    return Report(saved, path);
}

// A run with the alphabet and exact mode chosen; the combo box is set as a person picks an item.
bool SaveRunInAlphabet(const QString& path, const QString& radix, const QString& alphabet,
                       bool exact, const QString& a, const QString& b) {
    bool saved = false;
    ravune::CalculatorDialog dlg;
    RunModal(dlg, [&] {
        SetChoices(dlg, radix, alphabet, QString(), exact);
        TypeInto(dlg, kA, a);
        TypeInto(dlg, kB, b);
        for (const char* id : kResultTicks) Click(dlg, id);
        Click(dlg, kCalculate);
        FocusClose(dlg);
        saved = dlg.grab().save(path, "PNG");
    });
    return Report(saved, path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ravune"));
    MessageBoxAnswerer answerer;  // a box would mean a run went wrong; it must not hang us

    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool ok = SaveDialogAfterARun(folder.filePath(QStringLiteral("calculator-dialog.png")));
    ok = SaveOperandToolTip(folder.filePath(QStringLiteral("calculator-tooltip.png"))) && ok;
    ok = SaveRunInAlphabet(folder.filePath(QStringLiteral("calculator-letters.png")), "16",
                           "letters", false, "FF.8", "1A") &&
         ok;
    ok = SaveRunInAlphabet(folder.filePath(QStringLiteral("calculator-values-exact.png")), "60",
                           "digit values", true, "1:23:45.30", "7") &&
         ok;
    if (!answerer.Take().isEmpty()) {
        std::fputs("a message box opened during a run\n", stderr);
        return 1;
    }
    return ok ? 0 : 1;
}
