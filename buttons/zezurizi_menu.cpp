#include "zezurizi_menu.h"

#include "buttonbehaviour.h"
#include "dropdownmenu.h"

namespace {

BOOL IsPressKey(UINT nChar)
{
    return nChar == VK_SPACE || nChar == VK_RETURN;
}

}  // namespace

IMPLEMENT_DYNAMIC(CZezuriZI_Menu, CZezuriZI)

// The mouse and key handlers never pass the press on: the system button must
// neither capture the mouse nor report a click for it.
BEGIN_MESSAGE_MAP(CZezuriZI_Menu, CZezuriZI)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

CZezuriZI_Menu::CZezuriZI_Menu() : m_nMenuId(-1), m_bSwallowClick(FALSE), m_bKeyPressed(FALSE) {}

// --- overridables ---

void CZezuriZI_Menu::DrawButtonContent(CDC* pDC, HTHEME hTheme, UINT uiState, CRect rcClient, CRect rcContent,
                                       CRect rcText, UINT nFormat, BOOL bEnabled)
{
    const CRect rcArrow = PlaceDropDownArrow(rcClient, rcContent, rcText, nFormat);
    CZezuriZI::DrawButtonContent(pDC, hTheme, uiState, rcClient, rcContent, rcText, nFormat, bEnabled);
    DrawDropDownArrow(this, pDC, rcArrow, bEnabled);
}

void CZezuriZI_Menu::UpdateMenuUI(CMenu* pPopup, UINT, BOOL)
{
    UpdateDropDownUI(pPopup, DropDownOwner(this, m_hNotifyWnd));
}

void CZezuriZI_Menu::DrawArrow(CDC* pDC, RECT rc, COLORREF crColor)
{
    FillDropDownArrow(pDC, rc, crColor);
}

// --- handlers ---

// Also the double click and the release of Space or Enter. The system button
// keeps the pushed state while the menu is up, and the paint draws it.
void CZezuriZI_Menu::OnLButtonDown(UINT, CPoint)
{
    // A key-down seen before this press is no longer the key's own press.
    m_bKeyPressed = FALSE;
    // A Space press leaves the system button holding the mouse and pushed.
    // A swallowed press must leave neither behind: the face would stay
    // pushed and every later click in the window go to the button. When the
    // menu opens instead and takes the mouse over, the button would drop its
    // pushed state for the whole time the menu is up; ended here, it keeps
    // the state set next.
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (m_bSwallowClick) {
        m_bSwallowClick = FALSE;
        SendMessage(BM_SETSTATE, FALSE);
        return;
    }
    const HWND hWnd = m_hWnd;
    SetFocus();
    SendMessage(BM_SETSTATE, TRUE);
    if (!IsStillAttached(hWnd, this) || !RunDropDown(this, NULL))
        return;
    // A press on the button closed the menu: its mouse-down is still to come
    // and must not open the menu again.
    POINT pt;
    m_bSwallowClick =
        (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) && ::GetCursorPos(&pt) && ::WindowFromPoint(pt) == m_hWnd;
    SendMessage(BM_SETSTATE, FALSE);
}

void CZezuriZI_Menu::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    OnLButtonDown(nFlags, point);
}

void CZezuriZI_Menu::OnLButtonUp(UINT, CPoint)
{
    m_bSwallowClick = FALSE;
}

void CZezuriZI_Menu::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (IsPressKey(nChar))
        m_bKeyPressed = TRUE;
    Default();
}

// Only the release of a key whose press the button saw opens the menu: the
// Enter that picks an item of the menu is released over the button too.
void CZezuriZI_Menu::OnKeyUp(UINT nChar, UINT, UINT)
{
    if (!IsPressKey(nChar) || !m_bKeyPressed) {
        Default();
        return;
    }
    m_bKeyPressed = FALSE;
    OnLButtonDown(0, CPoint(0, 0));
}

// Enter is asked for, as the custom control asks for it: in a dialog the
// dialog manager would take its key-down (and click the default button),
// and a key-up whose key-down the button did not see opens nothing.
UINT CZezuriZI_Menu::OnGetDlgCode()
{
    UINT nCode = CZezuriZI::OnGetDlgCode();
    if (IsWindowEnabled() && IsEnterKeyMessage(GetCurrentMessage()->lParam))
        nCode |= DLGC_WANTALLKEYS;
    return nCode;
}
