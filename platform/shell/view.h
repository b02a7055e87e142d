// CView: the window inside a frame that shows a document, painted through OnDraw.
#pragma once

#include <QPointer>

#include "platform/dialog/wnd.h"
#include "platform/shell/runtime_class.h"
#include "platform/shell/window_creation.h"

class CDocument;
class QWidget;

// The surface OnDraw paints on. No view here draws, so it offers no drawing calls.
class CDC {};

class CView : public CWnd, public CObject {
public:
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    // May change the creation parameters; FALSE stops the creation.
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // Paints the view's client area, whose window background is already drawn.
    virtual void OnDraw(CDC* pDC) = 0;

    // Makes the view's widget as a child of parent, showing pDocument. FALSE when
    // PreCreateWindow refused.
    BOOL Create(QWidget* parent, CDocument* pDocument);

private:
    CDocument* m_pDocument = nullptr;
    QPointer<QWidget> widget_;
};
