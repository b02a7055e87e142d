// The view's widget and its painting.
#include "platform/shell/view.h"

#include <QWidget>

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
        CDC dc;
        view_.OnDraw(&dc);
    }

private:
    CView& view_;
};

}  // namespace

CView::~CView() { delete widget_.data(); }

BOOL CView::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CView::Create(QWidget* parent, CDocument* pDocument) {
    CREATESTRUCT cs;
    if (!PreCreateWindow(cs)) return FALSE;
    m_pDocument = pDocument;
    widget_ = new ViewWidget(*this, parent);
    widget_->setObjectName(QStringLiteral("view"));
    AttachWidget(widget_, {});
    return TRUE;
}
