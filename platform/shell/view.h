// CView: the window inside a frame that shows a document, painted through OnDraw.
#pragma once

#include <QPointer>

#include "platform/dialog/wnd.h"
#include "platform/shell/runtime_class.h"
#include "platform/shell/window_creation.h"

class CDocument;
class CFrameWnd;
class QPainter;
class QWidget;

// The drawing surface OnDraw paints on.
class CDC {
public:
    explicit CDC(QPainter& painter) : painter_(painter) {}
    QPainter& Painter() const { return painter_; }

private:
    QPainter& painter_;
};

class CView : public CWnd, public CObject {
    DECLARE_DYNAMIC(CView)

public:
    CView() = default;
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    CFrameWnd* GetParentFrame() const { return m_pFrame; }

    // May change the creation parameters; FALSE stops the creation.
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // Paints the view's client area, whose window background is already drawn.
    virtual void OnDraw(CDC* pDC) = 0;
    // Called once the document, frame and view are all made, and after each New or Open.
    virtual void OnInitialUpdate() {}

    // Makes the view's widget in frame's client area, showing doc. FALSE when
    // PreCreateWindow refused.
    BOOL Create(CFrameWnd* frame, CDocument* doc);

protected:
    CDocument* m_pDocument = nullptr;
    CFrameWnd* m_pFrame = nullptr;

    friend class CDocument;

private:
    QPointer<QWidget> widget_;

    DECLARE_MESSAGE_MAP()
};
