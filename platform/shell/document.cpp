// The document's title, file, reading and writing, its Save command, the template that makes
// it, and the file dialog and failure reports.
#include "platform/shell/document.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QSaveFile>
#include <cassert>
#include <cstdio>

#include "platform/dialog/message_box.h"
#include "platform/shell/command_ids.h"
#include "platform/shell/frame_wnd.h"
#include "platform/shell/win_app.h"

namespace {

// A new object of runtimeClass as a T; the class must derive from T.
template <typename T>
std::unique_ptr<T> Create(const CRuntimeClass* runtimeClass) {
    std::unique_ptr<T> made(dynamic_cast<T*>(runtimeClass->CreateObject()));
    assert(made && "the run-time class has the wrong base");
    return made;
}

// Null when there is no main window, which leaves the dialogs without a parent.
QWidget* MainWindowWidget() {
    CFrameWnd* frame = AfxGetMainWnd();
    return frame ? frame->GetMainWindowWidget() : nullptr;
}

bool ConfirmReplace(const QString& path) {
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(),
                    QStringLiteral("\"%1\" already exists.\nDo you want to replace it?").arg(path),
                    QMessageBox::Yes | QMessageBox::No, MainWindowWidget());
    // Pressing Enter straight away keeps the existing file; replacing it takes a deliberate Yes.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
ON_COMMAND(ID_FILE_SAVE, &CDocument::OnFileSave)
END_MESSAGE_MAP()

void CDocument::SetTitle(const std::string& title) {
    m_strTitle = title;
    // The frame pointer must be set by now; OpenDocumentFile links it before it sets a title.
    m_pFrame->OnUpdateFrameTitle();
}

void CDocument::SetPathName(const std::string& path) {
    const QFileInfo file(QString::fromStdString(path));
    // Stored as an absolute path, so that it and the recent-file entry still hold after a change
    // of working directory. In /home/u, "notes/a.txt" becomes "/home/u/notes/a.txt", with the
    // title "a.txt".
    m_strPathName = file.absoluteFilePath().toStdString();
    SetTitle(file.fileName().toStdString());
    AfxGetApp()->AddToRecentFileList(m_strPathName);
}

BOOL CDocument::OnNewDocument() {
    // With no path, the next save proposes the title instead of the earlier document's file.
    m_strPathName.clear();
    return TRUE;
}

// Leaves the path and title alone: the caller sets them after TRUE, so a file that cannot be
// opened does not rename the current document.
BOOL CDocument::OnOpenDocument(const char* lpszPathName) {
    QFile file(QString::fromUtf8(lpszPathName));
    const std::string cannotOpen = "Cannot open \"" + std::string(lpszPathName) + "\": ";
    // Tested before opening, so that a folder gets its own message instead of a general open
    // error.
    if (QFileInfo(file).isDir()) {
        ReportFailure(cannotOpen + "it is a folder.");
        return FALSE;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        ReportFailure(cannotOpen + file.errorString().toStdString() + ".");
        return FALSE;
    }
    CArchive archive;
    Serialize(archive);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(const char* lpszPathName) {
    QSaveFile file(QString::fromUtf8(lpszPathName));
    if (file.open(QIODevice::WriteOnly)) {
        CArchive archive;
        Serialize(archive);
        // The target is replaced only here. A failed open or commit falls through to the one
        // report below, with the old file still in place.
        if (file.commit()) return TRUE;
    }
    ReportFailure("Cannot save \"" + std::string(lpszPathName) +
                  "\": " + file.errorString().toStdString() + ". Nothing was changed.");
    return FALSE;
}

void CDocument::Serialize(CArchive&) {}

void CDocument::OnFileSave() {
    // Every save asks for the file, so that Ctrl+S never overwrites a file that was only
    // opened for viewing without a question.
    std::string name = m_strPathName.empty() ? m_strTitle : m_strPathName;
    // The name goes in as the proposal and comes back as the choice. SetPathName comes last, so a
    // cancelled or failed save changes neither the title, the path nor the recent-file list.
    if (PromptForFileName(name, "Save As", FALSE) && OnSaveDocument(name.c_str()))
        SetPathName(name);
}

// Only stores its arguments; the document and frame are made on the first OpenDocumentFile. The
// run-time classes must stay alive as long as the template.
CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                                       const CRuntimeClass* pFrameClass,
                                       const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource),
      m_pDocClass(pDocClass),
      m_pFrameClass(pFrameClass),
      m_pViewClass(pViewClass) {}

CSingleDocTemplate::~CSingleDocTemplate() {
    // Clears the application's pointer before the frame it names is destroyed, but only if it is
    // this template's frame.
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == m_pFrame.get())
        app->m_pMainWnd = nullptr;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const char* lpszPathName) {
    // True until a first call has succeeded, because a failed first call resets m_pOnlyDoc again.
    const bool created = !m_pOnlyDoc;
    if (created) {
        m_pOnlyDoc = Create<CDocument>(m_pDocClass);
        m_pFrame = Create<CFrameWnd>(m_pFrameClass);
        // Linked before the frame is loaded and the document read, as setting a title goes through
        // this pointer.
        m_pOnlyDoc->m_pFrame = m_pFrame.get();
    }
    // The order of the tests matters: a frame made by this call is loaded first, and if that fails
    // the document is not touched. On a later call created is false, so LoadFrame is skipped and
    // only the document handler runs.
    const bool ready =
        (!created || m_pFrame->LoadFrame(m_nIDResource, m_pViewClass, m_pOnlyDoc.get())) &&
        (lpszPathName ? m_pOnlyDoc->OnOpenDocument(lpszPathName) : m_pOnlyDoc->OnNewDocument());
    if (!ready) {
        // What this call made goes again, so that a failure leaves things as they were.
        if (created) {
            // The frame was given a pointer to the document, so it must go before the document
            // does.
            m_pFrame.reset();
            m_pOnlyDoc.reset();
        }
        return nullptr;
    }
    // Reached only after success, so the recent-file list, which SetPathName adds to, gets no file
    // that failed to open.
    if (lpszPathName) {
        m_pOnlyDoc->SetPathName(lpszPathName);
    } else {
        // The document string's second field, the document's name.
        const QString name =
            QString::fromUtf8(FindStringResource(AfxGetInstanceHandle(), m_nIDResource))
                .section('\n', 1, 1);
        // From "App\nNotes\nText" section() takes "Notes", as it counts fields from 0. A string
        // without a second field gives an empty name and so "Untitled".
        m_pOnlyDoc->SetTitle(name.isEmpty() ? "Untitled" : name.toStdString());
    }
    CWinApp* app = AfxGetApp();
    // The first frame becomes the main window; one already set is kept.
    if (app->m_pMainWnd == nullptr) app->m_pMainWnd = m_pFrame.get();
    return m_pOnlyDoc.get();
}

