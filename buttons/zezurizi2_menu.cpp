#include "zezurizi2_menu.h"

#include <commctrl.h>

#include "buttonbehaviour.h"
#include "buttonpaint.h"
#include "dropdownmenu.h"
#include "vistatypes.h"
#include "widetext.h"

namespace {

BOOL IsKeyDown(int nVirtKey)
{
    return ::GetKeyState(nVirtKey) < 0;
}

BOOL IsPressKey(UINT nChar)
{
    return nChar == VK_SPACE || nChar == VK_RETURN;
}

// What the common controls' split button adds to its label's extent for its
// ideal size, pixels: a margin, and twice the drop-down part's width when no
// width is asked for; a smaller margin alone when one is.
const int kIdealMargin = 4;
const int kIdealMarginForWidth = 2;
const int kIdealExtraHeight = 2;

}  // namespace

IMPLEMENT_DYNAMIC(CZezuriZI2_Menu, CZezuriZI2)

BEGIN_MESSAGE_MAP(CZezuriZI2_Menu, CZezuriZI2)
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_TIMER()
    ON_WM_GETDLGCODE()
    ON_MESSAGE(BM_SETSTYLE, OnSetStyle)
    ON_MESSAGE(BM_GETSTATE, OnGetState)
    ON_MESSAGE(BCM_SETSPLITINFO, OnSetSplitInfo)
    ON_MESSAGE(BCM_GETSPLITINFO, OnGetSplitInfo)
    ON_MESSAGE(BCM_SETDROPDOWNSTATE, OnSetDropDownState)
    ON_MESSAGE(BCM_GETIDEALSIZE, OnGetIdealSize)
    ON_MESSAGE(BM_CLICK, OnClick)
END_MESSAGE_MAP()

CZezuriZI2_Menu::CZezuriZI2_Menu() : m_nMenuId(-1), m_bMenuShown(FALSE), m_bDropDownPushed(FALSE) {}

// --- overridables ---

// Every press of an idle button opens the menu; one that arrives while a
// press is under way (the mouse-down that closed the menu over the button)
// only repaints. The main part of a split button presses as a push button.
void CZezuriZI2_Menu::BeginPress(int nPressMode)
{
    if (IsSplit()) {
        CZezuriZI2::BeginPress(nPressMode);
        return;
    }
    const HWND hWnd = m_hWnd;
    const BOOL bOpen = nPressMode != 0 && m_nPressMode == 0;
    SetFocus();
    m_nPressMode = nPressMode;
    m_nPushed = nPressMode;
    // The pushed face is on screen before the menu's modal loop starts.
    Invalidate();
    UpdateWindow();
    if (!bOpen || !IsStillAttached(hWnd, this) || !RunDropDown(this, &m_bMenuShown))
        return;
    // Closed by pressing on the button: that press goes on as an ordinary
    // one, and its release over the button clicks.
    if ((::GetAsyncKeyState(VK_LBUTTON) & 0x8000) && HitTestCursor())
        ::SetCapture(m_hWnd);
    else
        ResetPress();
}

void CZezuriZI2_Menu::DrawButtonContent(CDC* pDC, HTHEME hTheme, UINT uiState, CRect rcClient, CRect rcContent,
                                        CRect rcText, UINT nFormat, BOOL bEnabled)
{
    if (!IsSplit() || m_split.IsWhole()) {
        const CRect rcArrow = PlaceDropDownArrow(rcClient, rcContent, rcText, nFormat);
        CZezuriZI2::DrawButtonContent(pDC, hTheme, uiState, rcClient, rcContent, rcText, nFormat, bEnabled);
        DrawDropDownArrow(this, pDC, rcArrow, bEnabled);
        return;
    }
    m_split.NarrowLabel(rcClient, &rcText);
    CZezuriZI2::DrawButtonContent(pDC, hTheme, uiState, rcClient, rcContent, rcText, nFormat, bEnabled);
    m_split.Draw(pDC, hTheme, rcClient, rcContent, m_bDropDownPushed);
    if (m_split.ShowsArrow())
        DrawDropDownArrow(this, pDC, m_split.ArrowRect(rcClient), bEnabled);
}

void CZezuriZI2_Menu::UpdateMenuUI(CMenu* pPopup, UINT, BOOL)
{
    UpdateDropDownUI(pPopup, DropDownOwner(this, m_hNotifyWnd));
}

