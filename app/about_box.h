// CAboutBox — the About box on dialog template 100: the program's icon, name and version.
#pragma once

#include "platform/dialog/dialog.h"

class CAboutBox : public CDialog {
public:
    CAboutBox();
    ~CAboutBox() override;

protected:
    // Nothing to exchange: the box only shows its template.
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_MESSAGE_MAP()
};
