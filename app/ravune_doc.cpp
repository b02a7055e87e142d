// The document.
#include "app/ravune_doc.h"

// Lets the document template create the document at run time; a new document succeeds exactly when
// CDocument's own step does.
IMPLEMENT_DYNCREATE(CRavuneDoc, CDocument)

BEGIN_MESSAGE_MAP(CRavuneDoc, CDocument)
END_MESSAGE_MAP()

CRavuneDoc::CRavuneDoc() = default;

CRavuneDoc::~CRavuneDoc() = default;

BOOL CRavuneDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument()) return FALSE;
    return TRUE;
}

void CRavuneDoc::Serialize(CArchive&) {}
