// CDocument, what the main window shows, with its title, file and Save command;
// CSingleDocTemplate, which makes the program's one document with its frame and view; and the
// file dialog and failure report they share.
#pragma once

#include <memory>
#include <string>

#include "platform/dialog/message_map.h"
#include "platform/shell/runtime_class.h"

class CFrameWnd;

// The stream Serialize reads or writes; the documents here have no contents for it.
class CArchive {};

class CDocument : public CCmdTarget, public CObject {
public:
    const std::string& GetTitle() const { return m_strTitle; }
    // Shows the title in the caption of the document's frame too.
    void SetTitle(const std::string& title);
    const std::string& GetPathName() const { return m_strPathName; }
    // Takes path, made absolute, as the file and its file name as the title, and enters it at
    // the top of the recent-file list.
    void SetPathName(const std::string& path);

    virtual BOOL OnNewDocument();
    // Reads the file through Serialize. When it cannot be opened, tells the user why, changes
    // nothing and returns FALSE.
    virtual BOOL OnOpenDocument(const char* lpszPathName);
    // Writes through Serialize into a temporary file renamed over the old one. When that fails,
    // tells the user, leaves the old file as it was and returns FALSE.
    virtual BOOL OnSaveDocument(const char* lpszPathName);
    virtual void Serialize(CArchive& ar);

    // ID_FILE_SAVE: asks for the file name, saves there and takes it as the file.
    void OnFileSave();

protected:
    DECLARE_MESSAGE_MAP()

private:
    friend class CSingleDocTemplate;

    std::string m_strTitle;
    std::string m_strPathName;
    CFrameWnd* m_pFrame = nullptr;
};

class CSingleDocTemplate {
public:
    // The classes derive from CDocument, CFrameWnd and CView; nIDResource names the frame's
    // resources and the document string.
    CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                       const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass);
    ~CSingleDocTemplate();

    // Makes the document with its frame and view on the first call and reuses them later: a
    // new document titled by the document string's name field (or "Untitled") without a path,
    // otherwise the document read from that file. nullptr, with things as they were, when that
    // failed.
    CDocument* OpenDocumentFile(const char* lpszPathName);

private:
    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    std::unique_ptr<CDocument> m_pOnlyDoc;
    std::unique_ptr<CFrameWnd> m_pFrame;  // declared last: destroyed before the document
};

// The file dialog, modal over the main window, for opening an existing file or for saving
// (replacing a file only after a question whose default answer is "No"; "No" asks again).
// fileName holds the preselected name and receives the chosen one. FALSE when cancelled.
BOOL PromptForFileName(std::string& fileName, const char* title, BOOL bOpenFileDialog);

// A failure, in a message box and as one line on standard error.
void ReportFailure(const std::string& text);
