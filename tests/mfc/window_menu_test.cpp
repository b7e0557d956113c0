// Menus and command UI: a popup's pick reaches its owner through the
// owner's map; unhandled commands are greyed.
#include <afxwin.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Records the ID of each command that reaches a handler, so that the tests can compare what was
// carried out, and in which order, with what was sent.
class COwnerWnd : public CWnd {
public:
    std::vector<UINT> m_commands;
    BOOL m_bDisableRange = FALSE;

protected:
    afx_msg void OnHandled() { m_commands.push_back(300); }
    afx_msg void OnRange(UINT nID) { m_commands.push_back(nID); }
    // Mapped for 401 alone. The check mark is set even when the item is disabled, so it shows that
    // the handler ran.
    afx_msg void OnUpdateRange(CCmdUI* pCmdUI)
    {
        if (m_bDisableRange)
            pCmdUI->Enable(FALSE);
        pCmdUI->SetCheck(1);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(COwnerWnd, CWnd)
    ON_COMMAND(300, OnHandled)
    ON_COMMAND_RANGE(400, 402, OnRange)
    ON_UPDATE_COMMAND_UI(401, OnUpdateRange)
END_MESSAGE_MAP()

// The walk a popup's owner makes before it opens.
void UpdatePopup(CMenu* pPopup, CCmdTarget* pTarget)
{
    CCmdUI ui;
    ui.m_pMenu = pPopup;
    // The limit is read once, before the walk; the update handler used here changes the state of
    // items but not their number.
    ui.m_nIndexMax = pPopup->GetMenuItemCount();
    for (ui.m_nIndex = 0; ui.m_nIndex < ui.m_nIndexMax; ++ui.m_nIndex) {
        ui.m_nID = pPopup->GetMenuItemID(static_cast<int>(ui.m_nIndex));
        // Separators have ID 0 and are skipped. The second argument permits greying for lack of a
        // handler: it is true for 301 and false for 0xF120, since system commands start at 0xF000.
        if (ui.m_nID != 0)
            ui.DoUpdate(pTarget, ui.m_nID < 0xF000);
    }
}

bool Greyed(CMenu& menu, UINT nID)
{
    // Lookup by command also searches submenus, so the tests can pass the menu bar. For an ID the
    // menu lacks, GetMenuState gives -1 with all bits set, and the answer would be true.
    return (menu.GetMenuState(nID, MF_BYCOMMAND) & MF_GRAYED) != 0;
}

struct OwnerFixture : testing::Test {
    COwnerWnd owner;
    void SetUp() override
    {
        // A fatal failure here makes the framework skip the test body, so the tests can rely on a
        // live window.
        ASSERT_TRUE(owner.CreateEx(0, NULL, "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, NULL, NULL));
    }
    void TearDown() override { owner.DestroyWindow(); }
};

TEST_F(OwnerFixture, DoUpdateGreysWhatNoHandlerClaims)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(200));
    CMenu* pPopup = menu.GetSubMenu(0);
    ASSERT_NE(nullptr, pPopup);
    EXPECT_EQ(4u, pPopup->GetMenuItemCount());
    // Position 2 is a separator and gives 0, while the bar's first item opens a popup and gives
    // -1.
    EXPECT_EQ(0u, pPopup->GetMenuItemID(2));
    EXPECT_EQ(static_cast<UINT>(-1), menu.GetMenuItemID(0));
    ASSERT_TRUE(pPopup->AppendMenu(MF_STRING, 401, "Ranged"));
    UpdatePopup(pPopup, &owner);
    // 300 has a command handler but no update handler, which is enough to keep it enabled; 301 has
    // neither.
    EXPECT_FALSE(Greyed(menu, 300));
    EXPECT_TRUE(Greyed(menu, 301));
    EXPECT_FALSE(Greyed(menu, 0xF120));  // system commands are never greyed
    EXPECT_FALSE(Greyed(menu, 401));
    EXPECT_TRUE(menu.GetMenuState(401, MF_BYCOMMAND) & MF_CHECKED);

    // The second walk covers the same menu, so Enable(FALSE) must override the enabled state left
    // by the first.
    owner.m_bDisableRange = TRUE;
    UpdatePopup(pPopup, &owner);
    EXPECT_TRUE(Greyed(menu, 401));

    // No target at all: nothing claims anything.
    UpdatePopup(pPopup, nullptr);
    EXPECT_TRUE(Greyed(menu, 300));
}

TEST_F(OwnerFixture, CommandsRouteThroughTheMap)
{
    owner.SendMessage(WM_COMMAND, MAKEWPARAM(300, 0), 0);
    owner.SendMessage(WM_COMMAND, MAKEWPARAM(402, 0), 0);
    // Before a command is carried out its update handler is asked, and a disabled one is dropped.
    // 402 lies in the same range but has no update entry, so it got through.
    owner.m_bDisableRange = TRUE;
    owner.SendMessage(WM_COMMAND, MAKEWPARAM(401, 0), 0);  // disabled: not carried out
    EXPECT_THAT(owner.m_commands, testing::ElementsAre(300u, 402u));
}

void CALLBACK PickFirstItem(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    // On a loaded machine the timer can fire before the menu is up: wait for it.
    const HWND hMenuWnd = FindWindowA("#32768", NULL);
    // Returning with the timer still alive means another try at the next tick.
    if (!hMenuWnd || !IsWindowVisible(hMenuWnd))
        return;
    KillTimer(NULL, idEvent);
    // The menu's loop takes its keys from the thread's queue. Down selects the first item and
    // Return picks it.
    const HWND hWnd = GetCapture() ? GetCapture() : GetFocus();
    PostMessageA(hWnd, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageA(hWnd, WM_KEYDOWN, VK_RETURN, 0);
}

TEST_F(OwnerFixture, PopupPickReachesTheOwner)
{
    CMenu popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    // The created menu is in the permanent map, so the lookup gives back this very object.
    EXPECT_EQ(&popup, CMenu::FromHandle(popup.m_hMenu));
    ASSERT_TRUE(popup.AppendMenu(MF_STRING, 300, "Handled"));
    SetForegroundWindow(owner.m_hWnd);
    // TrackPopupMenu does not return until the menu closes, so the timer that will pick the item
    // must be running first.
    SetTimer(NULL, 0, 50, PickFirstItem);
    popup.TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, 10, 10, &owner);
    MSG msg;
    // The pick is posted to the owner as WM_COMMAND, not sent, so the queue has to be emptied
    // before the log is checked.
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
    EXPECT_THAT(owner.m_commands, testing::ElementsAre(300u));
    EXPECT_TRUE(popup.DestroyMenu());
    EXPECT_EQ(nullptr, popup.m_hMenu);
}

}  // namespace
