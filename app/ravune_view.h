// CRavuneView — the view: the main window's client area, which shows only its background.
#pragma once

#include "platform/shell/frame_wnd.h"

class CRavuneView : public CView {
    DECLARE_DYNCREATE(CRavuneView)

public:
    CRavuneView();
    ~CRavuneView() override;

    // The framework's creation parameters, unchanged.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Draws nothing.
    void OnDraw(CDC* pDC) override;

protected:
    DECLARE_MESSAGE_MAP()
};
