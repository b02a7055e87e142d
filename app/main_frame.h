// CMainFrame — the main window: a bare frame with the menu bar and keys of resource 128 and
// no toolbar or status bar.
#pragma once

#include "platform/shell/frame_wnd.h"

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)

public:
    CMainFrame();
    ~CMainFrame() override;

    // The framework's creation parameters, unchanged.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    DECLARE_MESSAGE_MAP()
};
