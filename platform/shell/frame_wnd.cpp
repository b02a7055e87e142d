// The frame window: its widget, menu bar, shortcuts, caption, command routing and closing.
#include "platform/shell/frame_wnd.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "platform/shell/document.h"
#include "platform/shell/resource_loading.h"
#include "platform/shell/view.h"
#include "platform/shell/win_app.h"

IMPLEMENT_DYNAMIC(CFrameWnd, CObject)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
END_MESSAGE_MAP()

namespace {

constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 400;

// Hands the close box to the frame, which decides whether and how the window goes.
class FrameWidget : public QMainWindow {
public:
    explicit FrameWidget(CFrameWnd& frame) : frame_(frame) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        frame_.OnClose();
    }

private:
    CFrameWnd& frame_;
};

// Names the action after its command, so that it can be found by its id.
QAction* CommandAction(QAction* action, int command) {
    action->setData(command);
    action->setObjectName(QStringLiteral("command%1").arg(command));
    return action;
}

}  // namespace

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() {
    m_pView.reset();
    delete window_;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CFrameWnd::LoadFrame(UINT nIDResource, UINT dwDefaultStyle, CCreateContext* pContext) {
    const HINSTANCE module = AfxGetResourceHandle();
    if (FindMenuResource(module, nIDResource) == nullptr) return FALSE;
    m_strTitle = DocumentStringField(FindStringResource(module, nIDResource), 0);
    CREATESTRUCT cs;
    cs.style = dwDefaultStyle;
    cs.lpszName = m_strTitle;
    if (!PreCreateWindow(cs)) return FALSE;
    m_dwStyle = cs.style;

    window_ = new FrameWidget(*this);
    window_->setObjectName(QStringLiteral("frame%1").arg(nIDResource));
    window_->setWindowTitle(QString::fromStdString(cs.lpszName));
    window_->resize(cs.cx == CW_USEDEFAULT ? kDefaultWidth : cs.cx,
                    cs.cy == CW_USEDEFAULT ? kDefaultHeight : cs.cy);
    if (cs.x != CW_USEDEFAULT && cs.y != CW_USEDEFAULT) window_->move(cs.x, cs.y);
    const QIcon icon = LoadIconResource(module, nIDResource);
    window_->setWindowIcon(icon);
    AttachWidget(window_, {});
    BuildMenuBar(nIDResource);
    AddAccelerators(nIDResource);

    if (pContext && pContext->m_pNewViewClass) {
        CObject* object = pContext->m_pNewViewClass->CreateObject();
        auto* view = dynamic_cast<CView*>(object);
        if (view == nullptr) {
            delete object;
            return FALSE;
        }
        m_pView.reset(view);
        if (!m_pView->Create(this, pContext->m_pCurrentDoc)) return FALSE;
        window_->setCentralWidget(m_pView->GetSafeWidget());
    }
    return TRUE;
}

void CFrameWnd::BuildMenuBar(UINT nIDResource) {
    const MenuResource* menu = FindMenuResource(AfxGetResourceHandle(), nIDResource);
    QMenuBar* bar = window_->menuBar();
    for (const MenuItemResource& item : menu->bar) {
        const QString text = QString::fromUtf8(item.text ? item.text : "");
        if (item.kind == MenuItemKind::kPopup) {
            QMenu* popup = bar->addMenu(text);
            // A separator that opens a pop-up is part of the menu's look here; keep it.
            popup->setSeparatorsCollapsible(false);
            for (const MenuItemResource& entry : item.popup) {
                if (entry.kind == MenuItemKind::kSeparator) {
                    popup->addSeparator();
                    continue;
                }
                Q_ASSERT_X(entry.kind == MenuItemKind::kCommand, "LoadFrame",
                           "nested pop-ups are not supported");
                QAction* action =
                    CommandAction(popup->addAction(QString::fromUtf8(entry.text)), entry.command);
                const int command = entry.command;
                QObject::connect(action, &QAction::triggered, window_,
                                 [this, command] { RouteCommand(command); });
            }
        } else if (item.kind == MenuItemKind::kCommand) {
            QAction* action = CommandAction(bar->addAction(text), item.command);
            const int command = item.command;
            QObject::connect(action, &QAction::triggered, window_,
                             [this, command] { RouteCommand(command); });
        } else {
            bar->addSeparator();
        }
    }
}

void CFrameWnd::AddAccelerators(UINT nIDResource) {
    const AcceleratorResource* table = FindAcceleratorResource(AfxGetResourceHandle(), nIDResource);
    if (table == nullptr) return;
    for (const AcceleratorEntry& entry : table->entries) {
        auto* action = new QAction(window_);
        action->setObjectName(QStringLiteral("accelerator%1").arg(entry.command));
        action->setData(entry.command);
        action->setShortcut(KeySequenceFor(entry));
        action->setShortcutContext(Qt::WindowShortcut);
        window_->addAction(action);
        const int command = entry.command;
        QObject::connect(action, &QAction::triggered, window_,
                         [this, command] { RouteCommand(command); });
    }
}

CDocument* CFrameWnd::GetActiveDocument() const {
    return m_pView ? m_pView->GetDocument() : nullptr;
}

void CFrameWnd::ShowWindow(int nCmdShow) {
    if (window_ == nullptr) return;
    if (nCmdShow == SW_HIDE)
        window_->hide();
    else
        window_->show();
}

void CFrameWnd::UpdateWindow() {
    if (window_) window_->update();
}

BOOL CFrameWnd::IsWindowVisible() const { return window_ && window_->isVisible() ? TRUE : FALSE; }

QMainWindow* CFrameWnd::GetMainWindowWidget() const { return window_; }

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    if (window_ == nullptr) return;
    std::string caption = m_strTitle;
    const CDocument* document = GetActiveDocument();
    if (bAddToTitle && (m_dwStyle & FWS_ADDTOTITLE) && document)
        caption = document->GetTitle() + " - " + m_strTitle;
    window_->setWindowTitle(QString::fromStdString(caption));
}

BOOL CFrameWnd::RouteCommand(int nID) {
    if (m_pView && m_pView->OnCmdMsg(nID, BN_CLICKED)) return TRUE;
    if (CDocument* document = GetActiveDocument(); document && document->OnCmdMsg(nID, BN_CLICKED))
        return TRUE;
    if (OnCmdMsg(nID, BN_CLICKED)) return TRUE;
    if (CWinApp* app = AfxGetApp(); app && app->OnCmdMsg(nID, BN_CLICKED)) return TRUE;
    return FALSE;
}

void CFrameWnd::OnClose() {
    if (CDocument* document = GetActiveDocument(); document && !document->SaveModified()) return;
    ShowWindow(SW_HIDE);
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this) QCoreApplication::exit(0);
}
