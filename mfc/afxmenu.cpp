/*
 * Wraps menu handles and forwards the item operations to Win32. Attach makes a wrapper the
 * registered owner of a handle, and the destructor destroys the menu that is still attached.
 * FromHandle goes through the same map and may answer a temporary wrapper, which does not own its
 * menu and is emptied before it is deleted.
 */
#include "afxwin.h"

#include <new>

namespace {

CMenu* CreateTempMenu(HMENU hMenu)
{
    CMenu* pMenu = new (std::nothrow) CMenu;
    // Set directly, since Attach would record this temporary as the menu's owner.
    if (pMenu)
        pMenu->m_hMenu = hMenu;
    return pMenu;
}

void DetachTempMenu(CMenu* pMenu)
{
    // Otherwise the destructor would destroy a menu that belongs to someone else.
    pMenu->m_hMenu = NULL;
}

// Never destroyed, so that objects in static storage can still unregister
// while the process exits. NULL only when memory is exhausted.
CHandleMap<CMenu, HMENU>* MenuMap()
{
    return AfxThreadHandleMap<CHandleMap<CMenu, HMENU>>(CreateTempMenu, DetachTempMenu);
}

}  // namespace

IMPLEMENT_DYNAMIC(CMenu, CObject)

CMenu::CMenu() : m_hMenu(NULL) {}

CMenu::~CMenu()
{
    DestroyMenu();
}

CMenu* PASCAL CMenu::FromHandle(HMENU hMenu)
{
    CHandleMap<CMenu, HMENU>* pMap = MenuMap();
    return pMap ? pMap->FromHandle(hMenu) : NULL;
}

void PASCAL CMenu::DeleteTempMap()
{
    if (CHandleMap<CMenu, HMENU>* pMap = MenuMap())
        pMap->DeleteTemp();
}

BOOL CMenu::Attach(HMENU hMenu)
{
    CHandleMap<CMenu, HMENU>* pMap = MenuMap();
    // A handle that already has a permanent wrapper is refused, because two owners would both
    // destroy it.
    if (hMenu == NULL || m_hMenu != NULL || !pMap || pMap->LookupPermanent(hMenu))
        return FALSE;
    // Registration comes before the handle is stored, so a failure leaves this wrapper empty and
    // the caller still owning hMenu.
    if (!pMap->SetPermanent(hMenu, this))
        return FALSE;
    m_hMenu = hMenu;
    return TRUE;
}

HMENU CMenu::Detach()
{
    const HMENU hMenu = m_hMenu;
    // A temporary may be detached as well; the check keeps it from removing the permanent owner's
    // entry.
    if (hMenu && AfxLookupPermanent(MenuMap(), hMenu) == this)
        MenuMap()->RemoveHandle(hMenu);
    m_hMenu = NULL;
    return hMenu;
}

HMENU CMenu::GetSafeHmenu() const
{
    const CMenu* p = AfxHidePointer(this);
    return p ? p->m_hMenu : NULL;
}

BOOL CMenu::CreateMenu() { return Attach(::CreateMenu()); }
BOOL CMenu::CreatePopupMenu() { return Attach(::CreatePopupMenu()); }

BOOL CMenu::LoadMenu(LPCTSTR lpszResourceName)
{
    const HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_MENU);
    const HMENU hMenu = ::LoadMenuA(hInst, lpszResourceName);
    // A failed load gives NULL, which Attach refuses too, so one branch covers both failures and
    // destroys only a menu that was really loaded.
    if (!Attach(hMenu)) {
        if (hMenu)
            ::DestroyMenu(hMenu);
        return FALSE;
    }
    return TRUE;
}

BOOL CMenu::LoadMenu(UINT nIDResource)
{
    return LoadMenu(MAKEINTRESOURCEA(nIDResource));
}

// Destroying a menu destroys its submenus with it.
BOOL CMenu::DestroyMenu()
{
    if (!m_hMenu)
        return FALSE;
    // Detaching first removes the map entry while the handle is still valid, before Windows can
    // reuse its value.
    return ::DestroyMenu(Detach());
}

// The submenu still belongs to this menu. The wrapper may be a temporary, so don't keep the
// pointer beyond DeleteTempMap.
CMenu* CMenu::GetSubMenu(int nPos) const { return FromHandle(::GetSubMenu(m_hMenu, nPos)); }

UINT CMenu::GetMenuItemCount() const
{
    return static_cast<UINT>(::GetMenuItemCount(m_hMenu));
}

// An item that opens a submenu has no command id; Win32 answers -1, seen here as 0xFFFFFFFF.
UINT CMenu::GetMenuItemID(int nPos) const { return ::GetMenuItemID(m_hMenu, nPos); }
UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const { return ::GetMenuState(m_hMenu, nID, nFlags); }

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    return ::AppendMenuA(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    return ::ModifyMenuA(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    // Returns the previous state, or 0xFFFFFFFF when the item does not exist.
    return static_cast<UINT>(::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable));
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck)
{
    return ::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck);
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect)
{
    // With TPM_RETURNCMD in nFlags the result is the chosen command's id, 0 for no choice, rather
    // than a success flag.
    return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd->GetSafeHwnd(), lpRect);
}
