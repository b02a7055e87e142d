// The file dialog, the replace question and failure reports.
#include "platform/shell/user_prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <cstdio>

#include "platform/dialog/message_box.h"
#include "platform/shell/frame_wnd.h"
#include "platform/shell/win_app.h"

namespace {

// Gives nullptr while there is no main window; the dialogs then open without a parent.
QWidget* MainWindowWidget() {
    CFrameWnd* frame = AfxGetMainWnd();
    return frame ? frame->GetMainWindowWidget() : nullptr;
}

bool ConfirmReplace(const QString& path) {
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(),
                    QStringLiteral("\"%1\" already exists.\nDo you want to replace it?").arg(path),
                    QMessageBox::Yes | QMessageBox::No, MainWindowWidget());
    box.setDefaultButton(QMessageBox::No);
    // Anything but an explicit Yes, such as closing the box, counts as a refusal.
    return box.exec() == QMessageBox::Yes;
}

}  // namespace

BOOL PromptForFileName(std::string& fileName, const char* title, BOOL bOpenFileDialog) {
    // Qt's own dialog rather than the desktop's, so that it looks and behaves the same
    // everywhere (and can be driven in tests).
    QFileDialog dialog(MainWindowWidget(), QString::fromUtf8(title));
    // The dialog's own overwrite question is turned off because ConfirmReplace asks it; otherwise
    // the user would be asked twice.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(bOpenFileDialog ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!fileName.empty()) dialog.selectFile(QString::fromStdString(fileName));
    while (true) {
        // Cancelling returns before fileName is assigned, so the caller's name stays as it was.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return FALSE;
        const QString chosen = dialog.selectedFiles().constFirst();
        // After a "No" the same dialog object runs again, so the user can choose another name from
        // where they left off. The question is put only when saving, and only if the file exists.
        if (!bOpenFileDialog && QFileInfo::exists(chosen) && !ConfirmReplace(chosen)) continue;
        fileName = chosen.toStdString();
        return TRUE;
    }
}

void ReportFailure(const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), text.c_str());
    // The line is flushed before the message box, which waits for the user, so that a terminal
    // shows it at once.
    std::fflush(stderr);
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}
