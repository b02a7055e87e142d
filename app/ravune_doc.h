// CRavuneDoc — the document: it holds nothing, and its file form is empty.
#pragma once

#include "platform/shell/document.h"

class CRavuneDoc : public CDocument {
    DECLARE_DYNCREATE(CRavuneDoc)

public:
    CRavuneDoc();
    ~CRavuneDoc() override;

    BOOL OnNewDocument() override;
    // Reads and writes nothing.
    void Serialize(CArchive& ar) override;

protected:
    DECLARE_MESSAGE_MAP()
};
