// CDataExchange and DDX_Control: binding dialog controls to members.
#pragma once

#include "afxwnd.h"

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate;  // TRUE: controls to members
    CWnd* m_pDlgWnd;

    // The control's handle; NULL when the dialog has no such control.
    HWND PrepareCtrl(int nIDC);
    // Ends the exchange as failed.
    void Fail();
    BOOL m_bFailed;
};

// Subclasses control nIDC with rControl, the first time only.
void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
