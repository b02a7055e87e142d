// CWnd: a window with controls, its data exchange and the text codec of its controls.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog/dialog_builder.h"
#include "platform/dialog/framework_types.h"
#include "platform/dialog/message_map.h"

class CDataExchange;
class QWidget;

// What reading a control's text gives: the byte text, or the prompt that refuses it.
struct ControlTextReading {
    CString text;
    std::string refusal;  // UTF-8; empty when the text was read
};

// A command that a control's context menu offers after the control's own entries.
struct ContextMenuCommand {
    std::string text;           // UTF-8
    std::function<void()> run;  // empty: the entry is shown greyed out
};

// Puts text (UTF-8) on the clipboard as plain text, for a command that copies a text of its own.
void CopyTextToClipboard(const std::string& text);

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    ~CWnd() override = default;

    // With FALSE copies the members to the controls; with TRUE copies the controls to the
    // members and validates them, both through DoDataExchange. Returns FALSE when a value was
    // refused: its prompt was shown and the focus is on its control.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // The control that the last UpdateData(TRUE) refused; 0 when it refused none.
    int GetRefusedControl() const { return refusedControl_; }

    // The window's widget; nullptr while the window is not open.
    QWidget* GetSafeWidget() const { return widget_; }

    // The control of an id; nullptr when the open window has none (or is not open).
    QWidget* GetDlgItem(int nID) const;

    // A control's text through ReadControlText; a refused text reads as the empty text.
    ControlTextReading ReadDlgItemText(int nID) const;
    CString GetDlgItemText(int nID) const;
    // Writes a control's text through ShowControlText; an edit keeps a text longer than its
    // typing limit whole.
    void SetDlgItemText(int nID, const CString& text);
    // Writes value in unsigned decimal.
    void SetDlgItemInt(int nID, UINT value);
    // Paints a control at once, for work that keeps the event loop from doing it.
    void RepaintDlgItem(int nID);
    // Moves the focus to a control and, for an edit, selects its whole text.
    void GotoDlgCtrl(int nID);
    // Gives a control the tooltip html, in Qt's rich-text subset (UTF-8; the caller escapes
    // its own text); an empty text takes the tooltip away.
    void SetDlgItemToolTip(int nID, const std::string& html);
    // TRUE when an edit's text is wider than the edit shows at once.
    BOOL IsDlgItemTextCut(int nID) const;

    // The UTF-8 text that a control shows for a byte text. This window: the bytes as they are.
    virtual std::string ShowControlText(const CString& text) const;
    // The byte text that control nID's UTF-8 text stands for, or the prompt that refuses it.
    // This window: the text as it is, never refused.
    virtual ControlTextReading ReadControlText(int nID, std::string_view shown) const;
    // The commands that edit nID's context menu adds after its standard editing entries,
    // asked each time the menu opens. This window: none.
    virtual std::vector<ContextMenuCommand> ContextMenuCommands(int nID) const;

protected:
    // Exchanges and validates the members with the controls; the base exchanges nothing.
    virtual void DoDataExchange(CDataExchange* pDX);

    // Gives the window its open widget and its controls; nullptr and {} when it closes.
    void AttachWidget(QWidget* widget, std::vector<DialogControl> controls);
    const std::vector<DialogControl>& Controls() const { return controls_; }

private:
    QWidget* widget_ = nullptr;
    std::vector<DialogControl> controls_;
    int refusedControl_ = 0;
};
