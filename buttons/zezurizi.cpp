#include "zezurizi.h"

#include "buttonbehaviour.h"
#include "buttonpaint.h"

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
    ON_MESSAGE(WM_SETTINGCHANGE, OnSettingChange)
END_MESSAGE_MAP()

CZezuriZI::CZezuriZI()
    : m_nIsVista(-1), m_bTimerOn(FALSE), m_bAutoDelete(FALSE), m_bHot(FALSE), m_bDefault(FALSE), m_nMarginX(0),
      m_nMarginY(0), m_hNotifyWnd(NULL), m_nThemeState(-1), m_nPulse(0), m_nCheck(0), m_pTransitionBmp(NULL),
      m_nTransitionFrames(0), m_nTransitionStep(25), m_bCustomBkColor(FALSE),
      m_crBkColor(::GetSysColor(COLOR_BTNFACE)), m_hCtlBrush(NULL)
{
}

// The snapshot is normally freed at WM_DESTROY; an object that dies before
// its window frees it here. m_alphaBlend releases its library itself.
CZezuriZI::~CZezuriZI()
{
    delete m_pTransitionBmp;
}

// --- overridables ---

// itemAction, itemState and rcItem are not used: the button reads its own
// state and client rectangle.
void CZezuriZI::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    StartTrackTimer(m_hWnd, &m_bTimerOn);
    if (lpDrawItemStruct && lpDrawItemStruct->CtlType == ODT_BUTTON)
        ButtonPaint::Paint(*this, lpDrawItemStruct->hDC);
}

CSize CZezuriZI::CalcTextSize(CDC* pDC, CString strText, CRect rcBounds, UINT nFormat)
{
    return ButtonPaint::CalcTextSize(pDC, strText, rcBounds, nFormat);
}

void CZezuriZI::DrawButtonText(CDC* pDC, HTHEME hTheme, UINT uiState, CRect, CRect, CRect rcText, UINT nFormat,
                               BOOL bEnabled, CString strText)
{
    ButtonPaint::DrawButtonText(*this, pDC, hTheme, uiState, rcText, nFormat, bEnabled, strText);
}

void CZezuriZI::DrawButtonContent(CDC* pDC, HTHEME hTheme, UINT uiState, CRect rcClient, CRect rcContent,
                                  CRect rcText, UINT nFormat, BOOL bEnabled)
{
    ButtonPaint::DrawButtonContent(*this, pDC, hTheme, uiState, rcClient, rcContent, rcText, nFormat, bEnabled);
}

void CZezuriZI::DrawThemedBackground(HDC, CDC* pDC, HTHEME hTheme, int nStateId, const RECT* prcClient,
                                     RECT* prcContent)
{
    ButtonPaint::DrawThemedBackground(*this, pDC, hTheme, nStateId, prcClient, prcContent);
}

void CZezuriZI::DrawTransition(HDC hdcPaint, CDC* pDC, HTHEME hTheme, int nStateId, RECT* prcClient,
                               RECT* prcContent)
{
    ButtonPaint::DrawTransition(*this, hdcPaint, pDC, hTheme, nStateId, prcClient, prcContent);
}

void CZezuriZI::DrawClassicBackground(HDC, CDC* pDC, BOOL bFocused, UINT nState, CRect rcClient,
                                      RECT* prcContent)
{
    ButtonPaint::DrawClassicBackground(*this, pDC, bFocused, nState, rcClient, prcContent);
}

LRESULT CZezuriZI::OnUpdateUIState(WPARAM wParam, LPARAM lParam)
{
    Invalidate();
    return DefWindowProc(WM_UPDATEUISTATE, wParam, lParam);
}

// --- operations ---

BOOL CZezuriZI::HitTestCursor() { return CursorOverButton(GetSafeHwnd()); }
BOOL CZezuriZI::IsVistaOrLater() { return IsVistaOrLaterCached(&m_nIsVista); }

// --- handlers ---

// A window created while the object is attached (by Create) owns it: such an
// object must live on the heap.
int CZezuriZI::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_bAutoDelete = TRUE;
    return 0;
}

void CZezuriZI::OnDestroy()
{
    StopTrackTimer(m_hWnd, &m_bTimerOn);
    ButtonPaint::ReleasePaintObjects(*this);
    CWnd::OnDestroy();
}

void CZezuriZI::OnNcDestroy()
{
    CWnd::OnNcDestroy();
    if (m_bAutoDelete)
        delete this;
}

BOOL CZezuriZI::OnEraseBkgnd(CDC*) { return TRUE; }
void CZezuriZI::OnSysColorChange()
{
    CWnd::OnSysColorChange();
    ButtonPaint::ReleasePaintObjects(*this);
    if (!m_bCustomBkColor)
        m_crBkColor = ::GetSysColor(COLOR_BTNFACE);
    Invalidate();
    UpdateWindow();
}

// Any timer id counts as the tracking timer.
void CZezuriZI::OnTimer(UINT_PTR)
{
    StepTrackTimer(this);
    Default();
}

// The focus is read at paint time; the system button redraws on WM_SETFOCUS
// by itself.
void CZezuriZI::OnKillFocus(CWnd*)
{
    Invalidate();
    Default();
}

void CZezuriZI::OnLButtonDown(UINT, CPoint) { Default(); }

// The second click of a pair presses the system button again, like the first.
void CZezuriZI::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    SendMessage(WM_LBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
    Default();
}

// Before the system button clicks: BST_PUSHED tells that the release is over
// the pressed button. m_hNotifyWnd gets its copy first, unless it is the
// parent, which the system button tells itself. Space-bar clicks come from
// the system button alone.
void CZezuriZI::OnLButtonUp(UINT, CPoint)
{
    const BOOL bPushed = (SendMessage(BM_GETSTATE) & BST_PUSHED) != 0;
    if (bPushed) {
        m_nCheck = CheckAfterClick(GetStyle(), m_nCheck);
        if (m_hNotifyWnd && m_hNotifyWnd != ::GetParent(m_hWnd)) {
            const WORD nCode = (GetStyle() & BS_NOTIFY) ? BN_DOUBLECLICKED : BN_CLICKED;
            if (!SendNotification(this, m_hNotifyWnd, nCode))
                return;
        }
    }
    Default();
}

UINT CZezuriZI::OnGetDlgCode() { return PushButtonDlgCode(IsWindowEnabled(), m_bDefault); }

// The system button stays owner-drawn whatever type the dialog manager asks.
LRESULT CZezuriZI::OnSetStyle(WPARAM wParam, LPARAM lParam)
{
    const BOOL bDefault = IsDefaultStyle(wParam);
    if (bDefault != m_bDefault)
        Invalidate();
    m_bDefault = bDefault;
    return DefWindowProc(BM_SETSTYLE, OwnerDrawStyle(wParam), lParam);
}

// The system button's own check state is left alone.
LRESULT CZezuriZI::OnSetCheck(WPARAM wParam, LPARAM)
{
    m_nCheck = static_cast<int>(wParam);
    Invalidate();
    return 0;
}

LRESULT CZezuriZI::OnGetCheck(WPARAM, LPARAM) { return m_nCheck; }

// A change of the display settings (client-area animation, high contrast)
// shows at once: no fade from a look drawn under the old settings.
LRESULT CZezuriZI::OnSettingChange(WPARAM wParam, LPARAM lParam)
{
    ButtonPaint::ReleasePaintObjects(*this);
    m_nTransitionFrames = 0;
    m_nThemeState = -1;
    m_nPulse = 0;
    Invalidate();
    return DefWindowProc(WM_SETTINGCHANGE, wParam, lParam);
}
