// CCmdUI: the state of one user-interface item (a menu item, or a control in
// m_pOther) while command-UI update handlers decide on it.
#pragma once

#include "afx.h"

class CCmdTarget;
class CMenu;
class CWnd;

class CCmdUI {
public:
    UINT m_nID;
    UINT m_nIndex;        // position of the item in m_pMenu
    CMenu* m_pMenu;       // the menu of the item, or NULL
    CMenu* m_pSubMenu;    // the popup the item opens, or NULL
    CWnd* m_pOther;       // the control of the item, or NULL
    BOOL m_bEnableChanged;
    BOOL m_bContinueRouting;
    UINT m_nIndexMax;     // item count of m_pMenu
    CMenu* m_pParentMenu;

    CCmdUI();
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);
    virtual void SetText(LPCTSTR lpszText);
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Offers the item to pTarget's update handlers. When none of them set
    // the enabled state and bDisableIfNoHndler is set, the item is enabled
    // exactly when pTarget routes a command handler for m_nID.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
};
