/*
 * Carries one menu item or control through its update handlers. DoUpdate routes the object itself
 * as the extra argument; handlers call back into Enable, SetCheck and SetText, which act on the
 * menu if there is one and otherwise on the control.
 */
#include "afxwin.h"

CCmdUI::CCmdUI()
    : m_nID(0), m_nIndex(0), m_pMenu(NULL), m_pSubMenu(NULL), m_pOther(NULL), m_bEnableChanged(FALSE),
      m_bContinueRouting(FALSE), m_nIndexMax(0), m_pParentMenu(NULL)
{
}

void CCmdUI::Enable(BOOL bOn)
{
    if (m_pMenu) {
        m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
    } else if (m_pOther) {
        // A control losing the enabled state must not keep the focus.
        if (!bOn && ::GetFocus() == m_pOther->m_hWnd) {
            // The focus moves on before the control is disabled, while it can still be found as
            // the focus window.
            const HWND hWndParent = ::GetParent(m_pOther->m_hWnd);
            if (hWndParent)
                ::SendMessageA(hWndParent, WM_NEXTDLGCTL, 0, FALSE);
        }
        m_pOther->EnableWindow(bOn);
    }
    // Records that a decision was made, whichever it was, so DoUpdate leaves it alone.
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck)
{
    if (m_pMenu) {
        if (!m_pSubMenu)
            m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
    } else if (m_pOther && (m_pOther->SendMessage(WM_GETDLGCODE) & DLGC_BUTTON)) {
        m_pOther->SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck));
    }
}

void CCmdUI::SetText(LPCTSTR lpszText)
{
    if (!lpszText)
        return;
    if (m_pMenu) {
        // ModifyMenu replaces the item's flags, so its state is read back first. For a popup, the
        // submenu handle takes the place of the id.
        const UINT nState = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION) & (MF_DISABLED | MF_GRAYED | MF_CHECKED);
        const UINT_PTR nNewID = m_pSubMenu ? reinterpret_cast<UINT_PTR>(m_pSubMenu->m_hMenu) : m_nID;
        m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING | nState | (m_pSubMenu ? MF_POPUP : 0), nNewID,
                            lpszText);
    } else if (m_pOther) {
        m_pOther->SetWindowText(lpszText);
    }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    // Separators and popup items carry no command.
    if (m_nID == 0 || LOWORD(m_nID) == 0xFFFF)
        return TRUE;
    m_bEnableChanged = FALSE;
    const BOOL bResult = pTarget && pTarget->OnCmdMsg(m_nID, static_cast<int>(CN_UPDATE_COMMAND_UI), this, NULL);
    // A handler that only calls SetCheck still gets the automatic enabling.
    if (bDisableIfNoHndler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info = {NULL};
        Enable(pTarget && pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
    }
    return bResult;
}
