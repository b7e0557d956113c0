// A receiver may destroy the button, or the button's parent, from inside any
// notification the button sends, whether the button owns itself (made by its
// class) or is attached to a system button. Freed memory is poisoned and held
// back, so a read of it after the free faults and a write shows.
#include <afxwin.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include "fault_heap.h"
#include "zezurizi.h"
#include "zezurizi2.h"
#include "zezurizi2_menu.h"
#include "zezurizi2_task.h"
#include "zezurizi_task.h"

namespace {

// Says which window the receiver ends. Either way the button's window dies, since destroying a
// parent destroys its children.
enum class Victim { Button, Parent };

// The parent: on the chosen notification it destroys the victim.
class CParent : public CWnd {
public:
    // 0 is also BN_CLICKED, so until a case sets its own code, focus notifications sent while the
    // windows are made are not counted.
    UINT m_nCode = 0;
    Victim m_victim = Victim::Button;
    CWnd* m_pAttached = nullptr;  // deleted rather than destroyed
    int m_nSeen = 0;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // The order matters: m_nSeen rises only for the chosen code. The first such notification
        // sees 0 and goes on to destroy; a later one is counted but destroys nothing, so the
        // test's check for exactly 1 catches it.
        if (HIWORD(wParam) != m_nCode || m_nSeen++)
            return TRUE;
        // Only the window goes here. The CParent object is a local of the test, so its counters
        // can still be read afterwards.
        if (m_victim == Victim::Parent)
            DestroyWindow();
        else if (m_pAttached)
            delete m_pAttached;
        else
            ::DestroyWindow(reinterpret_cast<HWND>(lParam));
        return TRUE;
    }
};

struct Case {
    const char* pszFlavour;
    UINT nCode;
    Victim victim;
};

