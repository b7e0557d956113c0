// A menu button destroyed while its drop-down is open: a timer inside the
// menu's modal loop destroys the button, or its parent, and the menu is then
// closed. A button that owns itself is deleted with its window, so once the
// menu's loop returns it must touch nothing. Freed memory is poisoned and
// held back, so a read of it faults and a write shows.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "fault_heap.h"
#include "menu_script.h"
#include "zezurizi2_menu.h"
#include "zezurizi_menu.h"

using zz::MenuScript;

namespace {

enum class Victim { Button, Parent };

struct Case {
    bool bCustom;
    Victim victim;
    bool bByKey;  // opened by the release of Space rather than by a press of the mouse
};

std::string NameOf(const Case& c)
{
    return std::string(c.bCustom ? "custom control" : "owner-draw") +
           (c.victim == Victim::Parent ? ", parent destroyed" : ", button destroyed") +
           (c.bByKey ? ", opened by Space" : ", opened by the mouse");
}

// A heap-made button of the case's flavour that deletes itself with its
// window, with two items in its drop-down.
CWnd* MakeButton(const Case& c, CWnd* pParent)
{
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    const CRect rc(0, 0, 100, 23);
    if (c.bCustom) {
        CZezuriZI2_Menu* p = new CZezuriZI2_Menu;
        p->m_astrItems.Add("First");
        p->m_awItemIds.Add(101);
        p->m_astrItems.Add("Second");
        p->m_awItemIds.Add(102);
        if (!p->CreateEx(0, "CZezuriZI2_Menu", "Menu", style, rc, pParent, 77))
            return nullptr;
        return p;
    }
    CZezuriZI_Menu* p = new CZezuriZI_Menu;
    p->m_astrItems.Add("First");
    p->m_awItemIds.Add(101);
    p->m_astrItems.Add("Second");
    p->m_awItemIds.Add(102);
    if (!p->Create("Menu", style | BS_OWNERDRAW, rc, pParent, 77))
        return nullptr;
    return p;
}

bool OwnsItself(CWnd* pButton)
{
    if (CZezuriZI2* p = dynamic_cast<CZezuriZI2*>(pButton))
        return p->m_bAutoDelete;
    return static_cast<CZezuriZI*>(pButton)->m_bAutoDelete;
}

TEST(MenuButtonDestroyedWhileOpen, TouchesNothingOnceTheMenuCloses)
{
    zz::heap::CountFaults();
    int nCases = 0;
    for (const bool bCustom : {true, false})
        for (const Victim victim : {Victim::Button, Victim::Parent})
            for (const bool bByKey : {false, true}) {
                const Case c = {bCustom, victim, bByKey};
                SCOPED_TRACE(NameOf(c));
                CWnd parent;
                ASSERT_TRUE(parent.CreateEx(0, NULL, "parent", WS_POPUP | WS_VISIBLE, 300, 300, 100, 23, NULL, NULL));
                CWnd* pButton = MakeButton(c, &parent);
                ASSERT_NE(nullptr, pButton);
                ASSERT_TRUE(OwnsItself(pButton));
                const HWND h = pButton->m_hWnd;
                ::SetForegroundWindow(parent.m_hWnd);
                ::SetFocus(h);
                ::UpdateWindow(h);  // the first paint starts the tracking timer
                const long nFaults = zz::heap::Faults();
                MenuScript script({
                    MenuScript::MoveTo(CPoint(5, 5)),
                    bByKey ? MenuScript::Key(VK_SPACE, true)
                           : MenuScript::Do([h] { ::PostMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5)); }),
                    bByKey ? MenuScript::Key(VK_SPACE, false) : MenuScript::Wait(0),
                    MenuScript::WaitForMenu(),
                    // Ticks of the button's own timer inside the menu's loop.
                    MenuScript::Wait(120),
                    MenuScript::Do([&] { ::DestroyWindow(victim == Victim::Parent ? parent.m_hWnd : h); }),
                    MenuScript::Wait(120),
                    MenuScript::Key(VK_ESCAPE, true),
                    MenuScript::Key(VK_ESCAPE, false),
                    MenuScript::WaitForNoMenu(),
                });
                EXPECT_TRUE(script.Run()) << "stopped before step " << script.StepsDone();
                MenuScript::PumpFor(150);
                EXPECT_FALSE(::IsWindow(h));
                EXPECT_EQ(nFaults, zz::heap::Faults());
                EXPECT_TRUE(zz::heap::FreedUntouched()) << "freed memory written to";
                parent.DestroyWindow();
                ++nCases;
            }
    std::printf("%d cases of a menu button destroyed while its menu is open\n", nCases);
}

}  // namespace
