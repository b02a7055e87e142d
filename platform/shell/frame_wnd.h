// CFrameWnd: a top-level window made from one resource id (menu, accelerators, icon and
// title), holding one view in its client area and routing commands to the view, its
// document, itself and the application.
#pragma once

#include <memory>
#include <string>

#include "platform/dialog/wnd.h"
#include "platform/shell/runtime_class.h"
#include "platform/shell/window_creation.h"

class CDocTemplate;
class CDocument;
class CView;
class QAction;
class QMainWindow;
struct AcceleratorEntry;

// What a frame needs to create its view.
struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
};

class CFrameWnd : public CWnd, public CObject {
    DECLARE_DYNAMIC(CFrameWnd)

public:
    CFrameWnd();
    ~CFrameWnd() override;

    // May change the creation parameters; FALSE stops the creation.
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);

    // Creates the (hidden) window: menu nIDResource as its menu bar, accelerator table
    // nIDResource as its shortcuts, icon nIDResource, the first field of string nIDResource
    // as its title, and the view of pContext. FALSE when PreCreateWindow or the view's
    // creation refused, or the menu is missing.
    virtual BOOL LoadFrame(UINT nIDResource,
                           UINT dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CCreateContext* pContext = nullptr);

    CView* GetActiveView() const { return m_pView.get(); }
    CDocument* GetActiveDocument() const;

    void ShowWindow(int nCmdShow);
    void UpdateWindow();
    BOOL IsWindowVisible() const;
    QMainWindow* GetMainWindowWidget() const;

    // Sets the caption: "<document title> - <title>" with FWS_ADDTOTITLE and an active
    // document (the document's title first), otherwise the title alone.
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);

    // Routes a command to the active view, its document, this frame and the application, in
    // that order; TRUE when one of them handled it. A command that none handles does nothing.
    BOOL RouteCommand(int nID);

    // The close box and ID_APP_EXIT: asks the document whether it may go, then hides the
    // window; closing the application's main window ends its message loop.
    virtual void OnClose();

    // The title the caption ends in: the first field of the document string.
    std::string m_strTitle;

protected:
    UINT m_dwStyle = 0;

private:
    void BuildMenuBar(UINT nIDResource);
    void AddAccelerators(UINT nIDResource);

    std::unique_ptr<CView> m_pView;
    QMainWindow* window_ = nullptr;

    DECLARE_MESSAGE_MAP()
};