void CZezuriZI2_Menu::DrawArrow(CDC* pDC, RECT rc, COLORREF crColor)
{
    FillDropDownArrow(pDC, rc, crColor);
}

void CZezuriZI2_Menu::ResetPress()
{
    CancelPress();
}

// --- the split button ---

BOOL CZezuriZI2_Menu::IsSplit() const { return IsSplitType(GetStyle()); }

BOOL CZezuriZI2_Menu::HasOwnMenu() const
{
    return m_nMenuId != -1 || (m_astrItems.GetSize() > 0 && m_awItemIds.GetSize() > 0);
}

// The parent may destroy the button while it handles the notification.
void CZezuriZI2_Menu::DropDown()
{
    const HWND hWnd = m_hWnd;
    SendMessage(BCM_SETDROPDOWNSTATE, TRUE);
    NMBCDROPDOWN notify = {};
    notify.hdr.hwndFrom = m_hWnd;
    notify.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    notify.hdr.code = BCN_DROPDOWN;
    GetClientRect(&notify.rcButton);
    if (const HWND hParent = ::GetParent(m_hWnd))
        ::SendMessageA(hParent, WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify));
    if (!IsStillAttached(hWnd, this) || (HasOwnMenu() && !RunDropDown(this, &m_bMenuShown)))
        return;
    SendMessage(BCM_SETDROPDOWNSTATE, FALSE);
}

// --- handlers ---

// A DEF type is the default button from creation on.
int CZezuriZI2_Menu::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZezuriZI2::OnCreate(lpCreateStruct) == -1)
        return -1;
    TakeDefaultFromType(*this);
    return 0;
}

// No capture here: the menu takes the mouse, and BeginPress captures it only
// when the menu was closed by a press on the button. A split button's
// drop-down part takes the focus and drops down; its main part presses as
// a push button.
void CZezuriZI2_Menu::OnLButtonDown(UINT nFlags, CPoint point)
{
    const HWND hWnd = m_hWnd;
    if (!IsSplit()) {
        BeginPress(1);
        if (IsStillAttached(hWnd, this))
            Default();
        return;
    }
    CRect rcClient;
    GetClientRect(&rcClient);
    if (!m_split.Rect(rcClient).PtInRect(point)) {
        CZezuriZI2::OnLButtonDown(nFlags, point);
        return;
    }
    SetFocus();
    DropDown();
    if (IsStillAttached(hWnd, this))
        Default();
}

void CZezuriZI2_Menu::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (IsSplit()) {
        OnLButtonDown(nFlags, point);
        return;
    }
    const HWND hWnd = m_hWnd;
    BeginPress(2);
    if (IsStillAttached(hWnd, this))
        Default();
}

// The press alone, which opens the menu: the menu takes the mouse over, and
// a release sent after it would click when a press on the button closed the
// menu while the mouse is still down. A split button clicks as a push
// button does.
LRESULT CZezuriZI2_Menu::OnClick(WPARAM wParam, LPARAM lParam)
{
    if (IsSplit())
        return CZezuriZI2::OnClick(wParam, lParam);
    if (IsWindowEnabled())
        BeginPress(1);
    return 0;
}

// Space and Enter show the pushed face from key-down; the menu opens at the
// key-up.
void CZezuriZI2_Menu::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (IsSplit()) {
        if (nChar == VK_DOWN || nChar == VK_UP)
            DropDown();
        else
            CZezuriZI2::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    if (!IsPressKey(nChar) || m_nPressMode != 0) {
        Default();
        return;
    }
    m_nPushed = 3;
    m_nPressMode = 3;
    Invalidate();
    UpdateWindow();
}

// Only the release of a key whose press the button saw opens the menu: the
// Enter that picks an item of the menu is released over the button too.
void CZezuriZI2_Menu::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (IsSplit()) {
        CZezuriZI2::OnKeyUp(nChar, nRepCnt, nFlags);
        return;
    }
    if (!IsPressKey(nChar) || m_nPressMode != 3) {
        Default();
        return;
    }
    m_nPressMode = 0;
    BeginPress(3);
}

