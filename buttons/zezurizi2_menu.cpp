#include "zezurizi2_menu.h"

#include "buttonbehaviour.h"
#include "dropdownmenu.h"

namespace {

BOOL IsKeyDown(int nVirtKey)
{
    return ::GetKeyState(nVirtKey) < 0;
}

BOOL IsPressKey(UINT nChar)
{
    return nChar == VK_SPACE || nChar == VK_RETURN;
}

}  // namespace

IMPLEMENT_DYNAMIC(CZezuriZI2_Menu, CZezuriZI2)

BEGIN_MESSAGE_MAP(CZezuriZI2_Menu, CZezuriZI2)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_TIMER()
    ON_MESSAGE(BM_CLICK, OnClick)
END_MESSAGE_MAP()

CZezuriZI2_Menu::CZezuriZI2_Menu() : m_nMenuId(-1), m_bMenuShown(FALSE) {}

// --- overridables ---

// Every press of an idle button opens the menu; one that arrives while a
// press is under way (the mouse-down that closed the menu over the button)
// only repaints.
void CZezuriZI2_Menu::BeginPress(int nPressMode)
{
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
    const CRect rcArrow = PlaceDropDownArrow(rcClient, rcContent, rcText, nFormat);
    CZezuriZI2::DrawButtonContent(pDC, hTheme, uiState, rcClient, rcContent, rcText, nFormat, bEnabled);
    DrawDropDownArrow(this, pDC, rcArrow, bEnabled);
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

// --- handlers ---

// No capture here: the menu takes the mouse, and BeginPress captures it only
// when the menu was closed by a press on the button.
void CZezuriZI2_Menu::OnLButtonDown(UINT, CPoint)
{
    const HWND hWnd = m_hWnd;
    BeginPress(1);
    if (IsStillAttached(hWnd, this))
        Default();
}

void CZezuriZI2_Menu::OnLButtonDblClk(UINT, CPoint)
{
    const HWND hWnd = m_hWnd;
    BeginPress(2);
    if (IsStillAttached(hWnd, this))
        Default();
}

// The press alone, which opens the menu: the menu takes the mouse over, and
// a release sent after it would click when a press on the button closed the
// menu while the mouse is still down.
LRESULT CZezuriZI2_Menu::OnClick(WPARAM, LPARAM)
{
    if (IsWindowEnabled())
        BeginPress(1);
    return 0;
}

// Space and Enter show the pushed face from key-down; the menu opens at the
// key-up.
void CZezuriZI2_Menu::OnKeyDown(UINT nChar, UINT, UINT)
{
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
void CZezuriZI2_Menu::OnKeyUp(UINT nChar, UINT, UINT)
{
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
