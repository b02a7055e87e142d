// The document's title, file, reading, writing and Save command.
#include "platform/shell/document.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

#include "platform/shell/archive.h"
#include "platform/shell/command_ids.h"
#include "platform/shell/frame_wnd.h"
#include "platform/shell/user_prompts.h"
#include "platform/shell/view.h"
#include "platform/shell/win_app.h"

IMPLEMENT_DYNAMIC(CDocument, CObject)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
ON_COMMAND(ID_FILE_SAVE, &CDocument::OnFileSave)
END_MESSAGE_MAP()

namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

std::string FileOf(const std::string& path) {
    return QFileInfo(FromUtf8(path)).fileName().toStdString();
}

}  // namespace

CDocument::~CDocument() {
    for (CView* view : m_viewList) view->m_pDocument = nullptr;
}

void CDocument::SetTitle(const std::string& title) {
    m_strTitle = title;
    for (CView* view : m_viewList) {
        if (CFrameWnd* frame = view->GetParentFrame()) frame->OnUpdateFrameTitle(TRUE);
    }
}

void CDocument::SetPathName(const std::string& path, BOOL bAddToMRU) {
    m_strPathName = QFileInfo(FromUtf8(path)).absoluteFilePath().toStdString();
    SetTitle(FileOf(m_strPathName));
    if (bAddToMRU) {
        if (CWinApp* app = AfxGetApp()) app->AddToRecentFileList(m_strPathName);
    }
}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.clear();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const char* lpszPathName) {
    const QString path = QString::fromUtf8(lpszPathName);
    QFile file(path);
    if (QFileInfo(path).isDir()) {
        ReportFailure("Cannot open \"" + std::string(lpszPathName) + "\": it is a folder.");
        return FALSE;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        ReportFailure("Cannot open \"" + std::string(lpszPathName) +
                      "\": " + file.errorString().toStdString() + ".");
        return FALSE;
    }
    DeleteContents();
    CArchive archive(&file, CArchive::load);
    Serialize(archive);
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(const char* lpszPathName) {
    QSaveFile file(QString::fromUtf8(lpszPathName));
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        CArchive archive(&file, CArchive::store);
        Serialize(archive);
        written = file.commit();
    }
    if (!written) {
        ReportFailure("Cannot save \"" + std::string(lpszPathName) +
                      "\": " + file.errorString().toStdString() + ". Nothing was changed.");
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::SaveModified() {
    if (!IsModified()) return TRUE;
    // The framework knows no "discard changes" question yet; a modified document stays open
    // until it is saved.
    return DoSave(m_strPathName.c_str());
}

void CDocument::Serialize(CArchive&) {}

BOOL CDocument::DoSave(const char* lpszPathName, BOOL bReplace) {
    std::string name = (lpszPathName && *lpszPathName) ? std::string(lpszPathName) : m_strTitle;
    if (!PromptForFileName(name, "Save As", FALSE)) return FALSE;
    if (!OnSaveDocument(name.c_str())) return FALSE;
    if (bReplace) SetPathName(name);
    return TRUE;
}

void CDocument::AddView(CView* pView) {
    m_viewList.push_back(pView);
    pView->m_pDocument = this;
}

void CDocument::RemoveView(CView* pView) {
    m_viewList.erase(std::remove(m_viewList.begin(), m_viewList.end(), pView), m_viewList.end());
    pView->m_pDocument = nullptr;
}

void CDocument::OnFileSave() {
    // Every save asks for the file, so that Ctrl+S never overwrites a file that was only
    // opened for viewing without a question.
    DoSave(m_strPathName.c_str());
}
