// The menu button's drop-down is the one setting that no message carries: it
// is a member of the button's object, which the window class made when the
// dialog created the window.
#include <zezurizi2_menu.h>

#include "example.h"

BOOL SetDropDownMenu(HWND hButton, int nMenuId)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hButton);
    if (!pWnd || !pWnd->IsKindOf(RUNTIME_CLASS(CZezuriZI2_Menu)))
        return FALSE;
    static_cast<CZezuriZI2_Menu*>(pWnd)->m_nMenuId = nMenuId;
    return TRUE;
}