// The base tick, except that a keyboard press ends when neither Space nor
// Enter is down, and never while its menu is up: the timer still runs inside
// the menu's modal loop, and the pushed face must stay.
void CZezuriZI2_Menu::OnTimer(UINT_PTR)
{
    StepTrackTimer(this);
    if (m_nPressMode > 2 && !m_bMenuShown && !IsKeyDown(VK_SPACE) && !IsKeyDown(VK_RETURN))
        ResetPress();
    Default();
}

// A split button wants the arrow keys as well.
UINT CZezuriZI2_Menu::OnGetDlgCode()
{
    return KeepingLastError([this] {
        const UINT nCode = FamilyDlgCode(*this, CZezuriZI2::OnGetDlgCode());
        return IsSplit() ? nCode | DLGC_WANTARROWS : nCode;
    });
}

LRESULT CZezuriZI2_Menu::OnSetStyle(WPARAM wParam, LPARAM lParam)
{
    if (SetFamilyStyle(*this, wParam))
        return 0;
    return CZezuriZI2::OnSetStyle(wParam, lParam);
}

LRESULT CZezuriZI2_Menu::OnGetState(WPARAM, LPARAM)
{
    if (!IsSplit())
        return Default();
    LRESULT lState = 0;
    if (m_nPressMode != 0 && m_nPushed != 0)
        lState |= BST_PUSHED;
    if (m_bFocused)
        lState |= BST_FOCUS;
    if (m_bHot)
        lState |= BST_HOT;
    if (m_bDropDownPushed)
        lState |= BST_DROPDOWNPUSHED;
    return lState;
}

// TRUE, as the system's, even with no structure to read; nothing is
// repainted until the next paint, as there.
LRESULT CZezuriZI2_Menu::OnSetSplitInfo(WPARAM, LPARAM lParam)
{
    if (!IsSplit())
        return Default();
    if (const BUTTON_SPLITINFO* pInfo = reinterpret_cast<const BUTTON_SPLITINFO*>(lParam))
        m_split.Set(*pInfo);
    return TRUE;
}

LRESULT CZezuriZI2_Menu::OnGetSplitInfo(WPARAM, LPARAM lParam)
{
    if (!IsSplit())
        return Default();
    BUTTON_SPLITINFO* pInfo = reinterpret_cast<BUTTON_SPLITINFO*>(lParam);
    if (!pInfo)
        return FALSE;
    m_split.Get(pInfo);
    return TRUE;
}

// With BCSS_NOSPLIT the whole face is the drop-down part, drawn pushed.
LRESULT CZezuriZI2_Menu::OnSetDropDownState(WPARAM wParam, LPARAM)
{
    if (!IsSplit())
        return Default();
    m_bDropDownPushed = wParam != 0;
    if (m_split.IsWhole() && m_nPressMode == 0)
        m_nPushed = m_bDropDownPushed;
    Invalidate();
    return 0;
}

// The label's extent in the button's font with a margin, and the drop-down
// part twice unless a width is asked for; a button without a label answers
// its own size.
LRESULT CZezuriZI2_Menu::OnGetIdealSize(WPARAM, LPARAM lParam)
{
    if (!IsSplit())
        return Default();
    SIZE* pSize = reinterpret_cast<SIZE*>(lParam);
    if (!pSize)
        return FALSE;
    if (::GetWindowTextLengthW(m_hWnd) == 0) {
        CRect rcWindow;
        GetWindowRect(&rcWindow);
        pSize->cx = rcWindow.Width();
        pSize->cy = rcWindow.Height();
        return TRUE;
    }
    CString strText;
    GetWindowText(strText);
    const std::wstring strLabel = WidenAsWindowText(m_hWnd, strText);
    CClientDC dc(this);
    const HGDIOBJ hOldFont = m_hFont ? dc.SelectObject(m_hFont) : NULL;
    CRect rcText(0, 0, 0, 0);
    ::DrawTextW(dc.m_hDC, strLabel.c_str(), static_cast<int>(strLabel.size()), &rcText,
                DT_CALCRECT | (ButtonPaint::TextFormat(GetStyle()) & DT_SINGLELINE));
    if (hOldFont)
        dc.SelectObject(hOldFont);
    pSize->cx = rcText.Width() + (pSize->cx != 0 ? kIdealMarginForWidth : kIdealMargin + 2 * m_split.Width());
    pSize->cy = rcText.Height() + kIdealExtraHeight;
    return TRUE;
}
