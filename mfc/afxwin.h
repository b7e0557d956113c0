// The window half of the MFC-compatible layer, on top of afx.h:
//   CCmdTarget, message maps          (afxcmdtarget.h, afxmsgmap.h)
//   CWnd                              (afxwnd.h)
//   CPaintDC, CClientDC, CWindowDC    (afxpaintdc.h)
//   CButton, CStatic                  (afxbutton.h, afxstatic.h)
//   CDialog                           (afxdialog.h)
//   CDataExchange, DDX_Control        (afxdatax.h)
//   COccManager                       (afxocc.h)
//   CMenu, CCmdUI                     (afxmenu.h, afxcmdui.h)
//   CWinApp, AfxWinMain               (afxapp.h)
#pragma once

#include "afx.h"
#include "afxmsgmap.h"
#include "afxcmdtarget.h"
#include "afxwnd.h"
#include "afxpaintdc.h"
#include "afxbutton.h"
#include "afxstatic.h"
#include "afxocc.h"
#include "afxdialog.h"
#include "afxdatax.h"
#include "afxmenu.h"
#include "afxcmdui.h"
#include "afxapp.h"
