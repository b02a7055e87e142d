// The document's title, file, reading and writing, and its Save command.
#include "platform/shell/document.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/shell/command_ids.h"
#include "platform/shell/frame_wnd.h"
#include "platform/shell/user_prompts.h"
#include "platform/shell/win_app.h"

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
ON_COMMAND(ID_FILE_SAVE, &CDocument::OnFileSave)
END_MESSAGE_MAP()

void CDocument::SetTitle(const std::string& title) {
    m_strTitle = title;
    if (m_pFrame) m_pFrame->OnUpdateFrameTitle();
}

void CDocument::SetPathName(const std::string& path) {
    const QFileInfo file(QString::fromStdString(path));
    m_strPathName = file.absoluteFilePath().toStdString();
    SetTitle(file.fileName().toStdString());
    if (CWinApp* app = AfxGetApp()) app->AddToRecentFileList(m_strPathName);
}

BOOL CDocument::OnNewDocument() {
    m_strPathName.clear();
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const char* lpszPathName) {
    QFile file(QString::fromUtf8(lpszPathName));
    const std::string cannotOpen = "Cannot open \"" + std::string(lpszPathName) + "\": ";
    if (QFileInfo(file).isDir()) {
        ReportFailure(cannotOpen + "it is a folder.");
        return FALSE;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        ReportFailure(cannotOpen + file.errorString().toStdString() + ".");
        return FALSE;
    }
    CArchive archive(CArchive::load);
    Serialize(archive);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(const char* lpszPathName) {
    QSaveFile file(QString::fromUtf8(lpszPathName));
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        CArchive archive(CArchive::store);
        Serialize(archive);
        written = file.commit();
    }
    if (!written) {
        ReportFailure("Cannot save \"" + std::string(lpszPathName) +
                      "\": " + file.errorString().toStdString() + ". Nothing was changed.");
        return FALSE;
    }
    return TRUE;
}

void CDocument::Serialize(CArchive&) {}

void CDocument::OnFileSave() {
    // Every save asks for the file, so that Ctrl+S never overwrites a file that was only
    // opened for viewing without a question.
    std::string name = m_strPathName.empty() ? m_strTitle : m_strPathName;
    if (PromptForFileName(name, "Save As", FALSE) && OnSaveDocument(name.c_str()))
        SetPathName(name);
}
