// Making documents, frames and views from a template.
#include "platform/shell/doc_template.h"

#include <cassert>

#include "platform/shell/document.h"
#include "platform/shell/frame_wnd.h"
#include "platform/shell/resource_loading.h"
#include "platform/shell/view.h"
#include "platform/shell/win_app.h"

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                           const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource),
      m_pDocClass(pDocClass),
      m_pFrameClass(pFrameClass),
      m_pViewClass(pViewClass) {
    assert(pDocClass->IsDerivedFrom(RUNTIME_CLASS(CDocument)));
    assert(pFrameClass->IsDerivedFrom(RUNTIME_CLASS(CFrameWnd)));
    assert(pViewClass->IsDerivedFrom(RUNTIME_CLASS(CView)));
}

CDocTemplate::~CDocTemplate() = default;

BOOL CDocTemplate::GetDocString(std::string& text, DocStringIndex index) const {
    text = DocumentStringField(FindStringResource(AfxGetResourceHandle(), m_nIDResource), index);
    return text.empty() ? FALSE : TRUE;
}

void CDocTemplate::SetDefaultTitle(CDocument* pDocument) {
    std::string title;
    if (!GetDocString(title, docName)) title = "Untitled";
    pDocument->SetTitle(title);
}

CDocument* CDocTemplate::CreateNewDocument() {
    CObject* object = m_pDocClass->CreateObject();
    auto* document = dynamic_cast<CDocument*>(object);
    assert(document && "the document class is not creatable");
    if (document == nullptr) {
        delete object;
        return nullptr;
    }
    document->m_pDocTemplate = this;
    return document;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDocument) {
    CObject* object = m_pFrameClass->CreateObject();
    auto* frame = dynamic_cast<CFrameWnd*>(object);
    assert(frame && "the frame class is not creatable");
    if (frame == nullptr) {
        delete object;
        return nullptr;
    }
    CCreateContext context;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pCurrentDoc = pDocument;
    context.m_pNewDocTemplate = this;
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, &context)) {
        delete frame;
        return nullptr;
    }
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDocument, BOOL) {
    for (CView* view : pDocument->GetViews()) view->OnInitialUpdate();
    pFrame->OnUpdateFrameTitle(TRUE);
}

CSingleDocTemplate::~CSingleDocTemplate() {
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == m_pFrame.get())
        app->m_pMainWnd = nullptr;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible) {
    if (m_pOnlyDoc && !m_pOnlyDoc->SaveModified()) return nullptr;

    const bool documentCreated = !m_pOnlyDoc;
    if (documentCreated) {
        m_pOnlyDoc.reset(CreateNewDocument());
        if (!m_pOnlyDoc) return nullptr;
    }
    CDocument* document = m_pOnlyDoc.get();

    const bool frameCreated = !m_pFrame;
    if (frameCreated) {
        m_pFrame.reset(CreateNewFrame(document));
        if (!m_pFrame) {
            m_pOnlyDoc.reset();
            return nullptr;
        }
    }
    // Undoes what this call made, so that a failure leaves things as they were.
    const auto undo = [&] {
        if (frameCreated) m_pFrame.reset();
        if (documentCreated) m_pOnlyDoc.reset();
    };

    if (lpszPathName == nullptr) {
        if (!document->OnNewDocument()) {
            undo();
            return nullptr;
        }
        SetDefaultTitle(document);
    } else {
        if (!document->OnOpenDocument(lpszPathName)) {
            undo();
            return nullptr;
        }
        document->SetPathName(lpszPathName);
    }

    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == nullptr) app->m_pMainWnd = m_pFrame.get();
    InitialUpdateFrame(m_pFrame.get(), document, bMakeVisible);
    return document;
}
