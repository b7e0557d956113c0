// CDemoApp: the demo has no main window; it shows the default task dialog
// and, after a Yes, the customised one, then ends.
#pragma once

#include <afxwin.h>

class CDemoApp : public CWinApp {
public:
    CDemoApp();
    virtual ~CDemoApp();
    virtual BOOL InitInstance();

    DECLARE_MESSAGE_MAP()
};
