// The single-document template: the document, frame and view classes of the program's one kind
// of document, the resource id the frame is made from, and the one document and frame, which
// it owns. New and Open reuse them.
#pragma once

#include <memory>

#include "platform/dialog/framework_types.h"
#include "platform/shell/runtime_class.h"

class CDocument;
class CFrameWnd;

class CSingleDocTemplate {
public:
    // The classes must be creatable (DECLARE_DYNCREATE) and derive from CDocument, CFrameWnd
    // and CView.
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
