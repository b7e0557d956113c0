#include "zezurizi2.h"

#include "buttonaccessible.h"
#include "buttonbehaviour.h"
#include "buttonpaint.h"

namespace {

// m_nPressMode: what holds the button down.
const int kPressNone = 0;
const int kPressMouse = 1;
const int kPressDoubleClick = 2;
const int kPressSpace = 3;

}  // namespace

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
    ON_MESSAGE(WM_GETOBJECT, OnGetObject)
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_MESSAGE(WM_SETTINGCHANGE, OnSettingChange)
    ON_MESSAGE(BM_CLICK, OnClick)
END_MESSAGE_MAP()

CZezuriZI2::CZezuriZI2()
    : m_nIsVista(-1), m_bTimerOn(FALSE), m_bAutoDelete(FALSE), m_nPressMode(0), m_bFocused(FALSE), m_nPushed(0),
      m_bHot(FALSE), m_bDefault(FALSE), m_nMarginX(0), m_nMarginY(0), m_hNotifyWnd(NULL),
      m_hFont(static_cast<HFONT>(::GetStockObject(ANSI_VAR_FONT))), m_nThemeState(-1), m_nPulse(0), m_nCheck(0),
      m_pTransitionBmp(NULL), m_nTransitionFrames(0), m_nTransitionStep(25), m_bCustomBkColor(FALSE),
      m_crBkColor(::GetSysColor(COLOR_BTNFACE)), m_hCtlBrush(NULL), m_dwReaderState(0)
{
}

// The snapshot is normally freed at WM_DESTROY; an object that dies before
// its window frees it here. m_alphaBlend releases its library itself.
CZezuriZI2::~CZezuriZI2()
{
    delete m_pTransitionBmp;
}

// --- overridables ---

CSize CZezuriZI2::CalcTextSize(CDC* pDC, CString strText, CRect rcBounds, UINT nFormat)
{
    return ButtonPaint::CalcTextSize(pDC, strText, rcBounds, nFormat);
}

// The press state machine: m_nPressMode, with m_nPushed the pushed look.
//
//   from   event                         to   effect
//   any    left button down              1    capture, focus, pushed 1
//   any    left double-click             2    capture, focus, pushed 2
//   0      Space down, not a repeat      3    focus, pushed 3
//   1..3   mouse move                    =    pushed = hit test, redraw on change
//   any    left button up                0    capture released; click if pushed
//   3      Space up                      0    click
//   3      tick finding Space up         0    no click
//   any    Enter down                    0    click
//   any    focus or activation lost      0    no click
void CZezuriZI2::BeginPress(int nPressMode)
{
    SetFocus();
    m_nPressMode = m_nPushed = nPressMode;
    Invalidate();
    UpdateWindow();
}

// The receiver runs while the pushed look is still shown; the reset and its
// redraw follow, unless the receiver destroyed the button.
void CZezuriZI2::EndPress(BOOL bNotify)
{
    const HWND hTarget = m_hNotifyWnd ? m_hNotifyWnd : ::GetParent(m_hWnd);
    if (hTarget && bNotify) {
        const bool bDouble = m_nPressMode == kPressDoubleClick && (GetStyle() & BS_NOTIFY);
        const WORD nCode = bDouble ? BN_DOUBLECLICKED : BN_CLICKED;
        if (!SendNotification(this, hTarget, nCode))
            return;
    }
    m_nPressMode = m_nPushed = kPressNone;
    Invalidate();
    UpdateWindow();
}

void CZezuriZI2::DrawButtonText(CDC* pDC, HTHEME hTheme, UINT uiState, CRect, CRect, CRect rcText, UINT nFormat,
                                BOOL bEnabled, CString strText)
{
    ButtonPaint::DrawButtonText(*this, pDC, hTheme, uiState, rcText, nFormat, bEnabled, strText);
}

void CZezuriZI2::DrawButtonContent(CDC* pDC, HTHEME hTheme, UINT uiState, CRect rcClient, CRect rcContent,
                                   CRect rcText, UINT nFormat, BOOL bEnabled)
{
    ButtonPaint::DrawButtonContent(*this, pDC, hTheme, uiState, rcClient, rcContent, rcText, nFormat, bEnabled);
}

void CZezuriZI2::DrawThemedBackground(HDC, CDC* pDC, HTHEME hTheme, int nStateId, const RECT* prcClient,
                                      RECT* prcContent)
{
    ButtonPaint::DrawThemedBackground(*this, pDC, hTheme, nStateId, prcClient, prcContent);
}

void CZezuriZI2::DrawTransition(HDC hdcPaint, CDC* pDC, HTHEME hTheme, int nStateId, RECT* prcClient,
                                RECT* prcContent)
{
    ButtonPaint::DrawTransition(*this, hdcPaint, pDC, hTheme, nStateId, prcClient, prcContent);
}

