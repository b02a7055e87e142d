// CDialog: a modal dialog made from a dialog template.
#pragma once

#include <memory>

#include "platform/dialog/dialog_template.h"
#include "platform/dialog/wnd.h"

class QDialog;

class CDialog : public CWnd {
public:
    // The dialog on dialogTemplate, which must outlive it; pParentWnd may be nullptr. Makes no
    // window yet: that happens in DoModal.
    explicit CDialog(const DialogTemplate& dialogTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Makes the window from the template, runs OnInitDialog and shows it modally until
    // EndDialog; then destroys the window and returns EndDialog's result. The owner is the
    // parent window, or with none the application's main window (its visible top-level
    // QMainWindow) when there is one; nothing else takes input meanwhile. The controls'
    // notifications go to the message map from the start (control_events.h); a dialog
    // without a caption moves when dragged by its background.
    virtual INT_PTR DoModal();

    // Ends the modal loop with nResult as DoModal's result.
    void EndDialog(int nResult);

protected:
    // Loads the members into the controls. Returning TRUE moves the focus to the first
    // control of the template with a tab stop.
    virtual BOOL OnInitDialog();
    // IDOK: saves and validates the members, and ends with IDOK only when that succeeds.
    virtual void OnOK();
    // IDCANCEL (Esc): ends with IDCANCEL at once, without saving.
    virtual void OnCancel();

    DECLARE_MESSAGE_MAP()

private:
    void FocusFirstTabStop();

    const DialogTemplate& template_;
    CWnd* parentWnd_;
    std::unique_ptr<QDialog> window_;
};
