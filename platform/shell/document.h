// CDocument: the data a document template's frame and view show, its title, its file and
// its place in the recent-file list; Save (ID_FILE_SAVE) is its own command.
#pragma once

#include <string>
#include <vector>

#include "platform/dialog/message_map.h"
#include "platform/shell/runtime_class.h"

class CArchive;
class CDocTemplate;
class CView;

class CDocument : public CCmdTarget, public CObject {
    DECLARE_DYNAMIC(CDocument)

public:
    CDocument() = default;
    ~CDocument() override;

    const std::string& GetTitle() const { return m_strTitle; }
    // Sets the title and shows it in the captions of the document's frames.
    virtual void SetTitle(const std::string& title);
    const std::string& GetPathName() const { return m_strPathName; }
    // Takes path (made absolute) as the document's file, its file name as the title and, with
    // bAddToMRU, enters it at the top of the application's recent-file list.
    virtual void SetPathName(const std::string& path, BOOL bAddToMRU = TRUE);

    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    BOOL IsModified() const { return m_bModified; }
    void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    // Empties the document for a new one: DeleteContents, no file, not modified. TRUE.
    virtual BOOL OnNewDocument();
    // Reads the file at path through Serialize; the file is only read. When it cannot be
    // opened, tells the user (naming the file and the reason), changes nothing, returns FALSE.
    virtual BOOL OnOpenDocument(const char* lpszPathName);
    // Writes the document to path through Serialize, into a temporary file renamed over the
    // old one. When that fails, tells the user, leaves the old file as it was, returns FALSE.
    virtual BOOL OnSaveDocument(const char* lpszPathName);
    // Asks the user about unsaved changes before the document is closed or replaced; TRUE when
    // it may go (always, for a document that was never modified).
    virtual BOOL SaveModified();
    virtual void DeleteContents() {}
    virtual void Serialize(CArchive& ar);

    // Asks for a file name (the current one preselected), with a question before an existing
    // file is replaced, then saves there and takes it as the document's file. FALSE when the
    // user gave up or the file could not be written.
    BOOL DoSave(const char* lpszPathName, BOOL bReplace = TRUE);

    const std::vector<CView*>& GetViews() const { return m_viewList; }
    void AddView(CView* pView);
    void RemoveView(CView* pView);

    // The command handler of ID_FILE_SAVE.
    void OnFileSave();

protected:
    std::string m_strTitle;
    std::string m_strPathName;
    BOOL m_bModified = FALSE;
    CDocTemplate* m_pDocTemplate = nullptr;
    std::vector<CView*> m_viewList;

    friend class CDocTemplate;

    DECLARE_MESSAGE_MAP()
};
