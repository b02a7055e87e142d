// CFrameWnd, the main window made from one resource id (menu, accelerators, icon and title),
// and CView, the window inside it that shows the document.
#pragma once

#include <memory>
#include <string>

#include "platform/dialog/wnd.h"
#include "platform/shell/runtime_class.h"

class CDocument;
class QMainWindow;

inline constexpr UINT WS_OVERLAPPEDWINDOW = 0x00CF0000;
inline constexpr UINT FWS_ADDTOTITLE = 0x00008000;  // the document's title in the caption

inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOW = 5;

struct CREATESTRUCT {
    UINT style = 0;
    std::string lpszName;  // the window's title, UTF-8
};

// The surface OnDraw paints on; no view here draws.
class CDC {};

class CView : public CWnd, public CObject {
public:
    CDocument* GetDocument() const { return m_pDocument; }

    // FALSE stops the creation.
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // Paints over the window background.
    virtual void OnDraw(CDC* pDC) = 0;

    // The view's widget as a child of parent, which owns it. FALSE when PreCreateWindow refused.
    BOOL Create(QWidget* parent, CDocument* pDocument);

private:
    CDocument* m_pDocument = nullptr;
};

class CFrameWnd : public CWnd, public CObject {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // FALSE stops the creation.
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);

    // Creates the hidden window, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, with menu, accelerators
    // and icon nIDResource, the first field of string nIDResource as its title, and a view of
    // pViewClass showing pDocument. FALSE when a PreCreateWindow refused or the menu is missing.
    BOOL LoadFrame(UINT nIDResource, const CRuntimeClass* pViewClass, CDocument* pDocument);

    CDocument* GetActiveDocument() const { return m_pView->GetDocument(); }
    QMainWindow* GetMainWindowWidget() const { return window_.get(); }

    void ShowWindow(int nCmdShow);
    void UpdateWindow();

    // "<document title> - <title>" with FWS_ADDTOTITLE, otherwise the title.
    void OnUpdateFrameTitle();

    // Offers the command to the view, its document, this frame and the application, in that
    // order; TRUE when one of them handled it.
    BOOL RouteCommand(int nID);

    // The close box and ID_APP_EXIT: hides the window; the main window's close ends the loop.
    void OnClose();

private:
    std::string m_strTitle;  // the first field of the document string
    UINT m_dwStyle = 0;
    std::unique_ptr<CView> m_pView;
    std::unique_ptr<QMainWindow> window_;  // declared last: goes first, with the view's widget
};
