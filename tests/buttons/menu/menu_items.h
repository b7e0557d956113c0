// The open popup menu as a test sees it: its items with their states, and
// the steps that point at one of them or pick the first.
#pragma once
#include <windows.h>

#include <ostream>
#include <vector>

#include "menu_script.h"

namespace zz {

// The menu of the visible popup window.
inline HMENU OpenMenu()
{
    const HWND hwnd = MenuScript::MenuWindow();
    return hwnd ? reinterpret_cast<HMENU>(SendMessageA(hwnd, MN_GETHMENU, 0, 0)) : NULL;
}

// Moves the pointer onto item nIndex of the open menu.
inline MenuScript::Step MoveToItem(int nIndex)
{
    return [nIndex] {
        RECT rc;
        if (!GetMenuItemRect(NULL, OpenMenu(), nIndex, &rc))
            return false;
        SetCursorPos((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        return true;
    };
}

// Down and Enter pick the first item of the open menu; the Enter is
// released once the menu has closed, over the focused button, and must not
// open it again: *pbReopened tells whether it did.
inline std::vector<MenuScript::Step> PickFirstByKeys(bool* pbReopened)
{
    return {
        MenuScript::Key(VK_DOWN, true),
        MenuScript::Key(VK_DOWN, false),
        MenuScript::Key(VK_RETURN, true),
        MenuScript::WaitForNoMenu(),
        MenuScript::Key(VK_RETURN, false),
        MenuScript::Wait(300),
        MenuScript::Do([pbReopened] { *pbReopened = MenuScript::MenuWindow() != nullptr; }),
    };
}

// An item of a menu: its command id (0 for a separator, -1 for a popup
// item), whether it is greyed and whether it is checked.
struct Item {
    UINT id;
    bool greyed;
    bool checked = false;
    bool operator==(const Item& o) const { return id == o.id && greyed == o.greyed && checked == o.checked; }
};

inline void PrintTo(const Item& item, std::ostream* os)
{
    *os << "{" << std::hex << item.id << (item.greyed ? ", greyed" : "") << (item.checked ? ", checked" : "") << "}";
}

inline std::vector<Item> ItemsOf(HMENU hMenu)
{
    std::vector<Item> items;
    const int n = GetMenuItemCount(hMenu);
    for (int i = 0; i < n; ++i) {
        // A separator's state means nothing (resources give them greyed).
        const UINT id = GetMenuItemID(hMenu, i);
        const UINT state = GetMenuState(hMenu, i, MF_BYPOSITION);
        items.push_back({id, id != 0 && (state & MF_GRAYED) != 0, id != 0 && (state & MF_CHECKED) != 0});
    }
    return items;
}

}  // namespace zz