void Provoke(HWND h, UINT nCode)
{
    switch (nCode) {
    case BN_CLICKED:
        ::SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        // The press may already have ended the button, so the release goes only to a window that
        // still exists.
        if (::IsWindow(h))
            ::SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        break;
    case BN_DOUBLECLICKED:
        ::SendMessageA(h, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
        if (::IsWindow(h))
            ::SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        break;
    case BN_SETFOCUS:
        ::SetFocus(h);
        break;
    // Focus has to be gained before it can be lost. The BN_SETFOCUS sent on the way is not the
    // chosen code, so the parent ignores it.
    case BN_KILLFOCUS:
        ::SetFocus(h);
        ::SetFocus(NULL);
        break;
    }
}

TEST(DestroyInNotification, NoUseOfTheDeadButtonOrParent)
{
    zz::heap::CountFaults();
    // These strings are parsed below: the text before the first space is the class, and "attached"
    // selects a subclassed system button. "CZezuriZI_Task attached" gives cls "CZezuriZI_Task" on
    // a "Button" window. Five flavours, four codes and two victims make 40 cases.
    const char* kFlavours[] = {"CZezuriZI2 made by class", "CZezuriZI2_Task made by class",
                               "CZezuriZI2 attached", "CZezuriZI attached", "CZezuriZI_Task attached"};
    const UINT kCodes[] = {BN_CLICKED, BN_DOUBLECLICKED, BN_SETFOCUS, BN_KILLFOCUS};
    int nCases = 0;
    for (const char* pszFlavour : kFlavours)
        for (UINT nCode : kCodes)
            for (Victim victim : {Victim::Button, Victim::Parent}) {
                SCOPED_TRACE(std::string(pszFlavour) + " code " + std::to_string(nCode) +
                             (victim == Victim::Parent ? " parent" : " button"));
                CParent parent;
                ASSERT_TRUE(parent.CreateEx(0, NULL, "parent", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, NULL, NULL));
                const std::string flavour = pszFlavour;
                const bool bAttached = flavour.find("attached") != std::string::npos;
                const std::string cls = flavour.substr(0, flavour.find(' '));
                // A system button sends its focus and double-click notifications only with
                // BS_NOTIFY; without it those attached cases would see nothing.
                const HWND h = ::CreateWindowExA(0, bAttached ? "Button" : cls.c_str(), "Victim",
                                                 WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | BS_NOTIFY, 10, 10, 120, 30,
                                                 parent.m_hWnd, reinterpret_cast<HMENU>(5), NULL, NULL);
                ASSERT_NE(nullptr, h);
                CWnd* pAttached = nullptr;
                if (bAttached) {
                    // The last branch takes any other name, so a new attached flavour needs a
                    // branch of its own here.
                    if (cls == "CZezuriZI2")
                        pAttached = new CZezuriZI2;
                    else if (cls == "CZezuriZI")
                        pAttached = new CZezuriZI;
                    else
                        pAttached = new CZezuriZI_Task;
                    ASSERT_TRUE(pAttached->SubclassWindow(h));
                }
                ::UpdateWindow(h);  // the first paint starts the button's timer
                parent.m_nCode = nCode;
                parent.m_victim = victim;
                // Decides who deletes the attached object. If the button is the victim, the parent
                // deletes it inside the notification; if the parent is the victim, this stays null
                // and the test deletes it below.
                parent.m_pAttached = victim == Victim::Button ? pAttached : nullptr;
                // The fault count runs on across cases, so each case compares against its own
                // starting value.
                const long nFaults = zz::heap::Faults();
                Provoke(h, nCode);
                MSG msg;
                // Messages still queued are dispatched before the checks, so whatever they set off
                // after the destruction is covered too.
                while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
                    ::DispatchMessageA(&msg);
                ::ReleaseCapture();
                // 0 would mean the notification never came and the case proved nothing; 2 would
                // mean it was sent again after the destruction.
                EXPECT_EQ(1, parent.m_nSeen);
                EXPECT_FALSE(::IsWindow(h));
                EXPECT_EQ(nFaults, zz::heap::Faults());
                EXPECT_TRUE(zz::heap::FreedUntouched());
                // The pointers differ only for an attached button whose parent was the victim.
                // Otherwise the object is already deleted, or both are null because the class made
                // the button.
                if (parent.m_pAttached != pAttached)
                    delete pAttached;
                // If the parent was the victim its handle is already null, and CWnd::DestroyWindow
                // then just returns FALSE.
                parent.DestroyWindow();
                ++nCases;
            }
    std::printf("%d cases of destruction inside a notification\n", nCases);
}

// The split button's drop-down notification, provoked by a press on the
// drop-down part and by the Down key, with and without a menu of the
// button's own to open after it.
class CDropDownParent : public CWnd {
public:
    Victim m_victim = Victim::Button;
    int m_nSeen = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // lParam is an NMHDR only for WM_NOTIFY, so the message is tested first. The count comes
        // last, so other notifications leave it alone.
        if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == BCN_DROPDOWN && !m_nSeen++) {
            if (m_victim == Victim::Parent)
                DestroyWindow();
            else
                ::DestroyWindow(reinterpret_cast<const NMHDR*>(lParam)->hwndFrom);
            // Returns at once, because the base class must not go on routing a notification whose
            // sender or receiver is gone.
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST(DestroyInNotification, NoUseOfTheDeadSplitButtonOrParent)
{
    zz::heap::CountFaults();
    for (bool bKey : {false, true})
        for (bool bOwnMenu : {false, true})
            for (Victim victim : {Victim::Button, Victim::Parent}) {
                SCOPED_TRACE(std::string(bKey ? "key" : "mouse") + (bOwnMenu ? " own menu" : "") +
                             (victim == Victim::Parent ? " parent" : " button"));
                CDropDownParent parent;
                ASSERT_TRUE(parent.CreateEx(0, NULL, "parent", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, NULL, NULL));
                const HWND h = ::CreateWindowExA(0, "CZezuriZI2_Menu", "Victim", WS_CHILD | WS_VISIBLE | BS_SPLITBUTTON,
                                                 10, 10, 120, 30, parent.m_hWnd, reinterpret_cast<HMENU>(5), NULL,
                                                 NULL);
                ASSERT_NE(nullptr, h);
                if (bOwnMenu) {
                    // FromHandlePermanent finds only an object already bound to the window and
                    // never makes a temporary one, so the cast rests on the class having created
                    // its own CZezuriZI2_Menu.
                    CZezuriZI2_Menu* pSplit = static_cast<CZezuriZI2_Menu*>(CWnd::FromHandlePermanent(h));
                    ASSERT_NE(nullptr, pSplit);
                    pSplit->m_astrItems.Add("Item");
                    pSplit->m_awItemIds.Add(101);
                }
                ::UpdateWindow(h);
                parent.m_victim = victim;
                const long nFaults = zz::heap::Faults();
                // The button is 120 by 30, so the press at (115, 15) lands 5 pixels from its right
                // edge, halfway down.
                if (bKey)
                    ::SendMessageA(h, WM_KEYDOWN, VK_DOWN, 1);
                else
                    ::SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(115, 15));
                MSG msg;
                while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
                    ::DispatchMessageA(&msg);
                EXPECT_EQ(1, parent.m_nSeen);
                EXPECT_FALSE(::IsWindow(h));
                EXPECT_EQ(nFaults, zz::heap::Faults());
                EXPECT_TRUE(zz::heap::FreedUntouched());
                parent.DestroyWindow();
            }
}

}  // namespace
