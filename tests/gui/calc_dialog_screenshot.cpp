// Renders the calculator dialog after a run with every operation ticked into a PNG file:
//     calc_dialog_screenshot docs/calculator-dialog.png
// It renders off-screen (unless QT_QPA_PLATFORM names another platform), so the picture is the
// same on every machine and no window opens.
#include <QApplication>
#include <QPixmap>
#include <cstdio>

#include "calc_dialog_driver.h"
#include "message_box_answerer.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ravune"));
    MessageBoxAnswerer answerer;  // a box would mean the run went wrong; it must not hang us

    bool saved = false;
    CCalcDlg dlg(nullptr);
    SetOpeningValues(dlg);
    RunModal(dlg, [&] {
        TypeInto(dlg, IDC_A, QStringLiteral("355"));
        TypeInto(dlg, IDC_B, QStringLiteral("113"));
        for (int id :
             {IDC_SELECT_SUM, IDC_SELECT_DIFFERENCE, IDC_SELECT_PRODUCT, IDC_SELECT_QUOTIENT}) {
            Click(dlg, id);
        }
        Click(dlg, IDC_CALCULATE);
        dlg.GetSafeWidget()->setFocus();  // no focus frame or caret in the picture
        dlg.GetDlgItem(IDOK)->setFocus();
        saved = dlg.GetSafeWidget()->grab().save(QString::fromLocal8Bit(argv[1]), "PNG");
    });
    if (!answerer.Take().isEmpty()) {
        std::fputs("a message box opened during the run\n", stderr);
        return 1;
    }
    if (!saved) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
