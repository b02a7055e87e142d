// The view.
#include "app/ravune_view.h"

#include "app/ravune_doc.h"

IMPLEMENT_DYNCREATE(CRavuneView, CView)

BEGIN_MESSAGE_MAP(CRavuneView, CView)
END_MESSAGE_MAP()

CRavuneView::CRavuneView() = default;

CRavuneView::~CRavuneView() = default;

CRavuneDoc* CRavuneView::GetDocument() const {
    return static_cast<CRavuneDoc*>(CView::GetDocument());
}

BOOL CRavuneView::PreCreateWindow(CREATESTRUCT& cs) { return CView::PreCreateWindow(cs); }

void CRavuneView::OnDraw(CDC*) {}
