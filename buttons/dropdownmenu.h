// What the two menu-button flavours share: the drop-down menu of one press
// (built, refreshed through the command-UI protocol, tracked), and the arrow
// drawn after the label.
#pragma once
#include <afxwin.h>

#include "buttonbehaviour.h"

// The window that receives the drop-down's commands: the notify window when
// one is set, else the button's parent; NULL when there is neither.
CWnd* DropDownOwner(const CWnd* pButton, HWND hNotifyWnd);

// Puts the menu of one press into menu and answers its drop-down: the popup
// at position 0 of menu resource nMenuId, or a new empty popup when there is
// no id (-1), no such resource or no popup at that position. Then the items
// of astrItems and awItemIds are appended, index for index, as far as both
// arrays reach. Destroying menu destroys the drop-down with it. NULL only
// when not even an empty popup could be made.
CMenu* BuildDropDown(CMenu& menu, int nMenuId, const CStringArray& astrItems, const CWordArray& awItemIds);

// The walk that a frame window makes over a popup that is about to open,
// with pOwner as the command target: items that neither an update handler
// nor a command handler claims are greyed, system commands (0xF000 and up)
// and popup items never automatically. Only a window of the framework has
// maps to ask: for any other owner (a plain program's window, or none) the
// items are left as the menu has them.
void UpdateDropDownUI(CMenu* pPopup, CWnd* pOwner);

// Shows pDropDown centred under the button, its top edge on the button's
// bottom edge, and returns when it closes; a picked item reaches pOwner as a
// menu WM_COMMAND.
void TrackDropDown(CMenu* pDropDown, const CWnd* pButton, CWnd* pOwner);

// The drop-down of one press of pButton, of either flavour: built from its
// menu id and items, refreshed through its UpdateMenuUI, tracked until it
// closes, then destroyed; *pbShown, when given, is TRUE while it is tracked.
// The owner's update handlers and the menu's modal loop may destroy the
// button, and a self-deleting object with it: FALSE then, and nothing of
// the button may be touched.
template <class TButton>
BOOL RunDropDown(TButton* pButton, BOOL* pbShown)
{
    const HWND hWnd = pButton->m_hWnd;
    CMenu menu;
    CMenu* pDropDown = BuildDropDown(menu, pButton->m_nMenuId, pButton->m_astrItems, pButton->m_awItemIds);
    if (!pDropDown)
        return TRUE;
    pButton->UpdateMenuUI(pDropDown, 0, FALSE);
    if (!IsStillAttached(hWnd, pButton))
        return FALSE;
    if (pbShown)
        *pbShown = TRUE;
    TrackDropDown(pDropDown, pButton, DropDownOwner(pButton, pButton->m_hNotifyWnd));
    if (!IsStillAttached(hWnd, pButton))
        return FALSE;
    if (pbShown)
        *pbShown = FALSE;
    return TRUE;
}

// Narrows the label rectangle rcText for the arrow and answers the arrow's
// rectangle: 8 pixels wide, ending 8 pixels before the right edge of the
// label as the face's right border leaves it. A right-aligned label ends 8
// pixels before the arrow. Pixels at 96 DPI, ScaleToDpi of them elsewhere.
CRect PlaceDropDownArrow(const CRect& rcClient, const CRect& rcContent, CRect& rcText, UINT nFormat);

// The downward triangle: one-pixel rows from the full width of rc, one pixel
// narrower on each side per row, from rc.top down (rc.bottom is not used).
void FillDropDownArrow(CDC* pDC, RECT rc, COLORREF crColor);

// The arrow in the label's colours through the button's own DrawArrow: the
// button text colour, or when disabled engraved like the disabled label
// (highlight one pixel down and right, shadow on top). The themed look uses
// these system colours too.
template <class TButton>
void DrawDropDownArrow(TButton* pButton, CDC* pDC, const CRect& rcArrow, BOOL bEnabled)
{
    if (bEnabled) {
        pButton->DrawArrow(pDC, rcArrow, ::GetSysColor(COLOR_BTNTEXT));
        return;
    }
    CRect rcLight = rcArrow;
    rcLight.OffsetRect(1, 1);
    pButton->DrawArrow(pDC, rcLight, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    pButton->DrawArrow(pDC, rcArrow, ::GetSysColor(COLOR_BTNSHADOW));
}