// fileName is both the proposal and the result, and it is written only just before TRUE is
// returned. After a cancel the caller still has its old text.
BOOL PromptForFileName(std::string& fileName, const char* title, BOOL bOpenFileDialog) {
    // Qt's own dialog rather than the desktop's, so that it looks and behaves the same
    // everywhere (and can be driven in tests).
    QFileDialog dialog(MainWindowWidget(), QString::fromUtf8(title));
    // Qt's own overwrite question is off because ConfirmReplace asks it below; otherwise the user
    // would be asked twice.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Opening accepts only a file that exists, while saving also takes a new name.
    dialog.setFileMode(bOpenFileDialog ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!fileName.empty()) dialog.selectFile(QString::fromStdString(fileName));
    // Answering No to the replacement shows the same dialog again for another choice. The loop
    // ends with a cancel or an accepted name.
    while (true) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return FALSE;
        const QString chosen = dialog.selectedFiles().constFirst();
        if (!bOpenFileDialog && QFileInfo::exists(chosen) && !ConfirmReplace(chosen)) continue;
        fileName = chosen.toStdString();
        return TRUE;
    }
}

void ReportFailure(const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), text.c_str());
    // Flushed before the message box, which waits for the user, so that the text is already out
    // while the box is open.
    std::fflush(stderr);
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}
