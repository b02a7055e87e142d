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

// A control's text read: the byte text, or the prompt that refuses it.
struct ControlTextReading {
    CString text;
    std::string refusal;  // UTF-8; empty when the text was read
};

// A command that an edit's context menu offers after the edit's own entries.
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

    // FALSE copies the members to the controls, TRUE the controls to the members, validated,
    // both through DoDataExchange. FALSE when a value was refused.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // The control that the last UpdateData(TRUE) refused; 0 for none.
    int GetRefusedControl() const { return refusedControl_; }

    // nullptr while the window is not open.
    QWidget* GetSafeWidget() const { return widget_; }
    QWidget* GetDlgItem(int nID) const;

    // Through ReadControlText; GetDlgItemText reads a refused text as the empty one.
    ControlTextReading ReadDlgItemText(int nID) const;
    CString GetDlgItemText(int nID) const;
    // Through ShowControlText; an edit keeps a text longer than its typing limit whole.
    void SetDlgItemText(int nID, const CString& text);
    void SetDlgItemInt(int nID, UINT value);
    // Paints a control at once, for work that keeps the event loop from doing it.
    void RepaintDlgItem(int nID);
    // Moves the focus to a control and selects an edit's whole text.
    void GotoDlgCtrl(int nID);
    // html in Qt's rich-text subset; the empty text takes the tooltip away.
    void SetDlgItemToolTip(int nID, const std::string& html);
    // TRUE when an edit's text is wider than the edit shows.
    BOOL IsDlgItemTextCut(int nID) const;

    // The UTF-8 text a control shows for a byte text; here the bytes as they are.
    virtual std::string ShowControlText(const CString& text) const;
    // The byte text control nID's UTF-8 text stands for, or the prompt that refuses it; here
    // the text as it is.
    virtual ControlTextReading ReadControlText(int nID, std::string_view shown) const;
    // What edit nID's context menu adds, asked each time it opens; here nothing.
    virtual std::vector<ContextMenuCommand> ContextMenuCommands(int nID) const;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);

    // The open widget and its controls; nullptr and {} when the window closes.
    void AttachWidget(QWidget* widget, std::vector<DialogControl> controls);
    const std::vector<DialogControl>& Controls() const { return controls_; }

private:
    // The control of an id, which must exist.
    QWidget& DlgItem(int nID) const;

    QWidget* widget_ = nullptr;
    std::vector<DialogControl> controls_;
    int refusedControl_ = 0;
};
