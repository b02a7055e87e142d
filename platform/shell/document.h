// CDocument: what a frame and its view show, with its title and its file; Save (ID_FILE_SAVE)
// is its own command. The documents here have no contents, so the file form is empty.
#pragma once

#include <string>

#include "platform/dialog/message_map.h"
#include "platform/shell/runtime_class.h"

class CFrameWnd;

// The stream a document's Serialize reads from (load) or writes to (store). The documents here
// have no contents, so it offers its direction only.
class CArchive {
public:
    enum Mode { load, store };
    explicit CArchive(Mode mode) : mode_(mode) {}
    BOOL IsStoring() const { return mode_ == store ? TRUE : FALSE; }

private:
    Mode mode_;
};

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
    CFrameWnd* m_pFrame = nullptr;  // the frame that shows the document
};
