#include "zezurizi.h"

#include "buttonbehaviour.h"

IMPLEMENT_DYNAMIC(CZezuriZI, CButton)

// Chains to CWnd's map directly, as CButton has no handlers of its own.
BEGIN_MESSAGE_MAP(CZezuriZI, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_NCDESTROY()
    ON_WM_ERASEBKGND()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_TIMER()
    ON_WM_KILLFOCUS()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_GETDLGCODE()
    ON_MESSAGE(BM_SETSTYLE, OnSetStyle)
    ON_MESSAGE(BM_SETCHECK, OnSetCheck)
    ON_MESSAGE(BM_GETCHECK, OnGetCheck)
    ON_MESSAGE(WM_UPDATEUISTATE, OnUpdateUIState)
END_MESSAGE_MAP()

// Skeleton: every body below is filled in by the behaviour and paint work.

CZezuriZI::CZezuriZI()
    : m_nIsVista(-1), m_bTimerOn(FALSE), m_bAutoDelete(FALSE), m_bHot(FALSE), m_bDefault(FALSE), m_nMarginX(0),
      m_nMarginY(0), m_hNotifyWnd(NULL), m_nThemeState(-1), m_nPulse(0), m_nCheck(0), m_pTransitionBmp(NULL),
      m_nTransitionFrames(0), m_nTransitionStep(25), m_bCustomBkColor(FALSE),
      m_crBkColor(::GetSysColor(COLOR_BTNFACE)), m_hCtlBrush(NULL)
{
}

CZezuriZI::~CZezuriZI() {}

// --- overridables ---

void CZezuriZI::DrawItem(LPDRAWITEMSTRUCT)
{
    StartTrackTimer(m_hWnd, &m_bTimerOn);
}
CSize CZezuriZI::CalcTextSize(CDC*, CString, CRect, UINT) { return CSize(0, 0); }
void CZezuriZI::DrawButtonText(CDC*, HTHEME, UINT, CRect, CRect, CRect, UINT, BOOL, CString) {}
void CZezuriZI::DrawButtonContent(CDC*, HTHEME, UINT, CRect, CRect, CRect, UINT, BOOL) {}
void CZezuriZI::DrawThemedBackground(HDC, CDC*, HTHEME, int, const RECT*, RECT*) {}
void CZezuriZI::DrawTransition(HDC, CDC*, HTHEME, int, RECT*, RECT*) {}
void CZezuriZI::DrawClassicBackground(HDC, CDC*, BOOL, UINT, CRect, RECT*) {}
LRESULT CZezuriZI::OnUpdateUIState(WPARAM, LPARAM) { return 0; }

// --- operations ---

BOOL CZezuriZI::HitTestCursor() { return FALSE; }
BOOL CZezuriZI::IsVistaOrLater() { return FALSE; }

// --- handlers ---

int CZezuriZI::OnCreate(LPCREATESTRUCT lpCreateStruct) { return CWnd::OnCreate(lpCreateStruct); }
void CZezuriZI::OnDestroy() { CWnd::OnDestroy(); }
void CZezuriZI::OnNcDestroy() { CWnd::OnNcDestroy(); }
BOOL CZezuriZI::OnEraseBkgnd(CDC*) { return TRUE; }
void CZezuriZI::OnSysColorChange() { CWnd::OnSysColorChange(); }
void CZezuriZI::OnTimer(UINT_PTR) { Default(); }
void CZezuriZI::OnKillFocus(CWnd*) { Default(); }
void CZezuriZI::OnLButtonDown(UINT, CPoint) { Default(); }
void CZezuriZI::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CZezuriZI::OnLButtonUp(UINT, CPoint) { Default(); }
UINT CZezuriZI::OnGetDlgCode() { return DLGC_BUTTON; }
LRESULT CZezuriZI::OnSetStyle(WPARAM, LPARAM) { return Default(); }
LRESULT CZezuriZI::OnSetCheck(WPARAM, LPARAM) { return 0; }
LRESULT CZezuriZI::OnGetCheck(WPARAM, LPARAM) { return m_nCheck; }
