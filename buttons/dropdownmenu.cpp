#include "dropdownmenu.h"

#include <algorithm>

#include "dpiscale.h"

namespace {

// Ids from here on are system commands, never greyed for want of a handler.
const UINT kFirstSystemCommand = 0xF000;
const UINT kPopupItemId = static_cast<UINT>(-1);
// The drop-down arrow's width at 96 DPI, pixels; it ends as far before the
// label's right edge, and a right-aligned label ends as far before it.
const int kArrowWidth = 8;

// Resource ids are 16 bits; a larger value would be read as the address of
// a resource name.
bool IsMenuResourceId(int nMenuId)
{
    return nMenuId >= 0 && nMenuId <= 0xFFFF;
}

CMenu* LoadFirstPopup(CMenu& menu, int nMenuId)
{
    if (!IsMenuResourceId(nMenuId) || !menu.LoadMenu(static_cast<UINT>(nMenuId)))
        return NULL;
    if (CMenu* pPopup = menu.GetSubMenu(0))
        return pPopup;
    // Leaves menu without a handle, so that BuildDropDown can create an empty popup in it.
    menu.DestroyMenu();
    return NULL;
}

}  // namespace

// FromHandle may give a temporary object, so the result must not be kept beyond the current
// message.
CWnd* DropDownOwner(const CWnd* pButton, HWND hNotifyWnd)
{
    return hNotifyWnd ? CWnd::FromHandle(hNotifyWnd) : pButton->GetParent();
}

CMenu* BuildDropDown(CMenu& menu, int nMenuId, const CStringArray& astrItems, const CWordArray& awItemIds)
{
    CMenu* pDropDown = LoadFirstPopup(menu, nMenuId);
    if (!pDropDown) {
        if (!menu.CreatePopupMenu())
            return NULL;
        pDropDown = &menu;
    }
    // The shorter array decides: three texts with two ids add two items.
    const int nItems = std::min(astrItems.GetSize(), awItemIds.GetSize());
    for (int i = 0; i < nItems; ++i)
        pDropDown->AppendMenu(MF_STRING, awItemIds[i], astrItems[i]);
    return pDropDown;
}

void UpdateDropDownUI(CMenu* pPopup, CWnd* pOwner)
{
    // A temporary object's maps answer for no command, so every item would
    // be greyed.
    if (!pOwner || CWnd::FromHandlePermanent(pOwner->m_hWnd) != pOwner)
        return;
    CCmdUI state;
    state.m_pMenu = pPopup;
    state.m_nIndexMax = pPopup->GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = pPopup->GetMenuItemID(static_cast<int>(state.m_nIndex));
        if (state.m_nID == 0)
            continue;  // separator
        if (state.m_nID == kPopupItemId) {
            // A popup item is enabled as its first command is.
            state.m_pSubMenu = pPopup->GetSubMenu(static_cast<int>(state.m_nIndex));
            if (!state.m_pSubMenu)
                continue;
            state.m_nID = state.m_pSubMenu->GetMenuItemID(0);
            if (state.m_nID == 0 || state.m_nID == kPopupItemId)
                continue;
            state.DoUpdate(pOwner, FALSE);
        } else {
            state.m_pSubMenu = NULL;
            state.DoUpdate(pOwner, state.m_nID < kFirstSystemCommand);
        }
        // An update handler may have removed items: step back by as many and
        // past the items that share this command.
        const UINT nCount = pPopup->GetMenuItemCount();
        if (nCount < state.m_nIndexMax) {
            state.m_nIndex -= state.m_nIndexMax - nCount;
            while (state.m_nIndex < nCount && pPopup->GetMenuItemID(static_cast<int>(state.m_nIndex)) == state.m_nID)
                ++state.m_nIndex;
        }
        state.m_nIndexMax = nCount;
    }
}

void TrackDropDown(CMenu* pDropDown, const CWnd* pButton, CWnd* pOwner)
{
    CRect rc;
    pButton->GetWindowRect(&rc);
    pDropDown->TrackPopupMenu(TPM_CENTERALIGN | TPM_LEFTBUTTON | TPM_TOPALIGN, rc.left + rc.Width() / 2, rc.bottom,
                              pOwner);
}

CRect PlaceDropDownArrow(const CRect& rcClient, const CRect& rcContent, CRect& rcText, UINT nFormat)
{
    const int nMid = rcText.top + rcText.Height() / 2;
    const int x = rcText.right - (rcClient.right - rcContent.right);
    const int nWidth = ScaleToDpi(kArrowWidth);
    const int nLeft = x - 2 * nWidth;
    rcText.right = nLeft - ((nFormat & DT_RIGHT) ? nWidth : 0);
    return CRect(nLeft, nMid - nWidth / 4, nLeft + nWidth, nMid + nWidth / 4);
}

// Each row loses a pixel at both ends, so a width of 8 gives rows of 8, 6, 4 and 2; rc.bottom is
// not read.
void FillDropDownArrow(CDC* pDC, RECT rc, COLORREF crColor)
{
    for (; rc.left < rc.right; ++rc.top, ++rc.left, --rc.right)
        pDC->FillSolidRect(rc.left, rc.top, rc.right - rc.left, 1, crColor);
}
