// The view's widget and its painting.
#include "platform/shell/view.h"

#include <QPainter>
#include <QWidget>

#include "platform/shell/document.h"
#include "platform/shell/frame_wnd.h"

IMPLEMENT_DYNAMIC(CView, CObject)

BEGIN_MESSAGE_MAP(CView, CWnd)
END_MESSAGE_MAP()

namespace {

// The client area: the window background, then whatever the view's OnDraw paints.
class ViewWidget : public QWidget {
public:
    ViewWidget(CView& view, QWidget* parent) : QWidget(parent), view_(view) {
        setBackgroundRole(QPalette::Base);
        setAutoFillBackground(true);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        CDC dc(painter);
        view_.OnDraw(&dc);
    }

private:
    CView& view_;
};

}  // namespace

CView::~CView() {
    if (m_pDocument) m_pDocument->RemoveView(this);
    delete widget_.data();
}

BOOL CView::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CView::Create(CFrameWnd* frame, CDocument* doc) {
    CREATESTRUCT cs;
    if (!PreCreateWindow(cs)) return FALSE;
    m_pFrame = frame;
    widget_ = new ViewWidget(*this, frame->GetSafeWidget());
    widget_->setObjectName(QStringLiteral("view"));
    AttachWidget(widget_, {});
    if (doc) doc->AddView(this);
    return TRUE;
}
