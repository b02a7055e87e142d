// Making the document, its frame and its view from the template.
#include "platform/shell/doc_template.h"

#include <cassert>

#include "platform/shell/document.h"
#include "platform/shell/frame_wnd.h"
#include "platform/shell/win_app.h"

namespace {

// A new object of runtimeClass as a T; the class must derive from T.
template <typename T>
std::unique_ptr<T> Create(const CRuntimeClass* runtimeClass) {
    // The object is owned as a CObject until the cast has succeeded, so one of the wrong class is
    // destroyed here and the caller gets null.
    std::unique_ptr<CObject> object(runtimeClass->CreateObject());
    T* made = dynamic_cast<T*>(object.get());
    assert(made && "the run-time class has the wrong base");
    if (made) (void)object.release();
    return std::unique_ptr<T>(made);
}

constexpr int kDocNameField = 1;  // the document string's second field

}  // namespace

// Makes no document yet; that waits for the first OpenDocumentFile. The run-time classes are kept
// as pointers and must outlive the template.
CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                                       const CRuntimeClass* pFrameClass,
                                       const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource),
      m_pDocClass(pDocClass),
      m_pFrameClass(pFrameClass),
      m_pViewClass(pViewClass) {}

CSingleDocTemplate::~CSingleDocTemplate() {
    // The frame is destroyed with this template, so the application must not keep pointing to it.
    // A main window from elsewhere is left alone.
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == m_pFrame.get())
        app->m_pMainWnd = nullptr;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const char* lpszPathName) {
    // Remembers whether this call builds the pair, which also decides what a failure further down
    // has to undo.
    const bool created = !m_pOnlyDoc;
    if (created) {
        m_pOnlyDoc = Create<CDocument>(m_pDocClass);
        m_pFrame = Create<CFrameWnd>(m_pFrameClass);
        if (!m_pOnlyDoc || !m_pFrame ||
            !m_pFrame->LoadFrame(m_nIDResource, m_pViewClass, m_pOnlyDoc.get())) {
            // The frame goes first, because it was loaded with a pointer to the document.
            m_pFrame.reset();
            m_pOnlyDoc.reset();
            return nullptr;
        }
        // Needed before any title is set, since CDocument::SetTitle calls the frame through this
        // pointer.
        m_pOnlyDoc->m_pFrame = m_pFrame.get();
    }
    CDocument* document = m_pOnlyDoc.get();
    // Both handlers run on the same document object, new or reused; a null path chooses the new
    // document.
    const bool ready = lpszPathName == nullptr ? document->OnNewDocument()
                                               : document->OnOpenDocument(lpszPathName);
    if (!ready) {
        // What this call made goes again, so that a failure leaves things as they were.
        if (created) {
            m_pFrame.reset();
            m_pOnlyDoc.reset();
        }
        return nullptr;
    }
    // Title and path change only after the handler succeeded, so a failed open on a reused
    // document keeps the old ones.
    if (lpszPathName == nullptr) {
        const std::string name = DocumentStringField(
            FindStringResource(AfxGetInstanceHandle(), m_nIDResource), kDocNameField);
        document->SetTitle(name.empty() ? "Untitled" : name);
    } else {
        document->SetPathName(lpszPathName);
    }
    CWinApp* app = AfxGetApp();
    // Only the first frame is entered, and only when no main window is set; later calls leave it.
    if (app && app->m_pMainWnd == nullptr) app->m_pMainWnd = m_pFrame.get();
    return document;
}
