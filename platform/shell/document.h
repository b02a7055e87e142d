// The document: CDocument, what the main window shows, with its title, its file and its Save
// command; CSingleDocTemplate, which makes the program's one document with its frame and view;
// and the questions and reports about the document's file.
#pragma once

#include <memory>
#include <string>

#include "platform/dialog/message_map.h"
#include "platform/shell/runtime_class.h"

class CFrameWnd;

// The stream a document's Serialize reads from or writes to. The documents here have no
// contents, so it carries nothing.
class CArchive {};

class CDocument : public CCmdTarget, public CObject {
public:
    const std::string& GetTitle() const { return m_strTitle; }
    // Sets the title and shows it in the caption of the document's frame.
    void SetTitle(const std::string& title);
    const std::string& GetPathName() const { return m_strPathName; }
    // Takes path (made absolute) as the document's file, its file name as the title, and enters
    // it at the top of the application's recent-file list.
    void SetPathName(const std::string& path);

    // Makes the document a new one, without a file. TRUE.
    virtual BOOL OnNewDocument();
    // Reads the file at path through Serialize; the file is only read. When it cannot be
    // opened, tells the user (naming the file and the reason), changes nothing, returns FALSE.
    virtual BOOL OnOpenDocument(const char* lpszPathName);
    // Writes the document to path through Serialize, into a temporary file renamed over the
    // old one. When that fails, tells the user, leaves the old file as it was, returns FALSE.
    virtual BOOL OnSaveDocument(const char* lpszPathName);
    virtual void Serialize(CArchive& ar);

    // ID_FILE_SAVE: asks for a file name (the document's file or title preselected), with a
    // question before an existing file is replaced, saves there and takes it as the file.
    void OnFileSave();

protected:
    DECLARE_MESSAGE_MAP()

private:
    friend class CSingleDocTemplate;

    std::string m_strTitle;
    std::string m_strPathName;
    CFrameWnd* m_pFrame = nullptr;  // the frame that shows the document, set by the template
};

class CSingleDocTemplate {
public:
    // The classes must be creatable (DECLARE_DYNCREATE) and derive from CDocument, CFrameWnd
    // and CView; nIDResource names the frame's resources and the document string.
    CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                       const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass);
    ~CSingleDocTemplate();

    // Makes the document with its frame and view on the first call, and reuses them on every
    // later one: a new, empty document titled by the document-name field of string nIDResource
    // (or "Untitled") when lpszPathName is null, otherwise the document read from that file.
    // nullptr when that failed; the user was told why, and things are left as they were.
    CDocument* OpenDocumentFile(const char* lpszPathName);

private:
    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    std::unique_ptr<CDocument> m_pOnlyDoc;
    std::unique_ptr<CFrameWnd> m_pFrame;  // declared last: destroyed before the document
};

// Shows the framework's file dialog, modal over the main window: for opening an existing
// file, or for saving (then an existing file is replaced only after the user said yes to a
// question whose default answer is "No"; "No" brings the dialog back). fileName holds the
// preselected name and receives the chosen one. FALSE when the user cancelled.
BOOL PromptForFileName(std::string& fileName, const char* title, BOOL bOpenFileDialog);

// Tells the user that something went wrong, in a message box and as one line on standard
// error (for a program started from a terminal).
void ReportFailure(const std::string& text);
