#include "zezurizi2.h"

#include "buttonbehaviour.h"

IMPLEMENT_DYNAMIC(CZezuriZI2, CWnd)

BEGIN_MESSAGE_MAP(CZezuriZI2, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_NCDESTROY()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_ENABLE()
    ON_WM_ACTIVATE()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_TIMER()
    ON_WM_GETDLGCODE()
    ON_MESSAGE(BM_SETSTYLE, OnSetStyle)
    ON_MESSAGE(BM_SETCHECK, OnSetCheck)
    ON_MESSAGE(BM_GETCHECK, OnGetCheck)
    ON_MESSAGE(WM_SETFONT, OnSetFont)
    ON_MESSAGE(WM_UPDATEUISTATE, OnUpdateUIState)
END_MESSAGE_MAP()

// Skeleton: every body below is filled in by the behaviour and paint work.

CZezuriZI2::CZezuriZI2()
    : m_nIsVista(-1), m_bTimerOn(FALSE), m_bAutoDelete(FALSE), m_nPressMode(0), m_bFocused(FALSE), m_nPushed(0),
      m_bHot(FALSE), m_bDefault(FALSE), m_nMarginX(0), m_nMarginY(0), m_hNotifyWnd(NULL),
      m_hFont(static_cast<HFONT>(::GetStockObject(ANSI_VAR_FONT))), m_nThemeState(-1), m_nPulse(0), m_nCheck(0),
      m_pTransitionBmp(NULL), m_nTransitionFrames(0), m_nTransitionStep(25), m_bCustomBkColor(FALSE),
      m_crBkColor(::GetSysColor(COLOR_BTNFACE)), m_hCtlBrush(NULL)
{
}

CZezuriZI2::~CZezuriZI2() {}

// --- overridables ---

CSize CZezuriZI2::CalcTextSize(CDC*, CString, CRect, UINT) { return CSize(0, 0); }
void CZezuriZI2::BeginPress(int) {}
void CZezuriZI2::EndPress(BOOL) {}
void CZezuriZI2::DrawButtonText(CDC*, HTHEME, UINT, CRect, CRect, CRect, UINT, BOOL, CString) {}
void CZezuriZI2::DrawButtonContent(CDC*, HTHEME, UINT, CRect, CRect, CRect, UINT, BOOL) {}
void CZezuriZI2::DrawThemedBackground(HDC, CDC*, HTHEME, int, const RECT*, RECT*) {}
void CZezuriZI2::DrawTransition(HDC, CDC*, HTHEME, int, RECT*, RECT*) {}
void CZezuriZI2::DrawClassicBackground(HDC, CDC*, BOOL, UINT, CRect, RECT*) {}
LRESULT CZezuriZI2::OnSetFont(WPARAM, LPARAM) { return 0; }
LRESULT CZezuriZI2::OnUpdateUIState(WPARAM, LPARAM) { return 0; }

// --- operations ---

BOOL CZezuriZI2::HitTestCursor() { return FALSE; }
BOOL CZezuriZI2::IsVistaOrLater() { return FALSE; }

// --- handlers ---

int CZezuriZI2::OnCreate(LPCREATESTRUCT lpCreateStruct) { return CWnd::OnCreate(lpCreateStruct); }
void CZezuriZI2::OnDestroy() { CWnd::OnDestroy(); }
void CZezuriZI2::OnNcDestroy() { CWnd::OnNcDestroy(); }
BOOL CZezuriZI2::OnEraseBkgnd(CDC*) { return TRUE; }
void CZezuriZI2::OnPaint()
{
    CPaintDC dc(this);
    StartTrackTimer(m_hWnd, &m_bTimerOn);
}
void CZezuriZI2::OnLButtonDown(UINT, CPoint) { Default(); }
void CZezuriZI2::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CZezuriZI2::OnLButtonUp(UINT, CPoint) { Default(); }
void CZezuriZI2::OnMouseMove(UINT, CPoint) { Default(); }
void CZezuriZI2::OnSetFocus(CWnd*) { Default(); }
void CZezuriZI2::OnKillFocus(CWnd*) { Default(); }
void CZezuriZI2::OnEnable(BOOL) { Default(); }
void CZezuriZI2::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CZezuriZI2::OnSysColorChange() { CWnd::OnSysColorChange(); }
void CZezuriZI2::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CZezuriZI2::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CZezuriZI2::OnTimer(UINT_PTR) { Default(); }
UINT CZezuriZI2::OnGetDlgCode() { return DLGC_BUTTON; }
LRESULT CZezuriZI2::OnSetStyle(WPARAM, LPARAM) { return Default(); }
LRESULT CZezuriZI2::OnSetCheck(WPARAM, LPARAM) { return 0; }
LRESULT CZezuriZI2::OnGetCheck(WPARAM, LPARAM) { return m_nCheck; }
