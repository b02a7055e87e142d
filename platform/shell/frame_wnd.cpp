// The main window's widgets: the frame with its menu bar, shortcuts, caption, command routing
// and closing, and the view in its client area.
#include "platform/shell/frame_wnd.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <cassert>

#include "platform/shell/document.h"
#include "platform/shell/win_app.h"

namespace {

// Builds the main window from one resource id and connects it to the command targets. LoadFrame
// creates the Qt window, then its menu actions and shortcuts, and last the view; command routing
// and captions go through that view, so they need a successful LoadFrame first. A triggered action
// calls RouteCommand with its number, and the close box ends in OnClose. The widgets hold plain
// references back to the frame and the view, which must therefore live as long as the widgets do.
constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 400;

// Hands the close box to the frame, which decides whether and how the window goes.
class FrameWidget : public QMainWindow {
public:
    explicit FrameWidget(CFrameWnd& frame) : frame_(frame) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        // A close event arrives accepted, so without this Qt would go on to close the window
        // itself; OnClose alone is to decide.
        event->ignore();
        frame_.OnClose();
    }

private:
    CFrameWnd& frame_;
};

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

// A missing icon resource gives an empty icon rather than a failure, unlike a missing menu in
// LoadFrame.
QIcon LoadIcon(const IconResource* resource) {
    QIcon icon;
    if (resource == nullptr) return icon;
    for (const IconImage& image : resource->images)
        icon.addFile(QString::fromUtf8(image.path), QSize(image.size, image.size));
    return icon;
}

}  // namespace

BOOL CView::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CView::Create(QWidget* parent, CDocument* pDocument) {
    CREATESTRUCT cs;
    // cs serves only to ask for permission here; what an override writes into it is not used.
    if (!PreCreateWindow(cs)) return FALSE;
    m_pDocument = pDocument;
    auto* widget = new ViewWidget(*this, parent);
    widget->setObjectName(QStringLiteral("view"));
    AttachWidget(widget, {});
    return TRUE;
}

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CFrameWnd::LoadFrame(UINT nIDResource, const CRuntimeClass* pViewClass, CDocument* pDocument) {
    const HINSTANCE module = AfxGetInstanceHandle();
    // Looked up before anything is created, so a missing menu leaves no half-built window.
    const MenuResource* menu = FindResource(module->menus, nIDResource);
    if (menu == nullptr) return FALSE;
    // The document string's first field; its fields are separated by line feeds.
    m_strTitle = QString::fromUtf8(FindStringResource(module, nIDResource))
                     .section('\n', 0, 0)
                     .toStdString();
    CREATESTRUCT cs{WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, m_strTitle};
    // An override may change cs. Its style is kept for later captions, but its lpszName sets only
    // the first one: OnUpdateFrameTitle builds from m_strTitle.
    if (!PreCreateWindow(cs)) return FALSE;
    m_dwStyle = cs.style;

    window_ = std::make_unique<FrameWidget>(*this);
    window_->setObjectName(QStringLiteral("frame%1").arg(nIDResource));
    window_->setWindowTitle(QString::fromStdString(cs.lpszName));
    window_->resize(kDefaultWidth, kDefaultHeight);
    window_->setWindowIcon(LoadIcon(FindResource(module->icons, nIDResource)));
    AttachWidget(window_.get(), {});

    // Every menu item and key sends its command through RouteCommand; the action carries the
    // command as its data.
    const auto addCommand = [this](QWidget* owner, const QString& text, int command) {
        auto* action = new QAction(text, owner);
        action->setData(command);
        // This makes the action show in a menu or its shortcut work, but does not pass ownership;
        // the parent given to the constructor deletes the action.
        owner->addAction(action);
        // With the window as the receiver, Qt drops the connection when the window is destroyed,
        // so the captured frame pointer is not used after that.
        QObject::connect(action, &QAction::triggered, window_.get(),
                         [this, command] { RouteCommand(command); });
        return action;
    };
    QMenuBar* bar = window_->menuBar();
    for (const MenuItemResource& item : menu->bar) {
        const QString text = QString::fromUtf8(item.text ? item.text : "");
        if (item.kind == MenuItemKind::kCommand) {
            addCommand(bar, text, item.command);
            continue;
        }
        assert(item.kind == MenuItemKind::kPopup && "separators on the menu bar are not supported");
        QMenu* popup = bar->addMenu(text);
        // A separator that opens a pop-up is part of the menu's look here; keep it.
        popup->setSeparatorsCollapsible(false);
        for (const MenuItemResource& entry : item.popup) {
            assert(entry.kind != MenuItemKind::kPopup && "nested pop-ups are not supported");
            if (entry.kind == MenuItemKind::kSeparator)
                popup->addSeparator();
            else
                addCommand(popup, QString::fromUtf8(entry.text), entry.command);
        }
    }
    if (const AcceleratorResource* keys = FindResource(module->accelerators, nIDResource)) {
        for (const AcceleratorEntry& entry : keys->entries) {
            // Each key gets a textless action of its own on the window, even where a menu item
            // sends the same command, so keys need no matching menu item.
            QAction* action = addCommand(window_.get(), QString(), entry.command);
            action->setShortcut(QKeySequence(QString::fromUtf8(entry.keys)));
            assert(!action->shortcut().isEmpty() && "a key the toolkit has no name for");
            action->setShortcutContext(Qt::WindowShortcut);
        }
    }

    m_pView.reset(dynamic_cast<CView*>(pViewClass->CreateObject()));
    assert(m_pView && "the view class derives from CView");
    if (!m_pView->Create(window_.get(), pDocument)) return FALSE;
    // The window takes ownership of the view's widget, while m_pView keeps the CView object that
    // the widget refers to.
    window_->setCentralWidget(m_pView->GetSafeWidget());
    return TRUE;
}

void CFrameWnd::ShowWindow(int nCmdShow) { window_->setVisible(nCmdShow != SW_HIDE); }

// Only schedules a repaint, which Qt carries out once control is back in the event loop.
void CFrameWnd::UpdateWindow() { window_->update(); }

void CFrameWnd::OnUpdateFrameTitle() {
    std::string caption = m_strTitle;
    // The default style is 0x00CF0000 | 0x00008000 = 0x00CF8000, so the test holds, and a document
    // "Untitled" in a frame titled "Notes" gives "Untitled - Notes".
    if (m_dwStyle & FWS_ADDTOTITLE) caption = GetActiveDocument()->GetTitle() + " - " + m_strTitle;
    window_->setWindowTitle(QString::fromStdString(caption));
}

BOOL CFrameWnd::RouteCommand(int nID) {
    // The loop calls through these pointers unchecked, so the view, its document and the
    // application must all exist before a command can arrive.
    CCmdTarget* const targets[] = {m_pView.get(), GetActiveDocument(), this, AfxGetApp()};
    for (CCmdTarget* target : targets)
        if (target->OnCmdMsg(nID, BN_CLICKED)) return TRUE;
    return FALSE;
}

void CFrameWnd::OnClose() {
    ShowWindow(SW_HIDE);
    // Only asks the event loop to return; the frame is not destroyed here. A frame that is not the
    // main window is just hidden.
    if (AfxGetMainWnd() == this) QCoreApplication::exit(0);
}
