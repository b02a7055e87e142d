// CFrameWnd: a top-level window made from one resource id (menu, accelerators, icon and
// title), holding one view in its client area and routing commands to the view, its
// document, itself and the application.
#pragma once

#include <memory>
#include <string>

#include "platform/dialog/wnd.h"
#include "platform/shell/runtime_class.h"
#include "platform/shell/window_creation.h"

class CDocument;
class CView;
class QMainWindow;

class CFrameWnd : public CWnd, public CObject {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // May change the creation parameters; FALSE stops the creation.
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);

    // Creates the (hidden) window with the style WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE: menu
    // nIDResource as its menu bar, accelerator table nIDResource as its shortcuts, icon
    // nIDResource, the first field of string nIDResource as its title, and a view of
    // pViewClass showing pDocument. FALSE when PreCreateWindow or the view's creation refused,
    // or the menu is missing.
    BOOL LoadFrame(UINT nIDResource, const CRuntimeClass* pViewClass, CDocument* pDocument);

    CDocument* GetActiveDocument() const;
    QMainWindow* GetMainWindowWidget() const { return window_; }

    void ShowWindow(int nCmdShow);
    void UpdateWindow();

    // Sets the caption: "<document title> - <title>" with FWS_ADDTOTITLE and an active
    // document (the document's title first), otherwise the title alone.
    void OnUpdateFrameTitle();

    // Routes a command to the active view, its document, this frame and the application, in
    // that order; TRUE when one of them handled it. A command that none handles does nothing.
    BOOL RouteCommand(int nID);

    // The close box and ID_APP_EXIT: hides the window; closing the application's main window
    // ends its message loop.
    void OnClose();

private:
    std::string m_strTitle;  // the first field of the document string
    UINT m_dwStyle = 0;
    std::unique_ptr<CView> m_pView;
    QMainWindow* window_ = nullptr;
};