void CZezuriZI2::DrawClassicBackground(HDC, CDC* pDC, BOOL bFocused, UINT nState, CRect rcClient,
                                       RECT* prcContent)
{
    ButtonPaint::DrawClassicBackground(*this, pDC, bFocused, nState, rcClient, prcContent);
}

// The redraw flag is ignored: the new font shows at the next paint.
LRESULT CZezuriZI2::OnSetFont(WPARAM wParam, LPARAM)
{
    m_hFont = reinterpret_cast<HFONT>(wParam);
    return 0;
}

LRESULT CZezuriZI2::OnUpdateUIState(WPARAM wParam, LPARAM lParam)
{
    Invalidate();
    return DefWindowProc(WM_UPDATEUISTATE, wParam, lParam);
}

// --- operations ---

BOOL CZezuriZI2::HitTestCursor() { return CursorOverButton(GetSafeHwnd()); }
BOOL CZezuriZI2::IsVistaOrLater() { return IsVistaOrLaterCached(&m_nIsVista); }

// --- handlers ---

void CZezuriZI2::CancelPress()
{
    m_nPressMode = m_nPushed = kPressNone;
    Invalidate();
    UpdateWindow();
}

// Focus changes reach the parent only with BS_NOTIFY; FALSE when the parent
// destroyed the button meanwhile.
BOOL CZezuriZI2::NotifyFocus(WORD nCode)
{
    const HWND hParent = ::GetParent(m_hWnd);
    if (!hParent || !(GetStyle() & BS_NOTIFY))
        return TRUE;
    return SendNotification(this, hParent, nCode);
}

// A window created while the object is attached (through the window class,
// or by Create) owns it: such an object must live on the heap.
int CZezuriZI2::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_bAutoDelete = TRUE;
    return 0;
}

void CZezuriZI2::OnDestroy()
{
    StopTrackTimer(m_hWnd, &m_bTimerOn);
    ButtonPaint::ReleasePaintObjects(*this);
    CWnd::OnDestroy();
}

void CZezuriZI2::OnNcDestroy()
{
    CWnd::OnNcDestroy();
    if (m_bAutoDelete)
        delete this;
}

BOOL CZezuriZI2::OnEraseBkgnd(CDC*) { return TRUE; }
void CZezuriZI2::OnPaint()
{
    CPaintDC dc(this);
    StartTrackTimer(m_hWnd, &m_bTimerOn);
    ButtonPaint::Paint(*this, dc.m_hDC);
    AnnounceState();
}

void CZezuriZI2::OnLButtonDown(UINT, CPoint)
{
    SetCapture(m_hWnd);
    BeginPress(kPressMouse);
    Default();
}

void CZezuriZI2::OnLButtonDblClk(UINT, CPoint)
{
    SetCapture(m_hWnd);
    BeginPress(kPressDoubleClick);
    Default();
}

// A release with no press in progress only resets and redraws.
void CZezuriZI2::OnLButtonUp(UINT, CPoint)
{
    const HWND hWnd = m_hWnd;
    ::ReleaseCapture();
    const BOOL bOver = m_nPushed > 0;
    if (bOver)
        m_nCheck = CheckAfterClick(GetStyle(), m_nCheck);
    EndPress(bOver);
    if (IsStillAttached(hWnd, this))
        Default();
}

void CZezuriZI2::OnMouseMove(UINT, CPoint)
{
    if (m_nPressMode != kPressNone) {
        const BOOL bOver = HitTestCursor();
        if (bOver != m_nPushed) {
            m_nPushed = bOver;
            Invalidate();
            UpdateWindow();
        }
    }
    Default();
}

void CZezuriZI2::OnSetFocus(CWnd*)
{
    m_bFocused = TRUE;
    Invalidate();
    UpdateWindow();
    if (NotifyFocus(BN_SETFOCUS))
        Default();
}

// Losing the focus cancels a press without a click; the capture stays.
void CZezuriZI2::OnKillFocus(CWnd*)
{
    m_bFocused = FALSE;
    CancelPress();
    if (NotifyFocus(BN_KILLFOCUS))
        Default();
}

void CZezuriZI2::OnEnable(BOOL)
{
    Default();
    Invalidate();
    UpdateWindow();
}

void CZezuriZI2::OnActivate(UINT nState, CWnd*, BOOL)
{
    Default();
    if (nState == WA_INACTIVE) {
        m_bFocused = FALSE;
        CancelPress();
    }
}

