// Document templates: which document, frame and view classes make up a document of a kind,
// the resource id they are made from, and (for the single-document kind) the one document
// and frame, which the template owns.
#pragma once

#include <memory>
#include <string>

#include "platform/dialog/message_map.h"
#include "platform/shell/runtime_class.h"

class CDocument;
class CFrameWnd;

class CDocTemplate : public CCmdTarget {
public:
    // The fields of the document string, in order.
    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName,
    };

    // The classes must be creatable (DECLARE_DYNCREATE) and derive from CDocument, CFrameWnd
    // and CView.
    CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                 const CRuntimeClass* pViewClass);
    ~CDocTemplate() override;

    // One field of string nIDResource; FALSE (and an empty text) when it is missing or empty.
    BOOL GetDocString(std::string& text, DocStringIndex index) const;

    // Makes (or reuses) the document with its frame and view: a new, empty document when
    // lpszPathName is null, otherwise the document read from that file. nullptr when that
    // failed; the user was told why, and an existing document is left as it was.
    virtual CDocument* OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible = TRUE) = 0;

    // Titles a new document: the document-name field, or "Untitled" when it is empty.
    virtual void SetDefaultTitle(CDocument* pDocument);

protected:
    // A new document of the template's class, joined to the template.
    CDocument* CreateNewDocument();
    // A new frame around a new view of pDocument, made from nIDResource; nullptr on failure.
    CFrameWnd* CreateNewFrame(CDocument* pDocument);
    // Tells the views and the frame that the document is ready; the caption follows it.
    void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDocument, BOOL bMakeVisible);

    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
};

// One document at a time: New and Open reuse the one document object and its frame.
class CSingleDocTemplate : public CDocTemplate {
public:
    using CDocTemplate::CDocTemplate;
    ~CSingleDocTemplate() override;

    CDocument* OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible = TRUE) override;

    CDocument* GetOnlyDocument() const { return m_pOnlyDoc.get(); }
    CFrameWnd* GetFrame() const { return m_pFrame.get(); }

private:
    std::unique_ptr<CDocument> m_pOnlyDoc;
    std::unique_ptr<CFrameWnd> m_pFrame;  // declared last: destroyed before the document
};
