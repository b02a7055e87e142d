// The About box.
#include "app/about_box.h"

#include "res/shell_resources.h"

// Builds a dialog from kAboutBoxTemplate with a null parent; its message map adds no handlers.
BEGIN_MESSAGE_MAP(CAboutBox, CDialog)
END_MESSAGE_MAP()

CAboutBox::CAboutBox() : CDialog(kAboutBoxTemplate, nullptr) {}

CAboutBox::~CAboutBox() = default;

void CAboutBox::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }
