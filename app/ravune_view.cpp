// The view.
#include "app/ravune_view.h"

// Lets the document template create the view at run time; creation is left to CView and drawing
// adds nothing.
IMPLEMENT_DYNCREATE(CRavuneView, CView)

BEGIN_MESSAGE_MAP(CRavuneView, CView)
END_MESSAGE_MAP()

CRavuneView::CRavuneView() = default;

CRavuneView::~CRavuneView() = default;

BOOL CRavuneView::PreCreateWindow(CREATESTRUCT& cs) { return CView::PreCreateWindow(cs); }

void CRavuneView::OnDraw(CDC*) {}