void CZezuriZI2::OnSysColorChange()
{
    CWnd::OnSysColorChange();
    ButtonPaint::ReleasePaintObjects(*this);
    if (!m_bCustomBkColor)
        m_crBkColor = ::GetSysColor(COLOR_BTNFACE);
    Invalidate();
    UpdateWindow();
}

// Enter clicks at once, again with every auto-repeat; the space bar presses
// on its first key-down and clicks on its key-up.
void CZezuriZI2::OnKeyDown(UINT nChar, UINT, UINT nFlags)
{
    if (nChar == VK_RETURN) {
        const HWND hWnd = m_hWnd;
        EndPress(TRUE);
        if (!IsStillAttached(hWnd, this))
            return;
    } else if (nChar == VK_SPACE && !(nFlags & KF_REPEAT) && m_nPressMode == kPressNone) {
        BeginPress(kPressSpace);
        return;
    }
    Default();
}

// A mouse press is not ended by the space bar; the check state stays.
void CZezuriZI2::OnKeyUp(UINT nChar, UINT, UINT)
{
    if (nChar == VK_SPACE && m_nPressMode >= kPressSpace) {
        EndPress(TRUE);
        return;
    }
    Default();
}

// Any timer id counts as the tracking timer.
void CZezuriZI2::OnTimer(UINT_PTR)
{
    StepTrackTimer(this);
    // The key-up of a space-bar press can go elsewhere (the focus moved while
    // the key was down): the press then ends without a click.
    if (m_nPressMode >= kPressSpace && ::GetKeyState(VK_SPACE) >= 0)
        CancelPress();
    Default();
}

// The dialog manager sends Enter on to a control only when it asks for all
// keys for that message.
UINT CZezuriZI2::OnGetDlgCode()
{
    const BOOL bEnabled = IsWindowEnabled();
    UINT nCode = PushButtonDlgCode(bEnabled, m_bDefault);
    if (bEnabled && IsEnterKeyMessage(GetCurrentMessage()->lParam))
        nCode |= DLGC_WANTALLKEYS;
    return nCode;
}

LRESULT CZezuriZI2::OnSetStyle(WPARAM wParam, LPARAM lParam)
{
    const BOOL bDefault = IsDefaultStyle(wParam);
    if (bDefault != m_bDefault)
        Invalidate();
    m_bDefault = bDefault;
    return DefWindowProc(BM_SETSTYLE, OwnerDrawStyle(wParam), lParam);
}

LRESULT CZezuriZI2::OnSetCheck(WPARAM wParam, LPARAM)
{
    m_nCheck = static_cast<int>(wParam);
    Invalidate();
    return 0;
}

LRESULT CZezuriZI2::OnGetCheck(WPARAM, LPARAM) { return m_nCheck; }

LRESULT CZezuriZI2::OnGetObject(WPARAM wParam, LPARAM lParam)
{
    if (const LRESULT lResult = CButtonAccessible::AnswerGetObject(this, wParam, lParam))
        return lResult;
    return DefWindowProc(WM_GETOBJECT, wParam, lParam);
}

// As a system push button answers it (the dialog manager sends it for the
// button's access key): a press and a release over the button, which click.
// On a window of the button's own class the default processing would do
// nothing at all.
LRESULT CZezuriZI2::OnClick(WPARAM, LPARAM)
{
    if (!IsWindowEnabled())
        return 0;
    const HWND hWnd = m_hWnd;
    SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, 0);
    if (IsStillAttached(hWnd, this))
        SendMessage(WM_LBUTTONUP, 0, 0);
    return 0;
}

// The new label is shown and announced at once.
LRESULT CZezuriZI2::OnSetText(WPARAM wParam, LPARAM lParam)
{
    const LRESULT lResult = DefWindowProc(WM_SETTEXT, wParam, lParam);
    Invalidate();
    ::NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, m_hWnd, OBJID_CLIENT, CHILDID_SELF);
    return lResult;
}

// Every change of state repaints the button, so the paint is where a change
// is found.
void CZezuriZI2::AnnounceState()
{
    const DWORD dwState = CButtonAccessible::StateOf(*this);
    if (dwState == m_dwReaderState)
        return;
    m_dwReaderState = dwState;
    ::NotifyWinEvent(EVENT_OBJECT_STATECHANGE, m_hWnd, OBJID_CLIENT, CHILDID_SELF);
}

// A change of the display settings (client-area animation, high contrast)
// shows at once: no fade from a look drawn under the old settings.
LRESULT CZezuriZI2::OnSettingChange(WPARAM wParam, LPARAM lParam)
{
    ButtonPaint::ReleasePaintObjects(*this);
    m_nTransitionFrames = 0;
    m_nThemeState = -1;
    m_nPulse = 0;
    Invalidate();
    return DefWindowProc(WM_SETTINGCHANGE, wParam, lParam);
}
